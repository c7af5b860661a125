/*
 * Turns key presses and mouse clicks into board squares, and pairs of squares into moves. Keys and
 * mouse both work by changing cursorSquare; FollowCursor then redraws the hot frame, with
 * hotFrameSquare remembering where it was last drawn. WaitForMove calls WaitForSquare for the
 * piece and again for the target, and hands icon codes straight back to its caller.
 */
#include "board/square_picking.h"

#include "board/board_view.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/platform.h"

int16_t CursorStep(int16_t sq, int16_t code) {
    const bool cursorKey = code == key::kUp || code == key::kDown || code == key::kLeft || code == key::kRight;
    // The pointer may have left the cursor off the board: a cursor key brings it back on a1,
    // where it starts without a mouse.
    if (sq < 0 || sq > 63) return cursorKey ? int16_t(0) : sq;
    switch (code) {
        case key::kUp: return sq <= 55 ? int16_t(sq + 8) : sq;
        case key::kDown: return sq >= 8 ? int16_t(sq - 8) : sq;
        case key::kLeft: return sq >= 1 ? int16_t(sq - 1) : sq;   // from the a-file to h, a rank lower
        case key::kRight: return sq <= 62 ? int16_t(sq + 1) : sq; // from the h-file to a, a rank higher
        default: return sq;
    }
}

void FollowCursor() {
    if (cursorSquare == hotFrameSquare) return;
    HideHotFrame(hotFrameSquare);
    ShowHotFrame(cursorSquare);
    hotFrameSquare = cursorSquare;
}

int16_t WaitForSquare() {
    constexpr int16_t kWaiting = -1;
    ShowHotFrame(cursorSquare);
    hotFrameSquare = cursorSquare;
    int16_t result = kWaiting;
    while (result == kWaiting) {
        if (const int16_t k = ReadKey(0); k != 0) {
            if (const int16_t icon = KeyToIcon(k); icon != 0) {
                result = icon;
            } else if (k == key::kInsert) {
                result = cursorSquare;
            } else {
                cursorSquare = CursorStep(cursorSquare, k);
                FollowCursor();
            }
        }
        // The mouse is asked only when the key gave no result, so one pass of the loop yields at
        // most one answer.
        if (result == kWaiting && mouseButtons != -1) {
            int16_t status = 0, count = 0, x = 0, y = 0;
            GetMousePress(0, status, count, x, y);
            // A resting pointer must not set the cursor, or it would undo each step made with the
            // cursor keys.
            if (pointerMoved || count > 0) {
                cursorSquare = SquareAtPixel(x, y);
                FollowCursor();
            }
            if (count > 0) {
                if (cursorSquare != kNoSquare)
                    result = cursorSquare;
                else if (const int16_t icon = IconAt(x, y); icon != in::kNothing)
                    result = icon;
            }
        }
        if (result == kWaiting) PlatIdle();
    }
    HideHotFrame(hotFrameSquare);
    return result;
}

int16_t WaitForMove(int16_t& from, int16_t& to) {
    for (;;) {
        const int16_t c = WaitForSquare();
        if (IsIcon(c)) return c;
        // An empty square, or the 70 that Insert gives off the board, starts the wait again before
        // from is touched.
        if (c < 0 || c > 63 || PieceShownOn(c) == -1) continue;
        from = c;
        LightSquare(from);
        for (;;) {
            const int16_t t = WaitForSquare();
            if (t >= 0 && t <= 63) {
                UnlightSquare();
                if (t == from) break;  // cancelled: pick the piece again
                to = t;
                return in::kMove;
            }
            // Any other code leaves the piece lit and waits for a target again.
            if (IsIcon(t)) {
                UnlightSquare();
                return t;
            }
        }
    }
}
