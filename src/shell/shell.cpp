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
#include "platform/timer.h"
#include "play/play_screen.h"
#include "shell/intro.h"
#include "shell/language_screen.h"
#include "shell/lesson_record.h"
#include "shell/menu.h"
#include "shell/profile_screen.h"
#include "shell/profiles.h"
#include "shell/progress_file.h"
#include "shell/report_card.h"
#include "texts/texts.h"

int16_t chosenMenuLine = 0;
int16_t lastRunMenuLine = 0;
std::string currentChild;

namespace {
std::string playerOption;
bool freshRun = false, mutedRun = false;

// The child's files become this run's: their progress (with their language and sound), their
// games, their name on the play screen.
void OpenChildsProgress(const Profile& child) {
    if (!child.name.empty()) MakeProfileFolder(child);
    currentChild = child.name;
    playerName = child.name;
    GameLogSetFile(child.games);
    ProgressOpen(child.progress, freshRun);
    ProgressStartSound(mutedRun);
}

// Who learns in this run: the child named on the command line, else the only one known. When
// several are known and none is named, false: the screen after the intro asks.
bool ChildKnownAtStart(const std::vector<Profile>& known, Profile& child) {
    child = ProfileOf(playerOption);
    if (!playerOption.empty() || known.size() <= 1) {
        if (playerOption.empty() && known.size() == 1) child = known[0];
        return true;
    }
    return false;
}

bool AnyLessonBegun() {
    for (const LessonRecord& r : lessonRecords)
        if (r.state != LessonState::NotStarted) return true;
    return false;
}
}  // namespace

void ShellSetUp(const std::string& progressPath, const std::string& gamesPath, const std::string& player, bool fresh,
                bool muted) {
    ProfilesSetUp(progressPath, gamesPath);
    playerOption = player;
    freshRun = fresh;
    mutedRun = muted;
}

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
    // With one child (or one named), their progress and sound choice hold from the intro on;
    // with several, the intro plays first and then asks who is learning, in the language of
    // the child who learned last.
    const std::vector<Profile> known = ListProfiles();
    Profile child;
    const bool childKnown = ChildKnownAtStart(known, child);
    if (childKnown) OpenChildsProgress(child);
    PlayIntro();
    if (!childKnown) {
        const int16_t lang = LanguageOfLastProfile(known);
        currentLanguage = lang >= 0 ? lang : 1;
        UseMenuPopupColours();
        OpenChildsProgress(ProfileOf(ChooseProfile(known)));
    }
    UseMenuPopupColours();
    currentLanguage = SelectLanguage(keptLanguage);
    keptLanguage = currentLanguage;
    if (progressLoaded && AnyLessonBegun())
        menuGreeting = FillIn(kWelcomeBack[size_t(currentLanguage)], LessonNumberText(chosenMenuLine));
    BuildBoardView();
    for (;;) {
        UseMenuPopupColours();
        const int16_t line = RunMenu(chosenMenuLine);
        if (line == kReportCardLine) {
            RunReportCard(currentChild);
            continue;
        }
        chosenMenuLine = line;
        UseLessonPopupColours();
        LiftSquareCursor();
        visitSeriesEnding = {};
        lessonTakenUp = ProgressLessonBegun(LessonKey(chosenMenuLine));
        if (MenuLineChoosable(chosenMenuLine)) LessonAt(chosenMenuLine)->run();
        RecordLessonVisit(chosenMenuLine, menuRequested != 0, visitSeriesEnding, TimToday());
        CloseLessonScreen();
        if (chosenMenuLine != lastRunMenuLine) {
            menuLineMarked[size_t(lastRunMenuLine)] = 0;
            menuLineMarked[size_t(chosenMenuLine)] = 1;
            lastRunMenuLine = chosenMenuLine;
        }
        ProgressLessonEnded();
    }
}
