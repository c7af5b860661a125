/*
 * Resets the mouse driver and counts left-button presses; while MousePresent is -1, MousePress
 * returns 0 without asking the driver.
 */
#include "input/mymouse.h"

#include "platform/mouse.h"

int16_t MousePresent = -1;
int16_t MSi = -1;

int16_t StartMouse() {
    int16_t buttons = 0;
    MSi = -1;
    MousePresent = MouReset(buttons) ? buttons : -1;
    return MousePresent;
}

uint8_t Release = 1;

int16_t MousePress() {
    if (MousePresent == -1) return 0;
    uint16_t state, count;
    int16_t x, y;
    MouPresses(0, state, count, x, y);
    if (count) Release = 0;
    return int16_t(count);
}
