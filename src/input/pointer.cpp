#include "input/pointer.h"

#include <algorithm>

#include "graphics/screen.h"
#include "platform/mouse.h"
#include "platform/timer.h"
#include "platform/video.h"

int16_t mouseButtons = -1;
int16_t pointerSprite = -1;
int16_t pointerDrawn = -1;
int16_t pointerX = 100, pointerY = 50;
int16_t pointerMinX = 0, pointerMaxX = 311;
int16_t pointerMinY = 0, pointerMaxY = 191;
SpriteSave underPointer;
uint8_t buttonReleased = 1;
uint8_t pointerMoved = 0;

namespace {
constexpr int16_t kPointerHalf = 4;  // the pointer's middle, from its corner
constexpr uint32_t kPointerPause = 20;

// Where the last poll found the pointer's corner (the pointer drawn between polls moves pointerX).
int16_t polledX = 100, polledY = 50;

bool PointerShown() { return mouseButtons != -1 && pointerSprite != -1; }

void RefreshPointer(int16_t x, int16_t y) { RefreshRect(x, y, int16_t(x + 8), int16_t(y + 8)); }
}  // namespace

int16_t StartMouse() {
    pointerX = polledX = 100;
    pointerY = polledY = 50;
    pointerDrawn = -1;
    int16_t buttons = 0;
    const bool present = MouReset(buttons);
    buttonReleased = 1;  // the reset forgot every press and release
    pointerSprite = -1;
    // The old drivers said 0xFFFF for two buttons.
    mouseButtons = !present ? -1 : buttons == -1 ? 2 : buttons;
    SetMouseBound(0, 319, 0, 199);
    SetMousePos(100, 50);
    return mouseButtons;
}

void SetMousePos(int16_t x, int16_t y) {
    if (mouseButtons == -1) return;
    MouSetPosition(int16_t(x + kPointerHalf), int16_t(y + kPointerHalf));
}

void SetMouseXBound(int16_t x1, int16_t x2) {
    pointerMinX = std::max<int16_t>(int16_t(x1 - kPointerHalf), 0);
    pointerMaxX = std::min<int16_t>(int16_t(x2 - kPointerHalf), 311);
}

void SetMouseYBound(int16_t y1, int16_t y2) {
    pointerMinY = std::max<int16_t>(int16_t(y1 - kPointerHalf), 0);
    pointerMaxY = std::min<int16_t>(int16_t(y2 - kPointerHalf), 191);
}

void SetMouseBound(int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
    SetMouseYBound(y1, y2);
    SetMouseXBound(x1, x2);
}

void ShowPointer() {
    if (!PointerShown() || pointerDrawn != -1) return;
    DrawSpriteSaving(pointerX, pointerY, pointerSprite, underPointer);
    RefreshPointer(pointerX, pointerY);
    pointerDrawn = 1;
    TimPointerPause(kPointerPause);
}

void HidePointer() {
    if (!PointerShown() || pointerDrawn == -1) return;
    TimPointerPause(kPointerPause);
    // The pointer leaves the buffer, so that what the program draws meanwhile finds its own
    // pixels; the screen keeps showing it until the next poll draws it again (showing the
    // gap would only make it flicker and wake the window for nothing).
    EraseSprite(underPointer);
    pointerDrawn = -1;
}

void GetMousePress(int16_t button, int16_t& status, int16_t& count, int16_t& x, int16_t& y) {
    if (mouseButtons == -1) {
        count = 0;
        status = 1;
        pointerMoved = 0;
        return;
    }
    ShowPointer();
    int16_t dx = 0, dy = 0;
    uint16_t buttons = 0;
    MouPosition(dx, dy, buttons);
    int16_t px = int16_t(dx - kPointerHalf), py = int16_t(dy - kPointerHalf);
    // Pulled into the range in one step, and the driver told once: stepping towards the
    // range and reading back could go on for ever where the pointer cannot be placed exactly.
    const int16_t cx = px > pointerMaxX ? pointerMaxX : px < pointerMinX ? pointerMinX : px;
    const int16_t cy = py > pointerMaxY ? pointerMaxY : py < pointerMinY ? pointerMinY : py;
    if (cx != px || cy != py) MouSetPosition(int16_t(cx + kPointerHalf), int16_t(cy + kPointerHalf));
    px = cx;
    py = cy;
    if (pointerSprite != -1 && pointerDrawn != -1) {
        EraseSprite(underPointer);
        DrawSpriteSaving(px, py, pointerSprite, underPointer);
        RefreshPointer(px, py);
        RefreshPointer(pointerX, pointerY);
    }
    uint16_t state = 0, n = 0;
    int16_t ix = 0, iy = 0;
    if (buttonReleased == 0) {
        MouReleases(button, state, n, ix, iy);
        if (n > 0)
            buttonReleased = 1;
        else
            MouPresses(button, state, n, ix, iy);  // held down: presses in between do not count
    }
    count = 0;
    if (buttonReleased == 1) {
        MouPresses(button, state, n, ix, iy);
        status = int16_t(state);
        count = int16_t(n);
        if (count > 0) buttonReleased = 0;
    }
    pointerMoved = px != polledX || py != polledY ? 1 : 0;
    polledX = px;
    polledY = py;
    pointerX = px;
    pointerY = py;
    x = int16_t(px + kPointerHalf);
    y = int16_t(py + kPointerHalf);
    HidePointer();
}

int16_t TakeMousePresses() {
    if (mouseButtons == -1) return 0;
    uint16_t state = 0, count = 0;
    int16_t x = 0, y = 0;
    MouPresses(0, state, count, x, y);
    if (count) buttonReleased = 0;
    return int16_t(count);
}
