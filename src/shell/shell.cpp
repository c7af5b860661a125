#include <cstdio>
#include <cstring>

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "play/games_pgn.h"
#include "platform/platform.h"
#include "shell/intro.h"
#include "texts/language.h"
#include "shell/menu.h"
#include "shell/progress.h"
#include "texts/texts.h"
#include "shell/shell.h"
#include "font/font.h"

int16_t Lang = 1;
int16_t NLess = 0;
int16_t LastRun = 0;
char SprName[26] = "";
int16_t OldMsi = -1;

const std::array<LessonEntry, 24> LessonTable{
    Less1, Less2_a, L2King, L2Rook, L2Bishop, L2Queen, L2Knight, L2Pawn, L2fin, L3a, L3b, L4a,
    L4b,   L4c,     L5,     L6,     L7,       L8,      L9,       L10,   L11,    L12, nullptr, L13a,
};

std::string ExitMessage(int16_t code) {
    char line[64];
    if (code == -1 || code == 1)
        std::snprintf(line, sizeof line, "\n\tInsufficient Memory %d", code);
    else if (code == -2 || code == 2)
        std::snprintf(line, sizeof line, "\n\tFile not found %d", code);
    else if (code == -3 || code == 3)
        std::snprintf(line, sizeof line, "\n\tRead Error - Code %d", code);
    else
        std::snprintf(line, sizeof line, "\n  Error %d", code);
    return line;
}

void _myexit() {
    NUMyLoadGraph();
    NOffGraph();
    donetext();
}

int16_t myexit(int16_t code) {
    if (code == 0) {
        if (!MySure(t0000end[Lang])) return 0;
        ProgressAtExit();
        // Quitting from a game leaves it: kept as recorded at its last turn (the engine may be
        // in the middle of a search).
        GameLogKeep(false);
        Credits();
        _myexit();
        PlatExit(0);
    }
    ProgressAtExit();
    _myexit();
    std::printf("%s\n", ExitMessage(code).c_str());
    PlatExit(code);
}

void ExitLess() {
    NFillWind(0, 0, 319, 199, 0);
    NFadePaletteOut(0, 255, 20);
    NUMyLoadGraph();
}

int16_t MyLoadGraph(const std::string& name) {
    std::snprintf(SprName, sizeof SprName, "%s", name.c_str());
    OldMsi = MSi;
    return NLoadGraph(name);
}

void NUMyLoadGraph() { NUnLoadGraph(); }

int16_t MyReload() {
    NUnLoadGraph();
    MSi = OldMsi;
    return NLoadGraph(SprName);
}

void PawnMain() {
    if (int16_t r = NInitGraph(); r != 0) myexit(r);
    if (InitTextVga() == -1) myexit(2);
    StartMouse();
    if (MousePresent == -1) {
        Sq_Hot = 0;
        OldSq_Hot = 0;
    }
    prcolare = 102;
    prcolbke = 105;
    Intro();
    prcolare = 172;
    prcolbke = 204;
    Lang = SelectLang(LangKept);
    LangKept = Lang;
    InitDrawBoard();
    for (;;) {
        prcolare = 172;
        prcolbke = 204;
        NLess = menu(NLess);
        prcolare = 102;
        prcolbke = 105;
        if (NLess >= 0 && NLess < 24 && LessonTable[size_t(NLess)]) LessonTable[size_t(NLess)]();
        ExitLess();
        if (NLess != LastRun) {
            LessSelected[size_t(LastRun)] = 0;
            LessSelected[size_t(NLess)] = 1;
            LastRun = NLess;
        }
        ProgressLessonEnded();
    }
}
