// Moves on the board: sliding pieces, castling and the promotion chooser.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "texts/texts.h"

int16_t moveFrameTicks = 1;
int16_t fastMoves = 0;

namespace {
constexpr int16_t Sign(int v) { return int16_t((v > 0) - (v < 0)); }

// Paced on the tick counter.
void WaitTicks(uint16_t t) { TimWaitTicks(t); }

// A special slide goes one pixel a frame in a straight line and leaves a key waiting from
// before; the ordinary one jumps knights along their L, runs far or fast moves at two
// pixels a frame and first takes a key or click still waiting. It lands with `landing`, or,
// left at move, with a set-down, or a capture when a piece stands on the target.
void Slide(int16_t from, int16_t to, bool special, Sound landing = Sound::move) {
    if (from == to) return;
    BoardSquare& src = boardSquares[size_t(from)];
    const int16_t code = src.piece;
    if (code == -1) return;
    if (src.mark == 1) UnmarkSquare(from);

    int16_t x = SquareLeft(from), y = SquareTop(from);
    const int dx = SquareLeft(to) - x, dy = SquareTop(to) - y;
    int n = std::max(std::abs(dx), std::abs(dy));
    int16_t sx = Sign(dx), sy = Sign(dy);
    if (!special) {
        if (code == 11 || code == 5) {
            if (dx == 0 || dy == 0) return;
            if (std::abs(dx) > std::abs(dy))
                sx = int16_t(2 * sx);
            else
                sy = int16_t(2 * sy);
            n /= 2;
        } else if (std::abs(dx) >= 66 || std::abs(dy) >= 66 || fastMoves != 0) {
            sx = int16_t(2 * sx);
            sy = int16_t(2 * sy);
            n /= 2;
        }
    }

    // The square's own record carries the sprite during the slide.
    EraseSprite(src.save);
    if (!special) TakeKeyOrClick();
    int16_t d = moveFrameTicks;
    uint16_t t = uint16_t(TickCount() + d);
    for (int i = 0; i < n; ++i) {
        if (TakeKeyOrClick()) d = 0;
        x = int16_t(x + sx);
        y = int16_t(y + sy);
        DrawSpriteSaving(x, y, code, src.save);
        RefreshRect(std::max<int16_t>(int16_t(x - 22), 0), std::max<int16_t>(int16_t(y - 22), 0),
                     std::min<int16_t>(int16_t(x + 44), 319), std::min<int16_t>(int16_t(y + 44), 199));
        WaitTicks(t);
        t = uint16_t(TickCount() + d);
        EraseSprite(src.save);
    }
    WaitTicks(t);

    BoardSquare& dst = boardSquares[size_t(to)];
    if (landing == Sound::move && dst.piece != -1) landing = Sound::capture;
    ClearPieceNoRefresh(to);
    DrawSpriteSaving(SquareLeft(to), SquareTop(to), code, src.save);
    RefreshScreen();
    SndPlay(landing);
    dst.save = std::move(src.save);
    src.save = SpriteSave{};
    src.piece = -1;
    dst.piece = code;
}

const std::array<int16_t, 4> kWhiteChoices{9, 12, 11, 10};
const std::array<int16_t, 4> kBlackChoices{3, 6, 5, 4};

int16_t ChooserCellX(int16_t i) { return int16_t(9 + 44 * (i % 2)); }
int16_t ChooserCellY(int16_t i) { return int16_t(82 + 44 * (i / 2)); }
}  // namespace

void MovePiece(int16_t from, int16_t to) { Slide(from, to, false); }
void MovePieceSlowly(int16_t from, int16_t to) { Slide(from, to, true); }
void MovePieceSounding(int16_t from, int16_t to, Sound landing) { Slide(from, to, false, landing); }

// Castling is one move and one sound: the king lands quietly, the rook with both set-downs.
void MoveCastlingPieces(int16_t kingFrom, int16_t kingTo, int16_t rookFrom, int16_t rookTo) {
    MovePieceSounding(kingFrom, kingTo, Sound::none);
    MovePieceSounding(rookFrom, rookTo, Sound::castle);
}

void MoveWhiteKingSideCastling() { MoveCastlingPieces(4, 6, 7, 5); }
void MoveBlackKingSideCastling() { MoveCastlingPieces(60, 62, 63, 61); }
void MoveWhiteQueenSideCastling() { MoveCastlingPieces(4, 2, 0, 3); }
void MoveBlackQueenSideCastling() { MoveCastlingPieces(60, 58, 56, 59); }

void CaptureEnPassant(int16_t pawn, int16_t target, int16_t captured) {
    MovePieceSounding(pawn, target, Sound::none);
    ClearPiece(captured);
    SndPlay(Sound::capture);
}

void RefreshChooser() { RefreshRect(kChooserX1, kChooserY1, kChooserX2, kChooserY2); }

void HighlightChooserCell(int16_t chosenCell, int16_t previousCell, const std::array<int16_t, 4>& set) {
    const auto fillCell = [](int16_t cell, uint8_t colour) {
        FillRect(ChooserCellX(cell), ChooserCellY(cell), int16_t(ChooserCellX(cell) + 44),
                 int16_t(ChooserCellY(cell) + 44), colour);
    };
    fillCell(previousCell, kHotColour);
    fillCell(chosenCell, 5);
    for (int16_t i = 0; i < 4; ++i)
        DrawSprite(int16_t(ChooserCellX(i) + 11), int16_t(ChooserCellY(i) + 11), set[size_t(i)]);
    RefreshChooser();
}

int16_t ChoosePromotionPiece(int16_t sq) {
    // The chooser covers the panel's whole well and its frame, and gives back exactly that.
    RectSave under;
    try {
        SaveRect(kChooserX1, kChooserY1, kChooserX2, kChooserY2, under);
    } catch (const std::bad_alloc&) {
        ExitProgram(1);
    }
    SetMouseBound(9, 9 + 2 * 44 - 1, 82, 165);
    FillRect(kChooserX1, kChooserY1, kChooserX2, kChooserY2, kLightColour);
    FillRect(int16_t(kChooserX1 + 2), int16_t(kChooserY1 + 2), int16_t(kChooserX2 - 2), int16_t(kChooserY2 - 2),
              kHotColour);
    SetTextColourNumber(1, 1, kHotColour);
    DrawTextNoRefresh(1, 11, 174, kChooseAPiece[size_t(currentLanguage)]);
    SetTextColourNumber(1, 0, 0);

    const std::array<int16_t, 4>& set = sq > 48 ? kWhiteChoices : kBlackChoices;
    // The queen is chosen first, and the pointer is put on it: Enter at once gives a queen.
    int16_t s = 0;
    HighlightChooserCell(0, 0, set);
    ReadKey(0);
    SetMousePos(int16_t(ChooserCellX(0) + 22 - 4), int16_t(ChooserCellY(0) + 22 - 4));
    int16_t status = 0, count = 0, mx = 0, my = 0;
    GetMousePress(0, status, count, mx, my);

    for (bool done = false; !done;) {
        const int16_t prev = s;
        count = 0;
        if (mouseButtons != -1) {
            GetMousePress(0, status, count, mx, my);
            // The pointer chooses when it moves or clicks; otherwise the keys do.
            if (pointerMoved || count > 0) s = std::clamp<int16_t>(ChooserCellAt(mx, my), 0, 3);
        }
        switch (ReadKey(0)) {
            case 10:
            case 13: done = true; break;
            case 0x4800:
                s = int16_t(s - 2);
                if (s < 0) s = int16_t(s + 4);
                break;
            case 0x5000: s = int16_t((s + 2) % 4); break;
            case 0x4B00: s = std::max<int16_t>(int16_t(s - 1), 0); break;
            case 0x4D00: s = std::min<int16_t>(int16_t(s + 1), 3); break;
            default: break;
        }
        if (s != prev) HighlightChooserCell(s, prev, set);
        if (count > 0) done = true;
        if (!done) PlatIdle();
    }

    RestoreRect(under);
    SetMouseBound(0, 319, 0, 199);
    WaitRetrace();
    RefreshScreen();
    return set[size_t(s)];
}
