#include "input/mouse.h"

#include <algorithm>

#include "graphics/screen.h"
#include "platform/mouse.h"
#include "platform/timer.h"
#include "platform/video.h"

int16_t MousePresent = -1;
int16_t MSi = -1;
int16_t MAct = -1;
int16_t MxL = 100, MyL = 50;
int16_t xLb = 0, xRb = 311;
int16_t yTb = 0, yBb = 191;
SpriteSave MBuff;
uint8_t Release = 1;
uint8_t MMoved = 0;

namespace {
constexpr int16_t kHalf = 4;  // the pointer's middle, from its corner
constexpr uint32_t kPointerPause = 20;

// Where the last poll found the pointer's corner (the pointer drawn between polls moves MxL).
int16_t polledX = 100, polledY = 50;

bool Drawn() { return MousePresent != -1 && MSi != -1; }

void RefreshPointer(int16_t x, int16_t y) { NRefreshWind(x, y, int16_t(x + 8), int16_t(y + 8)); }
}  // namespace

int16_t StartMouse() {
    MxL = polledX = 100;
    MyL = polledY = 50;
    MAct = -1;
    int16_t buttons = 0;
    const bool present = MouReset(buttons);
    Release = 1;  // the reset forgot every press and release
    MSi = -1;
    // The old drivers said 0xFFFF for two buttons.
    MousePresent = !present ? -1 : buttons == -1 ? 2 : buttons;
    SetMouseBound(0, 319, 0, 199);
    SetMousePos(100, 50);
    return MousePresent;
}

void SetMousePos(int16_t x, int16_t y) {
    if (MousePresent == -1) return;
    MouSetPosition(int16_t(x + kHalf), int16_t(y + kHalf));
}

void SetMouseXBound(int16_t x1, int16_t x2) {
    xLb = std::max<int16_t>(int16_t(x1 - kHalf), 0);
    xRb = std::min<int16_t>(int16_t(x2 - kHalf), 311);
}

void SetMouseYBound(int16_t y1, int16_t y2) {
    yTb = std::max<int16_t>(int16_t(y1 - kHalf), 0);
    yBb = std::min<int16_t>(int16_t(y2 - kHalf), 191);
}

void SetMouseBound(int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
    SetMouseYBound(y1, y2);
    SetMouseXBound(x1, x2);
}

void ActMs() {
    if (!Drawn() || MAct != -1) return;
    NPlotSprite(MxL, MyL, MSi, MBuff);
    RefreshPointer(MxL, MyL);
    MAct = 1;
    TimPointerPause(kPointerPause);
}

void StopMs() {
    if (!Drawn() || MAct == -1) return;
    TimPointerPause(kPointerPause);
    // The pointer leaves the buffer, so that what the program draws meanwhile finds its own
    // pixels; the screen keeps showing it until the next poll draws it again (showing the
    // gap would only make it flicker and wake the window for nothing).
    NClrSprite(MBuff);
    MAct = -1;
}

void GetMousePress(int16_t button, int16_t& status, int16_t& count, int16_t& x, int16_t& y) {
    if (MousePresent == -1) {
        count = 0;
        status = 1;
        MMoved = 0;
        return;
    }
    ActMs();
    int16_t dx = 0, dy = 0;
    uint16_t buttons = 0;
    MouPosition(dx, dy, buttons);
    int16_t px = int16_t(dx - kHalf), py = int16_t(dy - kHalf);
    // Pulled into the range in one step, and the driver told once: stepping towards the
    // range and reading back could go on for ever where the pointer cannot be placed exactly.
    const int16_t cx = px > xRb ? xRb : px < xLb ? xLb : px;
    const int16_t cy = py > yBb ? yBb : py < yTb ? yTb : py;
    if (cx != px || cy != py) MouSetPosition(int16_t(cx + kHalf), int16_t(cy + kHalf));
    px = cx;
    py = cy;
    if (MSi != -1 && MAct != -1) {
        NClrSprite(MBuff);
        NPlotSprite(px, py, MSi, MBuff);
        RefreshPointer(px, py);
        RefreshPointer(MxL, MyL);
    }
    uint16_t state = 0, n = 0;
    int16_t ix = 0, iy = 0;
    if (Release == 0) {
        MouReleases(button, state, n, ix, iy);
        if (n > 0)
            Release = 1;
        else
            MouPresses(button, state, n, ix, iy);  // held down: presses in between do not count
    }
    count = 0;
    if (Release == 1) {
        MouPresses(button, state, n, ix, iy);
        status = int16_t(state);
        count = int16_t(n);
        if (count > 0) Release = 0;
    }
    MMoved = px != polledX || py != polledY ? 1 : 0;
    polledX = px;
    polledY = py;
    MxL = px;
    MyL = py;
    x = int16_t(px + kHalf);
    y = int16_t(py + kHalf);
    StopMs();
}

int16_t MousePress() {
    if (MousePresent == -1) return 0;
    uint16_t state = 0, count = 0;
    int16_t x = 0, y = 0;
    MouPresses(0, state, count, x, y);
    if (count) Release = 0;
    return int16_t(count);
}
