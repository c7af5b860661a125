// Lesson 13, against the computer: whole games with the engine on the play screen. The game
// lives in the engine between visits: leaving with the menu request and coming back goes on
// with it; a game ends for good only when the user starts a new one.
#include <algorithm>
#include <array>

#include "board/board_view.h"
#include "engine/game_driver.h"
#include "engine/opening_book.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/files.h"
#include "play/games_pgn.h"
#include "play/play_screen.h"
#include "shell/shell.h"

namespace {
// The position of a new game, by view squares a1..h8 in board-view codes.
std::array<int8_t, 64> StartPosition() {
    std::array<int8_t, 64> b{};
    std::transform(InitPos.begin(), InitPos.end(), b.begin(), [](int16_t c) { return int8_t(c); });
    return b;
}

std::array<int8_t, 64> L13Board = StartPosition();
constexpr PlayInput L13TabInput{};  // every command allowed
PlayOutput L13TabOutput{};
}  // namespace

void L13a() {
    PlayRefresh = 1;
    MSi = 20;
    if (const int16_t r = MyLoadGraph(".\\spr\\_board.spr"); r != 0) myexit(r);
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    _ClearTable();
    NRaster();
    NRefreshScreen();
    L13TabOutput = {1, 2, 3, 0, 0, 5, 6, 7, 8, 10, 13};
    libraryname = FilDataPath("OPENING.LIB");
    GameLogEnable(true);
    for (;;) {
        StopPressed = 0;
        MainPlay(DefLevel, 0, 1, L13Board, NewGame, L13TabInput, L13TabOutput, 0);
        if (MenuR()) break;
        NewGame = 1;
        L13Board = StartPosition();
    }
    GameLogKeep();  // the game is left: kept as it stands, and written again if it goes on
    GameLogEnable(false);
    NewGame = 0;
    ShownTurned = 0;
}
