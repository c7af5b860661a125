#include "shell/shell.h"

#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "play/games_pgn.h"
#include "shell/intro.h"
#include "shell/language_screen.h"
#include "shell/menu.h"
#include "shell/progress_file.h"
#include "texts/texts.h"

int16_t chosenMenuLine = 0;
int16_t lastRunMenuLine = 0;

const std::array<LessonEntry, 24> kLessonByMenuLine{
    // left column
    RunLesson1Chessboard, RunLesson2aPlacement, RunLesson2bKing, RunLesson2cRook, RunLesson2dBishop,
    RunLesson2eQueen, RunLesson2fKnight, RunLesson2gPawn, RunLesson2hReview, RunLesson3aCapturing,
    RunLesson3bEnPassant, RunLesson4aCheck,
    // right column
    RunLesson4bCastling, RunLesson4cCheckmate, RunLesson5Exchanges, RunLesson6Defence, RunLesson7CheckToTheKing,
    RunLesson8Checkmates, RunLesson9Attacks, RunLesson10Draws, RunLesson11Review, RunLesson12BasicMates, nullptr,
    RunLesson13AgainstTheComputer,
};

void ReleaseScreenAndFont() {
    UnloadScreenSet();
    StopGraphics();
    FreeFonts();
}

int16_t ShellExit(int16_t code) {
    if (code == 0) {
        if (!AskAreYouSure(kQuit[currentLanguage])) return 0;
        ProgressAtExit();
        // Quitting from a game leaves it: kept as recorded at its last turn (the engine may be
        // in the middle of a search).
        GameLogKeep(false);
        ShowCredits();
        ReleaseScreenAndFont();
        PlatExit(0);
    }
    ProgressAtExit();
    ReleaseScreenAndFont();
    ExitWithMessage(code);
}

void CloseLessonScreen() {
    FillRect(0, 0, 319, 199, 0);
    FadePaletteOut(0, 255, 20);
    UnloadScreenSet();
}

void PawnMain() {
    if (int16_t r = StartGraphics(); r != 0) ExitProgram(r);
    if (InitFont() == -1) ExitProgram(2);
    StartMouse();
    StartSquareCursor();
    UseLessonPopupColours();
    PlayIntro();
    UseMenuPopupColours();
    currentLanguage = SelectLanguage(keptLanguage);
    keptLanguage = currentLanguage;
    BuildBoardView();
    for (;;) {
        UseMenuPopupColours();
        chosenMenuLine = RunMenu(chosenMenuLine);
        UseLessonPopupColours();
        LiftSquareCursor();
        if (chosenMenuLine >= 0 && chosenMenuLine < 24 && kLessonByMenuLine[size_t(chosenMenuLine)])
            kLessonByMenuLine[size_t(chosenMenuLine)]();
        CloseLessonScreen();
        if (chosenMenuLine != lastRunMenuLine) {
            menuLineMarked[size_t(lastRunMenuLine)] = 0;
            menuLineMarked[size_t(chosenMenuLine)] = 1;
            lastRunMenuLine = chosenMenuLine;
        }
        ProgressLessonEnded();
    }
}
