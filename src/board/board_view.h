// The board view: the on-screen chessboard every lesson, exercise and the play screen draw
// on. It owns the geometry of the 64 squares, square names and pixels, the pieces shown,
// the marks, the lit and hot frames, file and rank frames, sliding moves, castling and
// the promotion chooser. It decides nothing about chess: it shows what callers put there.
//
// Squares are 0..63, a1 = 0, h1 = 7, a8 = 56, h8 = 63; 70 is no square. Rank 1 is at the
// bottom and the a-file at the left; a turned board is the caller's business (it passes
// 63 - s). A piece code is also its sprite number in the board set: white king 8, queen 9,
// bishop 10, knight 11, rook 12, pawn 13; black 2..7 in the same order; −1 is empty.
//
// An operation whose name starts with an underscore only draws into the screen buffer; the
// same name without it also refreshes (the square's cell or the whole screen).
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "graphics/sprites.h"

constexpr int16_t kNoSquare = 70;
constexpr int16_t kCell = 22;             // a square is 22 x 22; its window is 23 x 23
constexpr int16_t kBoardLeft = 134, kBoardTop = 10;

constexpr uint8_t kMarkColour = 102;
constexpr uint8_t kLightColour = 115;     // lit frame, file and rank frames
constexpr uint8_t kHotColour = 105;       // hot frame off the lit square

// What the view keeps for one square.
struct BoardSquare {
    int16_t piece = -1;    // the code shown, −1 empty
    SpriteSave save;       // what the piece's sprite covered
    uint8_t mark = 255;    // 1 with a mark cross, 255 without
};

extern std::array<BoardSquare, 64> BrdCnf;     // the current table
extern std::array<BoardSquare, 64> OldBrdCnf;  // the snapshot of SaveBoard
extern std::array<WindowSave, 64> BrdIniCnf;   // each empty cell as the board was built
extern std::array<std::optional<WindowSave>, 64> HotBuff;  // under a hot frame; empty when not hot
extern std::optional<WindowSave> bLight;       // under the lit frame; empty when none is lit
extern int16_t LightSquare;                    // the lit square, −1 for none
extern const std::array<int16_t, 64> InitPos;  // the starting position, a1..h8

// Geometry and names.
constexpr int16_t getX(int16_t sq) { return int16_t(kBoardLeft + kCell * (sq % 8)); }
constexpr int16_t getY(int16_t sq) { return int16_t(164 - kCell * (sq / 8)); }
// Writes the name in capitals ("E4") and a terminating zero.
void getNameSquare(int16_t sq, char out[3]);
// "e4" and "E4" give 28; the range is not checked.
int16_t NameToSquare(const char* name);
// The square under the pointer pixel, 70 off the board. x is taken 2 further right, and a
// pixel on a line shared by two cells belongs to the lower-numbered square.
int16_t getSquareId(int16_t x, int16_t y);
// Refreshes the square's cell window.
void MyRefSq(int16_t sq);

// Building and releasing: InitDrawBoard loads the board set, draws it, saves the 64 empty
// cells and unloads the set again; the table starts empty, no square hot or lit.
void InitDrawBoard();
void NoInitDrawBoard();

void _RestoreBackGrd(int16_t sq);
void RestoreBackGrd(int16_t sq);
// Every cell back to its empty picture; no pieces, no marks.
void _ClearBoard();
void ClearBoard();
// The mark cross, drawn over whatever the cell shows.
void _MarkSquare(int16_t sq);
void MarkSquare(int16_t sq);
// Takes the mark off (the empty cell back) and draws the piece again.
void _SMarkSquare(int16_t sq);
void SMarkSquare(int16_t sq);
// Shows a piece, replacing one already there; −1 does nothing.
void _PrintPiece(int16_t code, int16_t sq);
void PrintPiece(int16_t code, int16_t sq);
// Takes the piece off; a mark under it is drawn again.
void _ClearPiece(int16_t sq);
void ClearPiece(int16_t sq);
// The code shown on the square, −1 empty.
int16_t IsPiece(int16_t sq);
// The snapshot: SaveBoard copies the table; RestoreBoard shows the snapshot and makes it
// current. Marks drawn after SaveBoard stay on screen: take them off first.
void SaveBoard();
void _RestoreBoard();
void RestoreBoard();
void _DrawStartBoard();
void DrawStartBoard();

// The lit frame: one square at a time.
void _LightSq(int16_t sq);
void LightSq(int16_t sq);
void _DLightSq();
void DLightSq();
// Hot frames (the square cursor): any number of squares; out-of-range squares are ignored.
void HotSq(int16_t sq);
void DHotSq(int16_t sq);
// Frames round a whole file (1 = a) or rank (1..8). Taking them off also takes off the marks
// on that file or rank.
void LightColonna(int16_t file);
void LightTraversa(int16_t rank);
void DelLightColonna(int16_t file);
void DelLightTraversa(int16_t rank);

// ---- Moves on screen ----
extern int16_t MoveTime;    // ticks an animation frame lasts
extern int16_t MovingPlay;  // not 0: every move but a knight's runs at double speed

// Slides the piece on `from` to `to`, taking off a piece there; a knight jumps along its L.
// A key or a click during the slide makes it arrive at once (and is taken).
void MovePiece(int16_t from, int16_t to);
// The same at one pixel a frame in a straight line, however far.
void MovePieceSpecial(int16_t from, int16_t to);
void ArrOOW();   // white king side: e1-g1, h1-f1
void ArrOOB();   // black king side: e8-g8, h8-f8
void ArrOOOW();  // white queen side: e1-c1, a1-d1
void ArrOOOB();  // black queen side: e8-c8, a8-d8

// The promotion chooser over the panel's well and frame, (7, 80)-(104, 188), which it gives
// back as it was: white pieces when the square is above 48, black
// otherwise. Returns the chosen code; the caller puts it on the board.
int16_t SelPromotePawn(int16_t sq);
constexpr int16_t kChooserX1 = 7, kChooserY1 = 80, kChooserX2 = 104, kChooserY2 = 188;
// The chooser's cell (0 queen, 1 rook, 2 knight, 3 bishop) under a pixel.
constexpr int16_t getCode(int16_t x, int16_t y) { return int16_t((x - 9) / 44 + 2 * ((y - 82) / 44)); }
void HighPrBackGrd(int16_t sel, int16_t old, const std::array<int16_t, 4>& set);
void RefPromote();

// ---- For scripts and tests ----
// The piece code shown on a square of the chessboard (a1 = 0), −1 empty.
int16_t BoardPieceAt(int16_t sq);
// The middle of that square's cell as the board is laid out now.
void BoardSquareCentre(int16_t sq, int16_t& x, int16_t& y);
