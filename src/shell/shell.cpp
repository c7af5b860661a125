#include "shell/shell.h"

#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/registry.h"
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
        if (MenuLineChoosable(chosenMenuLine)) LessonAt(chosenMenuLine)->run();
        CloseLessonScreen();
        if (chosenMenuLine != lastRunMenuLine) {
            menuLineMarked[size_t(lastRunMenuLine)] = 0;
            menuLineMarked[size_t(chosenMenuLine)] = 1;
            lastRunMenuLine = chosenMenuLine;
        }
        ProgressLessonEnded();
    }
}
