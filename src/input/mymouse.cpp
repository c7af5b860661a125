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
