// Sprite sets: one palette and numbered sprites of opaque pixel runs, one set loaded at a
// time; the screen's own set, which a pop-up that borrows the slot gives back; drawing
// sprites into the screen buffer; the records that save what a sprite covered.
//
// File: u16 N, then N u32 offsets from the start of the file; entry 0 is a 768-byte palette
// (6-bit components), entries 1..N-1 are sprites: 4 bytes nobody reads, then runs of
// (u16 skip, u8 length, length pixels). A skip that takes the offset past 65,535 ends the
// sprite. The palette follows the table at once and each entry lies before the next one's
// offset; the whole table and every run are checked against the file, so a damaged set is
// refused or drawn short, never read out of bounds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/saved_area.h"
#include "graphics/text_log.h"

// What a sprite covered. It keeps the sprite's number, not a pointer into the set, and
// looks the runs up in the set loaded when it is played back: a pop-up may unload and
// reload the set in between.
struct SpriteSave {
    uint16_t offset = 0;
    int16_t sprite = -1;  // -1: the record holds nothing
    std::vector<uint8_t> pixels;
    std::vector<TextEntry> texts;
};

extern std::vector<uint8_t> spriteSetFile;        // the loaded set's file image; empty while none
extern std::vector<uint32_t> spriteEntryOffsets;  // its entry table

// 0 loaded; −1 no memory; −2 the file cannot be opened; −3 a read failed or the file is damaged.
int16_t LoadSpriteSet(const std::string& name);
void UnloadSpriteSet();
bool SpriteSetLoaded();
int16_t SpriteCount();
// The loaded palette, 768 bytes; null while no set is loaded.
const uint8_t* LoadedPalette();

// The screen's set: a screen loads its set through LoadScreenSet, which keeps the name, so
// that a pop-up that loads a set of its own can give the screen its set back afterwards.
extern char lastScreenSetName[26];  // the set last loaded through LoadScreenSet
int16_t LoadScreenSet(const std::string& name);
void UnloadScreenSet();
// Loads the screen's set again (after UnloadSpriteSet or another set); LoadSpriteSet's codes.
int16_t ReloadLastScreenSet();

void DrawSprite(int16_t x, int16_t y, int16_t n);
void DrawSpriteSilhouette(int16_t x, int16_t y, int16_t n, uint8_t colour);
void DrawSpriteSaving(int16_t x, int16_t y, int16_t n, SpriteSave& rec);
void EraseSprite(SpriteSave& rec);

// The rectangle a sprite covers when drawn at (x, y), for tests and the text record.
struct SpriteBox {
    int x1, y1, x2, y2;
    uint32_t pixels;  // opaque pixels
};
SpriteBox SpriteBoxAt(int16_t x, int16_t y, int16_t n);
