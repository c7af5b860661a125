#include "input/input.h"

#include "input/mymouse.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "shell/shell.h"

int16_t Sq_Hot = 70, OldSq_Hot = 70;
uint8_t MenuReq = 0;

int16_t getKey(uint8_t wait) {
    MenuReq = 0;
    if (!wait && !KbdHit()) return 0;
    while (!KbdHit()) PlatIdle();
    uint8_t c = KbdGet();
    int16_t code = c == 0 ? int16_t(KbdGet() << 8) : int16_t(int8_t(c));
    if (code == 0x4F00) {
        if (KbdHit()) KbdGet();
        myexit(0);
    }
    if (code == 0x3200) MenuReq = 1;
    return code;
}

int16_t KeyPress() {
    if (MousePress()) return 1;
    return getKey(0) ? 1 : 0;
}
