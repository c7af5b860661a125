// The presentation screens that open lesson 1 and the six piece lessons: the title over the
// turning board, or over the piece turning in its own set.
#pragma once
#include <cstdint>

// Set when the user asked to skip the running animation; cleared as each screen starts.
extern int16_t animationSkipped;

// Lesson 1's opening screen: the title over the turning board. Ends with the board view rebuilt.
void ShowChessboardOpening(const char* title);
// A piece lesson's opening screen: the title and the piece turning in its own set
// (".\\spr\\_king.spr" and so on). Ends with the board view rebuilt.
void ShowPieceOpening(const char* set, const char* title);
// The piece's animation inside ShowPieceOpening: the corner emblems and 32 frames six times over.
void AnimateTurningPiece(const char* set);
