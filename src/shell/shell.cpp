#include <cstdio>
#include <cstring>

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "play/games_pgn.h"
#include "platform/platform.h"
#include "shell/intro.h"
#include "texts/language.h"
#include "shell/menu.h"
#include "shell/progress_file.h"
#include "texts/texts.h"
#include "shell/shell.h"
#include "font/font.h"

int16_t currentLanguage = 1;
int16_t chosenMenuLine = 0;
int16_t lastRunMenuLine = 0;
char lastScreenSetName[26] = "";
int16_t lastScreenSetPointerSprite = -1;

const std::array<LessonEntry, 24> kLessonByMenuLine{
    RunLesson1Chessboard, RunLesson2aPlacement, RunLesson2bKing, RunLesson2cRook, RunLesson2dBishop, RunLesson2eQueen, RunLesson2fKnight, RunLesson2gPawn, RunLesson2hReview, RunLesson3aCapturing, RunLesson3bEnPassant, RunLesson4aCheck,
    RunLesson4bCastling,   RunLesson4cCheckmate,     RunLesson5Exchanges,     RunLesson6Defence,     RunLesson7CheckToTheKing,       RunLesson8Checkmates,      RunLesson9Attacks,       RunLesson10Draws,   RunLesson11Review,    RunLesson12BasicMates, nullptr, RunLesson13AgainstTheComputer,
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

void ReleaseScreenAndFont() {
    UnloadScreenSet();
    StopGraphics();
    FreeFonts();
}

int16_t ExitProgram(int16_t code) {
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
    std::printf("%s\n", ExitMessage(code).c_str());
    PlatExit(code);
}

void CloseLessonScreen() {
    FillRect(0, 0, 319, 199, 0);
    FadePaletteOut(0, 255, 20);
    UnloadScreenSet();
}

int16_t LoadScreenSet(const std::string& name) {
    std::snprintf(lastScreenSetName, sizeof lastScreenSetName, "%s", name.c_str());
    lastScreenSetPointerSprite = pointerSprite;
    return LoadSpriteSet(name);
}

void UnloadScreenSet() { UnloadSpriteSet(); }

int16_t ReloadLastScreenSet() {
    UnloadSpriteSet();
    pointerSprite = lastScreenSetPointerSprite;
    return LoadSpriteSet(lastScreenSetName);
}

void PawnMain() {
    if (int16_t r = StartGraphics(); r != 0) ExitProgram(r);
    if (InitFont() == -1) ExitProgram(2);
    StartMouse();
    if (mouseButtons == -1) {
        cursorSquare = 0;
        hotFrameSquare = 0;
    }
    popupFrameColour = 102;
    popupInsideColour = 105;
    PlayIntro();
    popupFrameColour = 172;
    popupInsideColour = 204;
    currentLanguage = SelectLanguage(keptLanguage);
    keptLanguage = currentLanguage;
    BuildBoardView();
    for (;;) {
        popupFrameColour = 172;
        popupInsideColour = 204;
        chosenMenuLine = RunMenu(chosenMenuLine);
        popupFrameColour = 102;
        popupInsideColour = 105;
        if (chosenMenuLine >= 0 && chosenMenuLine < 24 && kLessonByMenuLine[size_t(chosenMenuLine)]) kLessonByMenuLine[size_t(chosenMenuLine)]();
        CloseLessonScreen();
        if (chosenMenuLine != lastRunMenuLine) {
            menuLineMarked[size_t(lastRunMenuLine)] = 0;
            menuLineMarked[size_t(chosenMenuLine)] = 1;
            lastRunMenuLine = chosenMenuLine;
        }
        ProgressLessonEnded();
    }
}
