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
#include "input/pointer.h"
#include "play/lesson13.h"
#include "panel/panel.h"
#include "platform/data_files.h"
#include "platform/sound.h"
#include "play/games_pgn.h"
#include "play/play_screen.h"
#include "platform/program_exit.h"

namespace {
// The position of a new game, by view squares a1..h8 in board-view codes.
std::array<int8_t, 64> InitialViewPosition() {
    std::array<int8_t, 64> b{};
    std::transform(kStartPosition.begin(), kStartPosition.end(), b.begin(), [](int16_t c) { return int8_t(c); });
    return b;
}

std::array<int8_t, 64> lesson13Board = InitialViewPosition();
constexpr PlayReportLines kLesson13ReportLines{1, 2, 3, 0, 0, 5, 6, 7, 8, 10, 13};
}  // namespace

void RunLesson13AgainstTheComputer() {
    fadeInOnNextTurn = 1;
    pointerSprite = 20;
    if (const int16_t r = LoadScreenSet(".\\spr\\_board.spr"); r != 0) ExitProgram(r);
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    ClearPanelNoRefresh();
    WaitRetrace();
    RefreshScreen();
    libraryPath = FilDataPath("OPENING.LIB");
    GameLogEnable(true);
    for (;;) {
        spaceBarPressed = 0;
        if (newGameRequested) SndPlay(Sound::gameStart);
        // Every command allowed; the board as the last game left it.
        RunGame(PlayScreen(), {.newGame = newGameRequested != 0,
                               .level = defaultLevel,
                               .position = lesson13Board,
                               .reportLines = kLesson13ReportLines});
        if (CheckMenuRequest()) break;
        newGameRequested = 1;
        lesson13Board = InitialViewPosition();
    }
    GameLogKeep();  // the game is left: kept as it stands, and written again if it goes on
    GameLogEnable(false);
    newGameRequested = 0;
    boardShownTurned = 0;
}
