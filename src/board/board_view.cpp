/*
 * Keeps the chessboard's picture and its table in step by saving the pixels under what it draws
 * and putting them back later. BuildBoardView has to run first, since it fills emptyCells, the
 * bare pictures that clearing and unmarking fall back on. A piece has its save record in
 * boardSquares and the frames have theirs in underHotFrames and underLitFrame, while a cross has
 * none and goes only when its cell is rebuilt. Saved pixels include whatever lay there at the
 * time, so layers on one square must come off in the reverse order of drawing.
 */
#include "board/board_view.h"

#include <algorithm>
#include <new>

#include "graphics/screen.h"
#include "input/pointer.h"
#include "platform/program_exit.h"

std::array<BoardSquare, 64> boardSquares;
std::array<BoardSquare, 64> savedBoardSquares;
std::array<RectSave, 64> emptyCells;
std::array<std::optional<RectSave>, 64> underHotFrames;
std::optional<RectSave> underLitFrame;
int16_t litSquare = -1;
int16_t boardShownTurned = 0;

// clang-format off
const std::array<int16_t, 64> kStartPosition{
    12, 11, 10,  9,  8, 10, 11, 12,
    13, 13, 13, 13, 13, 13, 13, 13,
    -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1,
     7,  7,  7,  7,  7,  7,  7,  7,
     6,  5,  4,  3,  2,  4,  5,  6,
};
// clang-format on

namespace {
// Saves a rectangle into a record; a lack of memory ends the program with the code.
void SaveRectOrExit(int16_t x1, int16_t y1, int16_t x2, int16_t y2, RectSave& rec, int16_t failCode) {
    try {
        SaveRect(x1, y1, x2, y2, rec);
    } catch (const std::bad_alloc&) {
        ExitProgram(failCode);
    }
}

void SaveCellOrExit(int16_t sq, RectSave& rec, int16_t failCode) {
    const int16_t x = SquareLeft(sq), y = SquareTop(sq);
    // The far edge is included, so neighbouring cells share a line of pixels: the a-file spans x
    // 134 to 156 and the b-file starts at 156.
    SaveRectOrExit(x, y, int16_t(x + kCell), int16_t(y + kCell), rec, failCode);
}

// A two-pixel frame on the window (x, y)–(x2, y2).
void DrawFrame(int16_t x, int16_t y, int16_t x2, int16_t y2, uint8_t colour) {
    FillRect(x, y, x2, int16_t(y + 1), colour);
    FillRect(x, int16_t(y2 - 1), x2, y2, colour);
    FillRect(x, y, int16_t(x + 1), y2, colour);
    FillRect(int16_t(x2 - 1), y, x2, y2, colour);
}

void DrawCellFrame(int16_t sq, uint8_t colour) {
    const int16_t x = SquareLeft(sq), y = SquareTop(sq);
    DrawFrame(x, y, int16_t(x + kCell), int16_t(y + kCell), colour);
}

void DrawCross(int16_t sq) {
    const int16_t x = SquareLeft(sq), y = SquareTop(sq);
    // Both bars run from 3 to 18 within the cell's 0 to 22, clear of the two-pixel cell frame.
    FillRect(int16_t(x + 11), int16_t(y + 3), int16_t(x + 12), int16_t(y + 18), kMarkColour);
    FillRect(int16_t(x + 3), int16_t(y + 10), int16_t(x + 18), int16_t(y + 11), kMarkColour);
}

// A square's record without a piece, its save record dropped (not played back).
void ForgetPiece(BoardSquare& b) {
    b.piece = -1;
    b.save = SpriteSave{};
}

void RefreshFile(int16_t file) {
    const int16_t x = SquareLeft(int16_t(file - 1));
    // 186 is the lower edge of rank 1, 164 + 22.
    RefreshRect(x, kBoardTop, int16_t(x + kCell), 186);
}

void RefreshRank(int16_t rank) {
    const int16_t y = SquareTop(int16_t(8 * (rank - 1)));
    RefreshRect(kBoardLeft, y, 310, int16_t(y + kCell));
}

// The frames go with the view: a rebuilt view has no square hot or lit.
void DropFrames() {
    // Only the records go; no pixels are put back.
    for (auto& h : underHotFrames) h.reset();
    underLitFrame.reset();
    litSquare = -1;
}
}  // namespace

void WriteSquareName(int16_t sq, char out[3]) {
    // Square 28 gives 28 % 8 = 4, the letter E, and 28 / 8 = 3, the digit 4.
    out[0] = char('A' + sq % 8);
    out[1] = char('1' + sq / 8);
    out[2] = 0;
}

int16_t NameToSquare(const char* name) {
    const char letter = (name[0] >= 'a' && name[0] <= 'z') ? char(name[0] - 'a' + 'A') : name[0];
    return int16_t((letter - 'A') + 8 * (name[1] - '1'));
}

int16_t SquareAtPixel(int16_t x, int16_t y) {
    // Pixel x 154 becomes 156, both the right edge of the a-file and the left edge of the b-file;
    // the rising scan meets the a-file first.
    x = int16_t(x + 2);
    for (int16_t s = 0; s < 64; ++s)
        if (SquareLeft(s) <= x && x <= SquareLeft(s) + kCell && SquareTop(s) <= y && y <= SquareTop(s) + kCell)
            return s;
    return kNoSquare;
}

void RefreshSquare(int16_t sq) {
    const int16_t x = SquareLeft(sq), y = SquareTop(sq);
    RefreshRect(x, y, std::min<int16_t>(int16_t(x + kCell), 319), std::min<int16_t>(int16_t(y + kCell), 199));
}

void BuildBoardView() {
    pointerSprite = 20;
    if (const int16_t r = LoadScreenSet(".\\spr\\_board.spr"); r != 0) ExitProgram(r);
    DrawSprite(0, 0, 1);
    DropFrames();
    // This must come before any piece or mark is drawn, or the bare pictures would contain it.
    for (int16_t s = 0; s < 64; ++s) SaveCellOrExit(s, emptyCells[size_t(s)], 1);
    for (auto& b : boardSquares) {
        ForgetPiece(b);
        b.mark = 255;
    }
    for (auto& b : savedBoardSquares) {
        ForgetPiece(b);
        b.mark = 255;
    }
    UnloadScreenSet();
}

void ReleaseBoardView() {
    for (auto& w : emptyCells) w = RectSave{};
    boardSquares = {};
    savedBoardSquares = {};
    DropFrames();
}

// Only pixels change: the piece and mark in boardSquares stay, so the caller has to bring the
// table into line.
void RestoreEmptyCellNoRefresh(int16_t sq) { RestoreRect(emptyCells[size_t(sq)]); }

void RestoreEmptyCell(int16_t sq) {
    RestoreEmptyCellNoRefresh(sq);
    RefreshSquare(sq);
}

void ClearBoardNoRefresh() {
    for (int16_t s = 0; s < 64; ++s) {
        RestoreEmptyCellNoRefresh(s);
        // The cell is already bare, so the record is dropped unplayed; it could hold a cross that
        // lay under the piece.
        ForgetPiece(boardSquares[size_t(s)]);
        boardSquares[size_t(s)].mark = 255;
    }
}

void ClearBoard() {
    ClearBoardNoRefresh();
    RefreshScreen();
}

void MarkSquareNoRefresh(int16_t sq) {
    DrawCross(sq);
    boardSquares[size_t(sq)].mark = 1;
}

void MarkSquare(int16_t sq) {
    MarkSquareNoRefresh(sq);
    RefreshSquare(sq);
}

void UnmarkSquareNoRefresh(int16_t sq) {
    BoardSquare& b = boardSquares[size_t(sq)];
    RestoreEmptyCellNoRefresh(sq);
    // Reset before the piece is drawn, because DrawPieceNoRefresh adds the cross wherever mark is
    // 1.
    b.mark = 255;
    if (b.piece != -1) {
        // The old record holds the pixels the piece covered, cross included: the clean
        // cell is back, so the piece is drawn afresh over it.
        const int16_t code = b.piece;
        ForgetPiece(b);
        DrawPieceNoRefresh(code, sq);
    }
}

void UnmarkSquare(int16_t sq) {
    UnmarkSquareNoRefresh(sq);
    RefreshSquare(sq);
}

void DrawPieceNoRefresh(int16_t code, int16_t sq) {
    if (code == -1) return;
    BoardSquare& b = boardSquares[size_t(sq)];
    // The old sprite comes off first, so that the new record holds the cell and not the former
    // piece.
    if (b.piece != -1) EraseSprite(b.save);
    b.piece = code;
    DrawSpriteSaving(SquareLeft(sq), SquareTop(sq), code, b.save);
    if (b.mark == 1) DrawCross(sq);
}

void DrawPiece(int16_t code, int16_t sq) {
    DrawPieceNoRefresh(code, sq);
    RefreshSquare(sq);
}

void ClearPieceNoRefresh(int16_t sq) {
    BoardSquare& b = boardSquares[size_t(sq)];
    if (b.piece != -1) {
        EraseSprite(b.save);
        ForgetPiece(b);
    }
    // Erasing puts back pixels from before the piece was drawn, which takes away parts of a cross
    // added later.
    if (b.mark == 1) DrawCross(sq);
}

void ClearPiece(int16_t sq) {
    ClearPieceNoRefresh(sq);
    RefreshScreen();
}

int16_t PieceShownOn(int16_t sq) { return boardSquares[size_t(sq)].piece; }

// The save records are copied too, but RestoreBoardNoRefresh reads only piece and mark.
void SaveBoard() { savedBoardSquares = boardSquares; }

void RestoreBoardNoRefresh() {
    for (int16_t s = 0; s < 64; ++s) ClearPieceNoRefresh(s);
    for (int16_t s = 0; s < 64; ++s) {
        const BoardSquare& o = savedBoardSquares[size_t(s)];
        if (o.piece != -1) DrawPieceNoRefresh(o.piece, s);
        if (o.mark != 255) MarkSquareNoRefresh(s);
    }
    // The snapshot becomes current. The save records just made are the ones that hold what
    // lies under the pieces now, so they stay.
    for (int16_t s = 0; s < 64; ++s) {
        // After the drawing above only a mark can still differ: one set now but absent from the
        // snapshot becomes 255 here.
        boardSquares[size_t(s)].piece = savedBoardSquares[size_t(s)].piece;
        boardSquares[size_t(s)].mark = savedBoardSquares[size_t(s)].mark;
    }
}

void RestoreBoard() {
    RestoreBoardNoRefresh();
    RefreshScreen();
}

// Marks survive this, since clearing and drawing a piece both redraw the cross where mark is 1.
void DrawStartBoardNoRefresh() {
    for (int16_t s = 0; s < 64; ++s) ClearPieceNoRefresh(s);
    for (int16_t s = 0; s < 64; ++s) DrawPieceNoRefresh(kStartPosition[size_t(s)], s);
}

void DrawStartBoard() {
    DrawStartBoardNoRefresh();
    RefreshScreen();
}

// The old frame goes before the save; otherwise lighting the same square twice would store the
// frame as part of the cell.
void LightSquareNoRefresh(int16_t sq) {
    if (underLitFrame) UnlightSquareNoRefresh();  // one lit square at a time
    underLitFrame.emplace();
    SaveCellOrExit(sq, *underLitFrame, -1);
    litSquare = sq;
    DrawCellFrame(sq, kLightColour);
}

void LightSquare(int16_t sq) {
    LightSquareNoRefresh(sq);
    RefreshSquare(sq);
}

void UnlightSquareNoRefresh() {
    if (!underLitFrame) return;
    RestoreRect(*underLitFrame);
    litSquare = -1;
    underLitFrame.reset();
}

void UnlightSquare() {
    UnlightSquareNoRefresh();
    RefreshScreen();
}

// The filled optional doubles as the hot flag, so a second call cannot save the frame itself. On
// the lit square the frame takes the light colour and the cell looks unchanged.
void ShowHotFrame(int16_t sq) {
    if (sq < 0 || sq > 63 || underHotFrames[size_t(sq)]) return;
    SaveCellOrExit(sq, underHotFrames[size_t(sq)].emplace(), -1);
    DrawCellFrame(sq, sq == litSquare ? kLightColour : kHotColour);
    RefreshSquare(sq);
}

void HideHotFrame(int16_t sq) {
    if (sq < 0 || sq > 63 || !underHotFrames[size_t(sq)]) return;
    // The whole cell returns to its picture from ShowHotFrame, so a piece drawn or cleared on it
    // meanwhile would no longer match the table.
    RestoreRect(*underHotFrames[size_t(sq)]);
    RefreshScreen();
    underHotFrames[size_t(sq)].reset();
}

void LightFile(int16_t file) {
    const int16_t x = SquareLeft(int16_t(file - 1));
    DrawFrame(x, kBoardTop, int16_t(x + kCell), 186, kLightColour);
    RefreshFile(file);
}

void LightRank(int16_t rank) {
    const int16_t y = SquareTop(int16_t(8 * (rank - 1)));
    DrawFrame(kBoardLeft, y, 310, int16_t(y + kCell), kLightColour);
    RefreshRank(rank);
}

// Nothing was saved under the file's frame, but it lies within the file's own eight cells, so
// rebuilding them removes it. File 3 runs from square 58 down to 2.
void UnlightFile(int16_t file) {
    for (int16_t r = 7; r >= 0; --r) UnmarkSquareNoRefresh(int16_t(8 * r + file - 1));
    RefreshFile(file);
}

void UnlightRank(int16_t rank) {
    for (int16_t f = 0; f < 8; ++f) UnmarkSquareNoRefresh(int16_t(8 * (rank - 1) + f));
    RefreshRank(rank);
}

// Scripts name squares of the chessboard; on a board shown turned, square s of the view
// stands where the chessboard's 63 − s is.
namespace {
int16_t ViewSquare(int16_t sq) { return boardShownTurned ? int16_t(63 - sq) : sq; }
}  // namespace

// With the board turned, e1 (square 4) is looked up at 59.
int16_t BoardPieceAt(int16_t sq) {
    if (sq < 0 || sq > 63) return -1;
    return boardSquares[size_t(ViewSquare(sq))].piece;
}

// The range of sq is not checked here. For h8 the result is (299, 21), or (145, 175) when turned,
// where it becomes view square 0.
void BoardSquareCentre(int16_t sq, int16_t& x, int16_t& y) {
    const int16_t v = ViewSquare(sq);
    x = int16_t(SquareLeft(v) + kCell / 2);
    y = int16_t(SquareTop(v) + kCell / 2);
}
