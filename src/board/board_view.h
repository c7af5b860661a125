// The board view: the on-screen chessboard every lesson, exercise and the play screen draw
// on. It owns the geometry of the 64 squares, square names and pixels, the pieces shown,
// the marks, the lit and hot frames, file and rank frames, sliding moves, castling and
// the promotion chooser. It decides nothing about chess: it shows what callers put there.
//
// Squares are 0..63, a1 = 0, h1 = 7, a8 = 56, h8 = 63; 70 is no square. Rank 1 is at the
// bottom and the a-file at the left. A board shown from Black's side is drawn by its caller
// (it passes 63 - s) and recorded here in boardShownTurned, which the scripts follow. A
// piece code is also its sprite number in the board set: white king 8, queen 9, bishop 10,
// knight 11, rook 12, pawn 13; black 2..7 in the same order; −1 is empty.
//
// An operation whose name ends in NoRefresh only draws into the screen buffer; the same name
// without it also refreshes (the square's cell or the whole screen).
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "graphics/sprites.h"
#include "platform/sound.h"

constexpr int16_t kNoSquare = 70;
constexpr int16_t kCell = 22;  // a square is 22 x 22; its window is 23 x 23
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

extern std::array<BoardSquare, 64> boardSquares;                // the current table
extern std::array<BoardSquare, 64> savedBoardSquares;           // the snapshot of SaveBoard
extern std::array<RectSave, 64> emptyCells;                     // each empty cell as the board was built
extern std::array<std::optional<RectSave>, 64> underHotFrames;  // under a hot frame; empty when not hot
extern std::optional<RectSave> underLitFrame;                   // under the lit frame; empty when none is lit
extern int16_t litSquare;                                       // the lit square, −1 for none
extern const std::array<int16_t, 64> kStartPosition;            // the starting position, a1..h8
// 1 while the board on the screen is drawn from Black's side; the screens that turn it set
// it back to 0 when they leave.
extern int16_t boardShownTurned;

// Geometry and names.
constexpr int16_t SquareLeft(int16_t sq) { return int16_t(kBoardLeft + kCell * (sq % 8)); }
constexpr int16_t SquareTop(int16_t sq) { return int16_t(164 - kCell * (sq / 8)); }
// Writes the name in capitals ("E4") and a terminating zero.
void WriteSquareName(int16_t sq, char out[3]);
// "e4" and "E4" give 28; the range is not checked.
int16_t NameToSquare(const char* name);
// The square under the pointer pixel, 70 off the board. x is taken 2 further right, and a
// pixel on a line shared by two cells belongs to the lower-numbered square.
int16_t SquareAtPixel(int16_t x, int16_t y);
// Refreshes the square's cell window.
void RefreshSquare(int16_t sq);

// Building and releasing: BuildBoardView loads the board set, draws it, saves the 64 empty
// cells and unloads the set again; the table starts empty, no square hot or lit.
void BuildBoardView();
void ReleaseBoardView();

void RestoreEmptyCellNoRefresh(int16_t sq);
void RestoreEmptyCell(int16_t sq);
// Every cell back to its empty picture; no pieces, no marks.
void ClearBoardNoRefresh();
void ClearBoard();
// The mark cross, drawn over whatever the cell shows.
void MarkSquareNoRefresh(int16_t sq);
void MarkSquare(int16_t sq);
// Takes the mark off (the empty cell back) and draws the piece again.
void UnmarkSquareNoRefresh(int16_t sq);
void UnmarkSquare(int16_t sq);
// Shows a piece, replacing one already there; −1 does nothing.
void DrawPieceNoRefresh(int16_t code, int16_t sq);
void DrawPiece(int16_t code, int16_t sq);
// Takes the piece off; a mark under it is drawn again.
void ClearPieceNoRefresh(int16_t sq);
void ClearPiece(int16_t sq);
// The code shown on the square, −1 empty.
int16_t PieceShownOn(int16_t sq);
// The snapshot: SaveBoard copies the table; RestoreBoard shows the snapshot and makes it
// current. Marks drawn after SaveBoard stay on screen: take them off first.
void SaveBoard();
void RestoreBoardNoRefresh();
void RestoreBoard();
void DrawStartBoardNoRefresh();
void DrawStartBoard();

// The lit frame: one square at a time.
void LightSquareNoRefresh(int16_t sq);
void LightSquare(int16_t sq);
void UnlightSquareNoRefresh();
void UnlightSquare();
// Hot frames (the square cursor): any number of squares; out-of-range squares are ignored.
void ShowHotFrame(int16_t sq);
void HideHotFrame(int16_t sq);
// Frames round a whole file (1 = a) or rank (1..8). Taking them off also takes off the marks
// on that file or rank.
void LightFile(int16_t file);
void LightRank(int16_t rank);
void UnlightFile(int16_t file);
void UnlightRank(int16_t rank);

// ---- Moves on screen ----
extern int16_t moveFrameTicks;  // ticks an animation frame lasts
extern int16_t fastMoves;       // not 0: every move but a knight's runs at double speed

// Slides the piece on `from` to `to`, taking off a piece there; a knight jumps along its L.
// A key or a click during the slide makes it arrive at once (and is taken).
void MovePiece(int16_t from, int16_t to);
// The same at one pixel a frame in a straight line, however far.
void MovePieceSlowly(int16_t from, int16_t to);
// A slide that lands with the sound given (Sound::none for none) instead of its own: every
// slide ends with a set-down, or a capture when it lands on a piece.
void MovePieceSounding(int16_t from, int16_t to, Sound landing);
// Castling on the board (view squares): king, then rook, heard as one move.
void MoveCastlingPieces(int16_t kingFrom, int16_t kingTo, int16_t rookFrom, int16_t rookTo);
void MoveWhiteKingSideCastling();   // white king side: e1-g1, h1-f1
void MoveBlackKingSideCastling();   // black king side: e8-g8, h8-f8
void MoveWhiteQueenSideCastling();  // white queen side: e1-c1, a1-d1
void MoveBlackQueenSideCastling();  // black queen side: e8-c8, a8-d8
// The en passant capture: the pawn slides to the target and the pawn it passed leaves.
void CaptureEnPassant(int16_t pawn, int16_t target, int16_t captured);

// The promotion chooser over the panel's well and frame, (7, 80)-(104, 188), which it gives
// back as it was: white pieces when the square is above 48, black
// otherwise. Returns the chosen code; the caller puts it on the board.
int16_t ChoosePromotionPiece(int16_t sq);
constexpr int16_t kChooserX1 = 7, kChooserY1 = 80, kChooserX2 = 104, kChooserY2 = 188;
// The chooser's cell (0 queen, 1 rook, 2 knight, 3 bishop) under a pixel.
constexpr int16_t ChooserCellAt(int16_t x, int16_t y) { return int16_t((x - 9) / 44 + 2 * ((y - 82) / 44)); }
void HighlightChooserCell(int16_t chosenCell, int16_t previousCell, const std::array<int16_t, 4>& set);
void RefreshChooser();

// ---- For scripts and tests ----
// The piece code shown on a square of the chessboard (a1 = 0), −1 empty, the board's
// orientation taken into account.
int16_t BoardPieceAt(int16_t sq);
// The middle of that square's cell as the board is laid out now.
void BoardSquareCentre(int16_t sq, int16_t& x, int16_t& y);
