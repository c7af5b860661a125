#include "board/board_view.h"

#include <algorithm>
#include <new>

#include "graphics/screen.h"
#include "input/mouse.h"
#include "play/play_screen.h"
#include "shell/shell.h"

std::array<BoardSquare, 64> BrdCnf;
std::array<BoardSquare, 64> OldBrdCnf;
std::array<WindowSave, 64> BrdIniCnf;
std::array<std::optional<WindowSave>, 64> HotBuff;
std::optional<WindowSave> bLight;
int16_t LightSquare = -1;

// clang-format off
const std::array<int16_t, 64> InitPos{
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
void Keep(int16_t x1, int16_t y1, int16_t x2, int16_t y2, WindowSave& rec, int16_t failCode) {
    try {
        NSaveWind(x1, y1, x2, y2, rec);
    } catch (const std::bad_alloc&) {
        myexit(failCode);
    }
}

void KeepCell(int16_t sq, WindowSave& rec, int16_t failCode) {
    const int16_t x = getX(sq), y = getY(sq);
    Keep(x, y, int16_t(x + kCell), int16_t(y + kCell), rec, failCode);
}

// A two-pixel frame on the window (x, y)–(x2, y2).
void Frame(int16_t x, int16_t y, int16_t x2, int16_t y2, uint8_t colour) {
    NFillWind(x, y, x2, int16_t(y + 1), colour);
    NFillWind(x, int16_t(y2 - 1), x2, y2, colour);
    NFillWind(x, y, int16_t(x + 1), y2, colour);
    NFillWind(int16_t(x2 - 1), y, x2, y2, colour);
}

void CellFrame(int16_t sq, uint8_t colour) {
    const int16_t x = getX(sq), y = getY(sq);
    Frame(x, y, int16_t(x + kCell), int16_t(y + kCell), colour);
}

void DrawCross(int16_t sq) {
    const int16_t x = getX(sq), y = getY(sq);
    NFillWind(int16_t(x + 11), int16_t(y + 3), int16_t(x + 12), int16_t(y + 18), kMarkColour);
    NFillWind(int16_t(x + 3), int16_t(y + 10), int16_t(x + 18), int16_t(y + 11), kMarkColour);
}

// A square's record without a piece, its save record dropped (not played back).
void Empty(BoardSquare& b) {
    b.piece = -1;
    b.save = SpriteSave{};
}

void RefColumn(int16_t file) {
    const int16_t x = getX(int16_t(file - 1));
    NRefreshWind(x, kBoardTop, int16_t(x + kCell), 186);
}

void RefRank(int16_t rank) {
    const int16_t y = getY(int16_t(8 * (rank - 1)));
    NRefreshWind(kBoardLeft, y, 310, int16_t(y + kCell));
}

// The frames go with the view: a rebuilt view has no square hot or lit.
void DropFrames() {
    for (auto& h : HotBuff) h.reset();
    bLight.reset();
    LightSquare = -1;
}
}  // namespace

void getNameSquare(int16_t sq, char out[3]) {
    out[0] = char('A' + sq % 8);
    out[1] = char('1' + sq / 8);
    out[2] = 0;
}

int16_t NameToSquare(const char* name) {
    const char letter = (name[0] >= 'a' && name[0] <= 'z') ? char(name[0] - 'a' + 'A') : name[0];
    return int16_t((letter - 'A') + 8 * (name[1] - '1'));
}

int16_t getSquareId(int16_t x, int16_t y) {
    x = int16_t(x + 2);
    for (int16_t s = 0; s < 64; ++s)
        if (getX(s) <= x && x <= getX(s) + kCell && getY(s) <= y && y <= getY(s) + kCell) return s;
    return kNoSquare;
}

void MyRefSq(int16_t sq) {
    const int16_t x = getX(sq), y = getY(sq);
    NRefreshWind(x, y, std::min<int16_t>(int16_t(x + kCell), 319), std::min<int16_t>(int16_t(y + kCell), 199));
}

void InitDrawBoard() {
    MSi = 20;
    if (const int16_t r = MyLoadGraph(".\\spr\\_board.spr"); r != 0) myexit(r);
    NPlotBlob(0, 0, 1);
    DropFrames();
    for (int16_t s = 0; s < 64; ++s) KeepCell(s, BrdIniCnf[size_t(s)], 1);
    for (auto& b : BrdCnf) {
        Empty(b);
        b.mark = 255;
    }
    for (auto& b : OldBrdCnf) {
        Empty(b);
        b.mark = 255;
    }
    NUMyLoadGraph();
}

void NoInitDrawBoard() {
    for (auto& w : BrdIniCnf) w = WindowSave{};
    BrdCnf = {};
    OldBrdCnf = {};
    DropFrames();
}

void _RestoreBackGrd(int16_t sq) { NBackWind(BrdIniCnf[size_t(sq)]); }

void RestoreBackGrd(int16_t sq) {
    _RestoreBackGrd(sq);
    MyRefSq(sq);
}

void _ClearBoard() {
    for (int16_t s = 0; s < 64; ++s) {
        _RestoreBackGrd(s);
        Empty(BrdCnf[size_t(s)]);
        BrdCnf[size_t(s)].mark = 255;
    }
}

void ClearBoard() {
    _ClearBoard();
    NRefreshScreen();
}

void _MarkSquare(int16_t sq) {
    DrawCross(sq);
    BrdCnf[size_t(sq)].mark = 1;
}

void MarkSquare(int16_t sq) {
    _MarkSquare(sq);
    MyRefSq(sq);
}

void _SMarkSquare(int16_t sq) {
    BoardSquare& b = BrdCnf[size_t(sq)];
    _RestoreBackGrd(sq);
    b.mark = 255;
    if (b.piece != -1) {
        // The old record holds the pixels the piece covered, cross included: the clean
        // cell is back, so the piece is drawn afresh over it.
        const int16_t code = b.piece;
        Empty(b);
        _PrintPiece(code, sq);
    }
}

void SMarkSquare(int16_t sq) {
    _SMarkSquare(sq);
    MyRefSq(sq);
}

void _PrintPiece(int16_t code, int16_t sq) {
    if (code == -1) return;
    BoardSquare& b = BrdCnf[size_t(sq)];
    if (b.piece != -1) NClrSprite(b.save);
    b.piece = code;
    NPlotSprite(getX(sq), getY(sq), code, b.save);
    if (b.mark == 1) DrawCross(sq);
}

void PrintPiece(int16_t code, int16_t sq) {
    _PrintPiece(code, sq);
    MyRefSq(sq);
}

void _ClearPiece(int16_t sq) {
    BoardSquare& b = BrdCnf[size_t(sq)];
    if (b.piece != -1) {
        NClrSprite(b.save);
        Empty(b);
    }
    if (b.mark == 1) DrawCross(sq);
}

void ClearPiece(int16_t sq) {
    _ClearPiece(sq);
    NRefreshScreen();
}

int16_t IsPiece(int16_t sq) { return BrdCnf[size_t(sq)].piece; }

void SaveBoard() { OldBrdCnf = BrdCnf; }

void _RestoreBoard() {
    for (int16_t s = 0; s < 64; ++s) _ClearPiece(s);
    for (int16_t s = 0; s < 64; ++s) {
        const BoardSquare& o = OldBrdCnf[size_t(s)];
        if (o.piece != -1) _PrintPiece(o.piece, s);
        if (o.mark != 255) _MarkSquare(s);
    }
    // The snapshot becomes current. The save records just made are the ones that hold what
    // lies under the pieces now, so they stay.
    for (int16_t s = 0; s < 64; ++s) {
        BrdCnf[size_t(s)].piece = OldBrdCnf[size_t(s)].piece;
        BrdCnf[size_t(s)].mark = OldBrdCnf[size_t(s)].mark;
    }
}

void RestoreBoard() {
    _RestoreBoard();
    NRefreshScreen();
}

void _DrawStartBoard() {
    for (int16_t s = 0; s < 64; ++s) _ClearPiece(s);
    for (int16_t s = 0; s < 64; ++s) _PrintPiece(InitPos[size_t(s)], s);
}

void DrawStartBoard() {
    _DrawStartBoard();
    NRefreshScreen();
}

void _LightSq(int16_t sq) {
    if (bLight) _DLightSq();  // one lit square at a time
    bLight.emplace();
    KeepCell(sq, *bLight, -1);
    LightSquare = sq;
    CellFrame(sq, kLightColour);
}

void LightSq(int16_t sq) {
    _LightSq(sq);
    MyRefSq(sq);
}

void _DLightSq() {
    if (!bLight) return;
    NBackWind(*bLight);
    LightSquare = -1;
    bLight.reset();
}

void DLightSq() {
    _DLightSq();
    NRefreshScreen();
}

void HotSq(int16_t sq) {
    if (sq < 0 || sq > 63 || HotBuff[size_t(sq)]) return;
    KeepCell(sq, HotBuff[size_t(sq)].emplace(), -1);
    CellFrame(sq, sq == LightSquare ? kLightColour : kHotColour);
    MyRefSq(sq);
}

void DHotSq(int16_t sq) {
    if (sq < 0 || sq > 63 || !HotBuff[size_t(sq)]) return;
    NBackWind(*HotBuff[size_t(sq)]);
    NRefreshScreen();
    HotBuff[size_t(sq)].reset();
}

void LightColonna(int16_t file) {
    const int16_t x = getX(int16_t(file - 1));
    Frame(x, kBoardTop, int16_t(x + kCell), 186, kLightColour);
    RefColumn(file);
}

void LightTraversa(int16_t rank) {
    const int16_t y = getY(int16_t(8 * (rank - 1)));
    Frame(kBoardLeft, y, 310, int16_t(y + kCell), kLightColour);
    RefRank(rank);
}

void DelLightColonna(int16_t file) {
    for (int16_t r = 7; r >= 0; --r) _SMarkSquare(int16_t(8 * r + file - 1));
    RefColumn(file);
}

void DelLightTraversa(int16_t rank) {
    for (int16_t f = 0; f < 8; ++f) _SMarkSquare(int16_t(8 * (rank - 1) + f));
    RefRank(rank);
}

// Scripts name squares of the chessboard. The board view itself has one orientation; when
// the play screen shows the board turned, it maps s to 63 − s, and this is where scripts
// follow it.
namespace {
int16_t ViewSquare(int16_t sq) { return ShownTurned ? int16_t(63 - sq) : sq; }
}  // namespace

int16_t BoardPieceAt(int16_t sq) {
    if (sq < 0 || sq > 63) return -1;
    return BrdCnf[size_t(ViewSquare(sq))].piece;
}

void BoardSquareCentre(int16_t sq, int16_t& x, int16_t& y) {
    const int16_t v = ViewSquare(sq);
    x = int16_t(getX(v) + kCell / 2);
    y = int16_t(getY(v) + kCell / 2);
}
