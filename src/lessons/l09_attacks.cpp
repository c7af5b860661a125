// Lesson 9, attacks: a piece attacked twice and defended once is won by taking it, letting
// the defender take back and taking again. Two examples that can be watched again, then
// eight scored exercises in which the user makes both captures.
#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/l09_attacks.h"
#include "lessons/framework/series.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
// Each position in drawing order. The attacker named first is the one the answer display
// plays; with a candidate count of 1 only it may capture first, because taking first with
// the other one loses more than it wins (or is illegal).
constexpr ExercisePiece kExercise1Pieces[] = {{wR, "d1"}, {wK, "f3"}, {wN, "c4"}, {bB, "d6"}, {bR, "h6"}, {bK, "f7"}};
constexpr ExercisePiece kExercise2Pieces[] = {{wK, "g2"}, {wB, "g3"}, {wP, "b3"}, {wP, "a4"}, {wN, "b5"},
                                {bP, "b6"}, {bP, "e6"}, {bN, "c7"}, {bK, "f7"}, {bN, "e8"}};
constexpr ExercisePiece kExercise3Pieces[] = {{wR, "f1"}, {wK, "g1"}, {wP, "g2"}, {wP, "h3"}, {wQ, "a4"}, {wP, "e4"},
                                {wN, "f4"}, {bQ, "h4"}, {bP, "g6"}, {bP, "h7"}, {bK, "g8"}, {bR, "f8"}};
constexpr ExercisePiece kExercise4Pieces[] = {{wR, "d1"}, {wK, "b2"}, {wP, "f2"}, {bN, "g2"}, {wB, "b3"},
                                {wP, "b4"}, {wP, "d4"}, {bP, "e5"}, {bB, "a6"}, {bP, "f6"},
                                {bP, "g6"}, {bK, "b7"}, {bQ, "d8"}};
constexpr ExercisePiece kExercise5Pieces[] = {{wK, "c1"}, {wQ, "d1"}, {wR, "f1"}, {wP, "b2"}, {wP, "c2"}, {wR, "f2"},
                                {wP, "a3"}, {wN, "c3"}, {wP, "g3"}, {wP, "h4"}, {bP, "d5"}, {bQ, "b6"},
                                {bN, "f6"}, {bB, "e7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
constexpr ExercisePiece kExercise6Pieces[] = {{wR, "f1"}, {wK, "g1"}, {wP, "a2"}, {wB, "b2"}, {wP, "c2"}, {wP, "g2"},
                                {wP, "h2"}, {wP, "b3"}, {wN, "e3"}, {wB, "a5"}, {bP, "c5"}, {wP, "d5"},
                                {bP, "d6"}, {bN, "f6"}, {bP, "a7"}, {bN, "c7"}, {bP, "f7"}, {bP, "g7"},
                                {bP, "h7"}, {bR, "c8"}, {bK, "g8"}};
constexpr ExercisePiece kExercise7Pieces[] = {{wR, "h1"}, {wP, "a2"}, {wP, "b3"}, {wP, "c3"}, {wP, "g3"}, {wR, "h3"},
                                {wP, "d4"}, {wN, "e4"}, {wK, "f4"}, {bP, "c5"}, {bP, "b7"}, {bN, "c6"},
                                {bP, "f6"}, {bP, "a7"}, {bK, "f7"}, {bR, "g7"}, {bR, "g8"}};
// The white pawn stands on h5: on h6 it would give check to the king on g7 with White to
// move.
constexpr ExercisePiece kExercise8Pieces[] = {{wR, "a1"}, {wB, "b2"}, {wR, "e2"}, {wK, "f2"}, {wP, "b3"},
                                {bR, "e3"}, {wP, "c4"}, {wP, "h5"}, {bN, "b6"}, {bP, "f6"},
                                {bP, "g6"}, {bB, "b7"}, {bK, "g7"}, {bR, "e8"}, {bP, "c7"}};

constexpr RecaptureExercise kExercise1{kExercise1Pieces, 2, "d6", {"c4", "d1"}, "h6"};
constexpr RecaptureExercise kExercise2{kExercise2Pieces, 2, "c7", {"g3", "b5"}, "e8"};
constexpr RecaptureExercise kExercise3{kExercise3Pieces, 1, "f4", {"f8", "h4"}, "f1"};
constexpr RecaptureExercise kExercise4{kExercise4Pieces, 1, "d4", {"e5", "d8"}, "d1"};
constexpr RecaptureExercise kExercise5{kExercise5Pieces, 1, "d5", {"c3", "d1"}, "f6"};
constexpr RecaptureExercise kExercise6{kExercise6Pieces, 1, "f6", {"b2", "f1"}, "g7"};
// Only the pawn may take first: the knight would be lost for two pawns.
constexpr RecaptureExercise kExercise7{kExercise7Pieces, 1, "d4", {"c5", "c6"}, "c3"};
constexpr RecaptureExercise kExercise8{kExercise8Pieces, 1, "e3", {"e2", "f2"}, "e8"};

void SlideStraight(const char* from, const char* to) { MovePieceSlowly(NameToSquare(from), NameToSquare(to)); }

constexpr ExercisePiece kTwoRooks[] = {{wR, "d1"}, {wP, "a2"}, {wK, "b2"}, {wP, "b3"}, {wR, "a5"},
                                 {bN, "d5"}, {bP, "h4"}, {bP, "g5"}, {bK, "g6"}, {bR, "d8"}};
constexpr ExercisePiece kBishopAndQueen[] = {{wR, "b1"}, {wB, "b3"}, {wK, "f2"}, {bB, "d5"}, {bQ, "b7"}, {bK, "c7"}};

// A new position under its text; false when the demonstration is to end.
bool ShowPosition(const LangText& text, std::span<const ExercisePiece> pieces) {
    ClearBoardNoRefresh();
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(text));
    DrawExercisePieces(pieces);
    Refresh();
    return !WaitEndsDemonstration();
}

bool ShowPanelText(const LangText& text) {
    ClearPanelAndWrite(text);
    return !WaitEndsDemonstration();
}

bool Capture(const char* from, const char* to) {
    SlideStraight(from, to);
    return !WaitEndsDemonstration();
}

const RecaptureExercise& RecaptureOf(const SeriesEntry& e) { return *e.recapture; }

// The counter, the score and whose move it is over the board cleared for exercise k.
void Heading(std::span<SeriesEntry> series, int16_t k, const LangText& title, Score& score) {
    ClearBoardNoRefresh();
    WriteExerciseCounterNoRefresh(int16_t(k + 1), int16_t(series.size()));
    UpdatePercentage(score);
    WriteScoreNoRefresh(series[size_t(k)].value, score.total, score.percentage);
    SetTextColourNumber(1, 1, 0);
    WriteWrappedTextNoRefresh(1, InLanguage(title));
    SetTextColourNumber(1, 0, 0);
}

// The help text over the position drawn afresh, until a key; returns the wait's code.
int16_t ShowHelp(const SeriesEntry& e, const LangText& help) {
    ClearBoardNoRefresh();
    DrawExercisePieces(RecaptureOf(e).pieces);
    Refresh();
    return ShowHelpText(nullptr, help);
}

}  // namespace

const std::array<const LangText*, 8> kLesson9Titles{&kExerciseWhiteMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves,
                                                    &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseWhiteMoves,
                                                    &kExerciseBlackMoves, &kExerciseWhiteMoves};
const std::array<const LangText*, 8> kLesson9Helps{
    &kLesson9HelpBishopD6UnderAttack,    &kLesson9HelpKnightC7UnderAttack, &kLesson9HelpKnightF4UnderAttack,
    &kLesson9HelpPawnD4UnderAttack,      &kLesson9HelpPawnD5UnderAttack,   &kLesson9HelpKnightF6UnderAttack,
    &kLesson9HelpPawnD4UnderAttackAgain, &kLesson9HelpRookE3UnderAttack};
Lesson9State lesson9{
    .series = {{{nullptr, &kExercise1}, {nullptr, &kExercise2}, {nullptr, &kExercise3}, {nullptr, &kExercise4},
                {nullptr, &kExercise5}, {nullptr, &kExercise6}, {nullptr, &kExercise7}, {nullptr, &kExercise8}}},
};

void ResetLesson9() { ResetSeries(lesson9.series, lesson9.score); }

int16_t NextOpenLesson9Exercise(std::span<const SeriesEntry> series, int16_t start) {
    return NextOpenExercise(series, start);
}

void PresentLesson9() {
    if (!ShowPosition(kLesson9TwoRooksAttackTheKnight, kTwoRooks)) return;
    if (!ShowPanelText(kLesson9KnightDefendedByTheRook) || !ShowPanelText(kLesson9DoesItPayToTakeTheKnight) ||
        !ShowPanelText(kLesson9YesWeGainAPiece))
        return;
    if (!Capture("d1", "d5") || !Capture("d8", "d5") || !Capture("a5", "d5")) return;

    if (!ShowPosition(kLesson9BishopAttackedTwiceDefendedOnce, kBishopAndQueen)) return;
    if (!ShowPanelText(kLesson9ItPaysToCapture)) return;
    if (!Capture("d5", "b3") || !Capture("b1", "b3")) return;
    SlideStraight("b7", "b3");
    WaitBlinkingPressAnyKey();
}

int16_t RunRecaptureSeries(std::span<SeriesEntry> series, Score& score, std::span<const LangText* const> helps,
                           std::span<const LangText* const> titles) {
    // The prompt stays on lines 2 and on for the whole series.
    WriteWrappedTextNoRefresh(2, InLanguage(kLesson9TakeThePieceAttackedTwice));
    return RunSeries({series, &score},
                     {.heading = [&](int16_t i) { Heading(series, i, *titles[size_t(i)], score); },
                      .attempt = [](int16_t, SeriesEntry& e) { return AttemptRecaptureExercise(e); },
                      .afterRight = [](int16_t) { return !CheckMenuRequest(); },
                      .help = [&](int16_t i, SeriesEntry& e) { return ShowHelp(e, *helps[size_t(i)]); },
                      .answer = [](int16_t, SeriesEntry& e) { return ShowRecaptureAnswer(e); }});
}

void RunLesson9Attacks() {
    if (!OpenWithDemonstration(kLesson9Label, kLesson9Title, false, PresentLesson9)) return;
    // The heading comes after the look for a series left finished, which goes straight to its
    // final score.
    RunFinalSeries(lesson9.series, nullptr,
                   [] {
                       ShowExercisesHeading(kLesson9Label);
                       if (CheckMenuRequest()) return;
                       ClearPanelNoRefresh();
                       RunRecaptureSeries(lesson9.series, lesson9.score, kLesson9Helps, kLesson9Titles);
                   },
                   {.score = &lesson9.score, .reset = ResetLesson9});
}

std::vector<ProgressRecord> Lesson9Progress() { return {SeriesOf("s", lesson9.series), ScoreOf("c", lesson9.score)}; }
