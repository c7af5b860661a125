#include "shell/menu.h"

#include "graphics/graph.h"
#include "graphics/graphc.h"
#include "input/input.h"
#include "input/mymouse.h"
#include "shell/shell.h"
#include "textvga/textgrah.h"

std::array<uint8_t, 24> LessSelected{};

// A first screen until the lesson menu arrives: the menu picture and a title.
int16_t menu(int16_t line) {
    MSi = 2;
    if (int16_t r = MyLoadGraph(".\\spr\\_menu.spr"); r != 0) myexit(r);
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    textcolorvga(1, 240, 0);
    _textvga(1, 120, 150, "Pawn School");
    settextcolorvga(1, 0, 0);
    NRefreshScreen();
    NFadePaletteIn(0, 255, 20);
    for (;;) getKey(1);
    return line;
}
