// The board family's palette: the entries the program uses by number first, then one ramp
// per material.
#include "board_art.h"

namespace board_art {

Palette BoardPalette() {
    Palette p;
    p.Set8(kBlack, 0, 0, 0);
    p.Set8(kPromoPick, 232, 178, 70);     // amber: both piece colours read on it

    // Text inks: each on black, and 103 also on the pop-ups' blue.
    p.Set8(kPressKey, 150, 205, 245);
    p.Set8(kPressKey + 1, 150, 205, 245);
    p.Set8(kPressKey + 2, 90, 125, 150);
    p.Set8(kText, 238, 232, 218);
    p.Set8(kText + 1, 238, 232, 218);
    p.Set8(kText + 2, 140, 136, 126);
    p.Set8(kAccent, 212, 40, 34);         // red: the cross shows on wood and on both piece colours
    p.Set8(kAccent + 1, 255, 214, 84);    // gold headings
    p.Set8(kAccent + 2, 186, 148, 62);
    p.Set8(kPopup, 44, 86, 176);          // royal blue
    p.Set8(kLit, 250, 218, 40);           // yellow: lesson 5 names the colour of a lit square

    p.Ramp(kIvory, kPieceLevels, {150, 124, 94}, {255, 252, 240});
    p.Set8(kIvory + 1, 186, 160, 126);
    p.Set8(kIvory + 2, 212, 192, 160);
    p.Set8(kIvory + 3, 230, 216, 190);
    p.Set8(kIvory + 4, 242, 234, 214);
    p.Set8(kIvory + 5, 250, 245, 230);
    p.Set8(kEbony, 26, 22, 21);
    p.Set8(kEbony + 1, 38, 33, 31);
    p.Set8(kEbony + 2, 52, 46, 43);
    p.Set8(kEbony + 3, 68, 61, 57);
    p.Set8(kEbony + 4, 88, 80, 74);
    p.Set8(kEbony + 5, 116, 106, 98);
    p.Set8(kEbony + 6, 156, 146, 136);
    p.Set8(kPieceLine, 18, 12, 10);

    p.Ramp(kMaple, 5, {214, 176, 126}, {236, 204, 156});
    p.Ramp(kWalnut, 5, {134, 84, 48}, {166, 110, 66});
    p.Set8(kInlay, 96, 60, 34);

    p.Ramp(kFrame, 10, {38, 20, 12}, {150, 92, 52});
    p.Ramp(kGilt, 6, {110, 76, 24}, {255, 230, 140});
    p.Ramp(kCream, 6, {150, 132, 104}, {255, 250, 236});
    p.Ramp(kInk, 3, {22, 16, 14}, {70, 52, 42});
    p.Ramp(kGreen, 4, {20, 96, 36}, {110, 214, 110});
    p.Ramp(kBlue, 4, {20, 52, 130}, {100, 150, 236});
    p.Ramp(kRed, 4, {128, 20, 18}, {240, 96, 74});
    p.Ramp(kArrowInk, 4, {60, 34, 18}, {156, 98, 54});
    p.Ramp(kLesson, 5, {20, 100, 40}, {150, 240, 130});
    p.Set8(kWhite, 255, 255, 255);
    p.Set8(kShadow, 8, 6, 6);
    return p;
}

}  // namespace board_art
