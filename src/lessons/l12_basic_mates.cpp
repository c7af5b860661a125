// Lesson 12, simple checkmates: 12a king and two rooks against king, 12b king and rook
// against king. Each half: a title, the demonstration (repeatable), then the exercise game
// against the engine on the play screen, restarted on request or when it runs long.
#include "lessons/l12_basic_mates.h"

#include "board/board_view.h"
#include "engine/game_driver.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/pointer.h"
#include "panel/panel.h"
#include "play/play_screen.h"
#include "platform/program_exit.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {

constexpr int16_t kEmpty = -1;
constexpr uint8_t kPlayLevel = 1;  // the engine defends at level 1

// A position written as its pieces, for the game driver: board-view codes by square.
template <size_t N>
constexpr std::array<int8_t, 64> BoardFromPieces(const ExercisePiece (&pieces)[N]) {
    std::array<int8_t, 64> b{};
    b.fill(kEmpty);
    for (const ExercisePiece& p : pieces) {
        const int file = (p.square[0] | 0x20) - 'a', rank = p.square[1] - '1';
        b[size_t(rank * 8 + file)] = int8_t(p.piece);
    }
    return b;
}

constexpr ExercisePiece kTwoRooksExercisePieces[] = {{wR, "g1"}, {wR, "h1"}, {wK, "e2"}, {bK, "a5"}};
constexpr ExercisePiece kRookExercisePieces[] = {{wK, "d4"}, {wR, "h4"}, {bK, "a6"}};

constexpr ExercisePiece kTwoRooksDemoPieces[] = {{wK, "c4"}, {wR, "b8"}, {wR, "a7"}, {bK, "f2"}};
constexpr DemoStep kTwoRooksDemoSteps[] = {
    {&kLesson12RookBlocksTheEscape, "b8", "e8"},      {&kLesson12BlackMakesHisMove, "f2", "f3"},
    {&kLesson12CheckKingForcedToTheEdge, "a7", "f7"}, {&kLesson12BlackMakesHisMove, "f3", "g4"},
    {&kLesson12CheckKingForcedToTheEdge, "e8", "g8"}, {&kLesson12BlackHasOnlyTheLastColumn, "g4", "h5"},
};

constexpr ExercisePiece kRookDemoPieces[] = {{wK, "d4"}, {wR, "b8"}, {bK, "f1"}};
constexpr DemoStep kRookDemoSteps[] = {
    {&kLesson12RookBlocksTheEscape, "b8", "e8"},        {&kLesson12BlackMakesHisMove, "f1", "f2"},
    {&kLesson12KingHelpsTheRook, "d4", "d3"},           {&kLesson12BlackMakesHisMove, "f2", "f3"},
    {&kLesson12WhiteKingPreventsEscape, "e8", "f8"},    {&kLesson12CheckKingForcedToTheEdge, "f3", "g2"},
    {&kLesson12KingHelpsTheRook, "d3", "e3"},           {&kLesson12BlackMakesHisMove, "g2", "g3"},
    {&kLesson12RookForcesTheKingToTheEdge, "f8", "g8"}, {&kLesson12BlackHasOnlyTheLastColumn, "g3", "h2"},
    {&kLesson12KingHelpsTheRook, "e3", "f3"},           {&kLesson12BlackKingTriesToEscape, "h2", "h1"},
    {&kLesson12WhiteKingPursuesHim, "f3", "f2"},        {&kLesson12BlackMakesHisMove, "h1", "h2"},
};

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// The text from line 1 and the screen refreshed.
void Say(const LangText& t) {
    WriteWrappedTextNoRefresh(1, InLanguage(t));
    Refresh();
}

void PresentMate(const MateDemo& demo) {
    ClearBoardNoRefresh();
    ClearPanelNoRefresh();
    Say(*demo.title);
    if (WaitEndsDemonstration()) return;
    ClearPanelNoRefresh();
    DrawExercisePieces(demo.pieces);
    Say(kLesson12ForceTheKingToTheEdge);
    if (WaitEndsDemonstration()) return;
    for (const DemoStep& s : demo.steps) {
        ClearPanelAndWrite(*s.text);
        Slide(s.from, s.to);
        if (WaitEndsDemonstration()) return;
    }
    ClearPanelAndWrite(kLesson12StrategyCompleted);
    Slide(demo.mateFrom, demo.mateTo);
    WaitBlinkingPressAnyKey();
}

// The half's title: the lesson's name on line 1 and the heading from line 3, in colour 1.
void Title(const LangText& name) {
    SetTextColourNumber(1, 1, 0);
    WriteWrappedTextNoRefresh(1, InLanguage(name));
    WriteWrappedTextNoRefresh(3, InLanguage(kLesson12Title));
    SetTextColourNumber(1, 0, 0);
    Refresh();
}

// The wait on the title and the demonstration until the user goes on (the right arrow on
// the title skips it). False when the user asked for the menu.
bool Demonstrations(void (*present)()) {
    if (WaitBlinkingPressAnyKey() == in::kRight) return !CheckMenuRequest();
    for (;;) {
        if (CheckMenuRequest()) return false;
        present();
        if (CheckMenuRequest()) return false;
        ClearBoard();
        if (AskRepeatOrContinue() == in::kRight) return !CheckMenuRequest();
    }
}

constexpr ExerciseRules kRestartRules{AskLesson12Restart, Lesson12RestartDue};

// One exercise game, begun again from its position while the user asks for a restart.
int16_t PlayExercise(const MateExercise& ex) {
    ClearBoardNoRefresh();
    ClearPanelNoRefresh();
    Say(kLesson12TryTheStrategy);
    WaitBlinkingPressAnyKey();
    if (CheckMenuRequest()) return in::kMenu;
    ExerciseResult result{};
    do {
        restartQuestionPly = ex.maxPly;
        // White to move, the user's; every game starts unturned (lesson 13 may have left the
        // board turned, and F2 is off here).
        result = PlayExerciseGame({.level = kPlayLevel,
                                   .sideToMove = white,
                                   .boardSide = BoardSide::White,
                                   .position = ex.board,
                                   .switches = kMateExerciseInput,
                                   .reportLines = kMateExerciseOutput,
                                   .exerciseGame = true},
                                  kRestartRules);
    } while (result.end == ExerciseEnd::Restart);
    if (result.end == ExerciseEnd::Skipped) return in::kRight;
    return CheckMenuRequest() ? in::kMenu : result.endCause;
}
}  // namespace

const MateDemo kTwoRooksMateDemo{&kLesson12KingAndTwoRooksAgainstKing, kTwoRooksDemoPieces, kTwoRooksDemoSteps,
                                 "f7", "h7"};
const MateDemo kRookMateDemo{&kLesson12KingAndRookAgainstKing, kRookDemoPieces, kRookDemoSteps, "g8", "h8"};
const MateExercise kTwoRooksMateExercise{BoardFromPieces(kTwoRooksExercisePieces), 16};
const MateExercise kRookMateExercise{BoardFromPieces(kRookExercisePieces), 36};
const PlaySwitches kMateExerciseInput{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const PlayReportLines kMateExerciseOutput{0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0};

void PresentTwoRooksMate() { PresentMate(kTwoRooksMateDemo); }
void PresentRookMate() { PresentMate(kRookMateDemo); }
int16_t PlayTwoRooksMateExercise() { return PlayExercise(kTwoRooksMateExercise); }
int16_t PlayRookMateExercise() { return PlayExercise(kRookMateExercise); }

int16_t restartQuestionPly = 16;

bool Lesson12RestartDue(int16_t plies) {
    if (restartQuestionPly >= plies) return false;
    restartQuestionPly = int16_t(restartQuestionPly * 2);
    return true;
}

int16_t AskLesson12Restart() {
    SavePanelArea();
    ClearPanel();
    WriteWrappedText(1, InLanguage(kLesson12StartFromTheOriginalPosition));
    const int16_t answer = AskYesNo();
    RestorePanelArea();
    return answer;
}

void RunLesson12BasicMates() {
    OpenBoardScreen(kLesson12aLabel, kLesson12Title, 1);
    if (!Demonstrations(PresentTwoRooksMate)) return;
    PlayTwoRooksMateExercise();
    if (CheckMenuRequest()) return;
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    Title(kLesson12bLabel);
    if (!Demonstrations(PresentRookMate)) return;
    PlayRookMateExercise();
}
