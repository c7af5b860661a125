// The picture families artgen draws. Each writes its sets into the spr folder it is given.
#pragma once
#include <string>

#include "sprite_set.h"

// Writes one set as DIR/NAME.spr and remembers it for the contact sheets.
bool WriteSet(const std::string& dir, const std::string& name, const SpriteSet& set);

// _board, _ms, _cord, and lesson 1's _l1, _nob, _nomi: one palette, one board.
bool MakeBoardFamily(const std::string& sprDir);
// _menu: the language screen and the lesson menu.
bool MakeMenuSet(const std::string& sprDir);
// _titolo, _intr01.._intr038, _present, _rot, the six piece sets, _cred.
bool MakeIntroFamily(const std::string& sprDir);

// The program's desktop icon, one PNG a size, as DIR/hicolor/NxN/apps/pawnschool.png.
bool MakeAppIcons(const std::string& dir);
