// The exercise runners: one attempt at an exercise of each kind, and the series loops that
// offer the open exercises, judge, score and show help and answers.
#include <algorithm>
#include <vector>

#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "lessons/framework/exercises.h"
#include "lessons/framework/series.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
constexpr uint32_t kShowPause = 500;   // ms before an example or an answer is played
constexpr uint32_t kRightPause = 1000; // ms to look at a right move of RunMoveSeries
constexpr uint32_t kRecaptureAnswerPause = 300;  // ms before the answer's capture is played

// FirstSquare needs at least one piece and AnswerSquare at least one solution, as neither checks
// the span it indexes. The runners below depend on the table order: the first piece is the one to
// light or move, the first solution the one to play or point at.
int16_t FirstSquare(const Exercise& ex) { return NameToSquare(ex.pieces[0].square); }
int16_t AnswerSquare(const Exercise& ex) { return NameToSquare(ex.solutions[0]); }

void MarkAnswers(const Exercise& ex) {
    for (const SquareName& s : ex.solutions) MarkSquareNoRefresh(NameToSquare(s));
}

// Board and panel put back after a help or an answer display.
void RestoreBoardAndPanel() {
    RestoreBoardNoRefresh();
    RestorePanelAreaNoRefresh();
    WaitRetrace();
    RefreshScreen();
}
}  // namespace

int16_t ShowHelpText(const LangText* title, const LangText& help) {
    SavePanelArea();
    ClearPanelNoRefresh();
    if (title) {
        WritePanelLineNoRefresh(1, InLanguage(*title));
        WriteWrappedTextNoRefresh(3, InLanguage(help));
    } else {
        WriteWrappedTextNoRefresh(1, InLanguage(help));
    }
    RefreshPanel();
    const int16_t r = WaitBlinkingPressAnyKey();
    RestorePanelArea();
    return r;
}

int16_t ShowRightMove(const Exercise& ex, const LangText& heading, int16_t line) {
    return ShowMoveAnswer(FirstSquare(ex), AnswerSquare(ex), InLanguage(heading), line);
}

int16_t ShowMoveAnswer(int16_t from, int16_t to, std::string_view heading, int16_t line,
                       const std::function<void()>& afterSlide) {
    // Board and panel are saved before anything changes, because the move and whatever afterSlide
    // draws are only for show and have to be taken back after the key. An empty afterSlide is
    // skipped, as calling an empty std::function would throw.
    SaveBoard();
    SavePanelArea();
    ClearPanel();
    WriteWrappedText(line, heading);
    TimDelay(kShowPause);
    MovePiece(from, to);
    if (afterSlide) afterSlide();
    const int16_t r = WaitBlinkingPressAnyKey();
    RestoreBoardAndPanel();
    return r;
}

void ShowScore(const SeriesEntry& e, Score& score) {
    UpdatePercentage(score);
    WriteScore(e.value, score.total, score.percentage);
}

void ScoreRightAndShow(SeriesEntry& e, Score& score) {
    // The points are copied first because ScoreRight closes the entry and leaves its value at 0.
    // With 2 points open, total 4 and lost 2, the panel then shows 2 points, total 6 and 6 * 100 /
    // 8 = 75 percent.
    const int16_t points = e.value;
    ScoreRight(e, score);
    WriteScore(points, score.total, score.percentage);
}

void ScorePenaltyAndShow(SeriesEntry& e, Score& score) {
    ScorePenalty(e, score);
    // Here the entry's value is read after the scoring, unlike in ScoreRightAndShow, so the line
    // shows what can still be won: 1 after a first wrong answer on a fresh exercise.
    WriteScore(e.value, score.total, score.percentage);
}

void ScoreShownAnswerAndShow(SeriesEntry& e, Score& score) {
    ScoreShownAnswer(e, score);
    WriteScore(e.value, score.total, score.percentage);
}

void DrawExercisePieces(std::span<const ExercisePiece> pieces) {
    for (const ExercisePiece& p : pieces) DrawPieceNoRefresh(p.piece, NameToSquare(p.square));
}

namespace {
void WriteTitleAndPrompt(const LangText& title, const LangText& prompt) {
    ClearPanelNoRefresh();
    SetTextColourNumber(1, 1, 0);
    WritePanelLineNoRefresh(1, InLanguage(title));
    RestoreTextColour();
    WriteWrappedTextNoRefresh(2, InLanguage(prompt));
    RefreshPanel();
}
}  // namespace

void WriteMarkHeading(const LangText& title) { WriteTitleAndPrompt(title, kShowSquaresInOneMove); }

void WriteMarkHeadingWithCaptures(const LangText& title) {
    WriteTitleAndPrompt(title, kShowSquaresInOneMoveIncludingCaptures);
}

void WriteGrade(int16_t percentage) {
    switch (GradeOf(percentage)) {
        case 0: WriteWrappedTextNoRefresh(1, InLanguage(kAdviseReviewingTheLesson)); break;
        case 1:
            SetTextColourNumber(1, 1, 0);
            WriteWrappedTextNoRefresh(1, InLanguage(kGradeFair));
            SetTextColourNumber(1, 0, 0);
            WriteWrappedTextNoRefresh(2, InLanguage(kAdviseReviewingTheLesson));
            break;
        case 2:
            SetTextColourNumber(1, 1, 0);
            WriteWrappedTextNoRefresh(3, InLanguage(kGradeExcellent));
            break;
        default:
            SetTextColourNumber(1, 1, 0);
            WriteWrappedTextNoRefresh(3, InLanguage(kGradeOutstanding));
            break;
    }
    SetTextColourNumber(1, 0, 0);
}

int16_t ShowExercisesHeading(const LangText& title, int16_t titleLine) {
    ClearPanelNoRefresh();
    SetTextColourNumber(1, 1, 0);
    WriteWrappedTextNoRefresh(1, InLanguage(kExercisesHeading));
    WriteWrappedTextNoRefresh(titleLine, InLanguage(title));
    SetTextColourNumber(1, 0, 0);
    RefreshPanel();
    return WaitBlinkingPressAnyKey();
}

// ---- One attempt ----

int16_t AttemptMarkExercise(SeriesEntry& entry) {
    Exercise& ex = *entry.exercise;
    ClearBoardNoRefresh();
    DrawExercisePieces(ex.pieces);
    // Squares found in an earlier attempt are marked again, so a wrong answer, a help or a visit
    // to another exercise costs the user none of the squares already found.
    for (int16_t sq = 0; sq < 64; ++sq)
        if (ex.found[size_t(sq)]) MarkSquareNoRefresh(sq);
    LightSquareNoRefresh(FirstSquare(ex));
    RefreshScreen();
    for (;;) {
        const int16_t r = WaitForSquare();
        // One number carries both squares and commands: 0 to 63 are squares, 64 is OK, 65 to 68
        // are the icons and 110 is the menu. The ranges do not overlap, so the tests below can
        // take them one by one, and a code that fits none of them is simply read again.
        if (r >= 0 && r < 64) {
            // One wrong square ends the attempt at once, but the flags in ex.found stay set for
            // the next one. The lit square is put out here and before every other return.
            if (!IsAnswerSquare(r, ex.solutions)) {
                UnlightSquare();
                return kWrong;
            }
            MarkSquare(r);
            // Marking the same square twice is harmless: the flag is just set to 1 again.
            ex.found[size_t(r)] = 1;
            continue;
        }
        if (r == in::kMenu) {
            UnlightSquare();
            return in::kMenu;
        }
        if (r == in::kOK) {
            // OK is right only when every solution has its flag. With three solutions and two of
            // them found, the result is kWrong and the two found squares are marked again at the
            // next attempt.
            bool all = true;
            for (const SquareName& s : ex.solutions) all = all && ex.found[size_t(NameToSquare(s))];
            UnlightSquare();
            return all ? in::kOK : kWrong;
        }
        if (r >= in::kLeft && r <= in::kAnswer) {
            UnlightSquare();
            return r;
        }
    }
}

int16_t AttemptMoveExercise(SeriesEntry& entry, MoveAnswers answers) {
    const Exercise& ex = *entry.exercise;
    ClearBoardNoRefresh();
    DrawExercisePieces(ex.pieces);
    RefreshScreen();
    for (;;) {
        int16_t from = 0, to = 0;
        const int16_t r = WaitForMove(from, to);
        // With First the move is judged but not made on the board; the series runners play it
        // afterwards through PlayAnswerMove.
        if (r == in::kMove && answers == MoveAnswers::First)
            return from == FirstSquare(ex) && to == AnswerSquare(ex) ? in::kOK : kWrong;
        if (r == in::kMove) {
            // With AnyPlayed the piece still has to be the first one, but any solution will do as
            // its target. The move is made here because only this routine knows which one the user
            // chose, so a caller must not play the first solution on top of it.
            if (from != FirstSquare(ex) || !IsAnswerSquare(to, ex.solutions)) return kWrong;
            MovePiece(from, to);
            return in::kOK;
        }
        if (r == in::kMenu) return in::kMenu;
        if (r >= in::kLeft && r <= in::kAnswer) return r;
    }
}

int16_t AttemptPointExercise(SeriesEntry& entry) {
    const Exercise& ex = *entry.exercise;
    ClearBoardNoRefresh();
    DrawExercisePieces(ex.pieces);
    RefreshScreen();
    for (;;) {
        const int16_t r = WaitForSquare();
        // Only the first solution counts, even if the exercise lists more. OK has no meaning here
        // and, like any unknown code, leads to another wait.
        if (r >= 0 && r < 64) return r == AnswerSquare(ex) ? in::kOK : kWrong;
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) return r;
    }
}

int16_t AttemptRecaptureExercise(SeriesEntry& entry) {
    // Works on entry.recapture, not entry.exercise, so the entry must have that pointer set.
    const RecaptureExercise& ex = *entry.recapture;
    const int16_t target = NameToSquare(ex.target);
    ClearBoardNoRefresh();
    DrawExercisePieces(ex.pieces);
    WaitRetrace();
    RefreshScreen();
    int16_t from = 0, to = 0, r = 0;
    // A new attempt after a wrong second capture, a help or an answer takes the prompt for
    // the second capture off again, every line of it.
    const auto promptLines = int16_t(WrapLines(InLanguage(kAndNowDoTheCorrectMove)).size());
    for (;;) {
        for (int16_t n = 5; n <= std::max<int16_t>(6, int16_t(4 + promptLines)); ++n) ClearPanelLine(n);
        r = WaitForMove(from, to);
        if (r == in::kMove) break;
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) return r;
    }
    int16_t first = -1;
    // Finds which candidate the user moved. With candidateCount 1 the second candidate is not
    // compared, so starting with it leaves first at -1 and counts as wrong. The test c < 2 keeps
    // the index inside the array whatever the count says.
    for (int16_t c = 0; c < ex.candidateCount && c < 2; ++c)
        if (from == NameToSquare(ex.candidates[c])) first = c;
    if (to != target || first < 0) return kWrong;
    ClearPanelLine(9);
    // The right first capture is answered straight away: the piece from replyFrom takes on the
    // same target, which leaves the other candidate to capture there again.
    MovePiece(from, target);
    MovePiece(NameToSquare(ex.replyFrom), target);
    WriteWrappedText(5, InLanguage(kAndNowDoTheCorrectMove));
    // The second capture is read again on anything but a move or an icon: the board has
    // changed, so going back to the first capture could no longer be judged right.
    const int16_t other = NameToSquare(ex.candidates[1 - first]);
    // The capture still to come belongs to the candidate not used yet, 1 - first: index 1 after 0,
    // and 0 after 1. With candidateCount 1 that is candidates[1], so the table must fill in both
    // names even then.
    for (;;) {
        r = WaitForMove(from, to);
        if (r == in::kMove) {
            // The board is left after the first exchange. The next attempt starts from the full
            // position again, because this routine clears and redraws the board on entry.
            if (from != other || to != target) return kWrong;
            MovePiece(from, target);
            return in::kOK;
        }
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) return r;
    }
}

int16_t ShowMarkExample(const Exercise& ex, const LangText* title) {
    SavePanelArea();
    SaveBoard();
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    if (title) {
        SetTextColourNumber(1, 1, 0);
        WritePanelLineNoRefresh(1, InLanguage(*title));
        RestoreTextColour();
        WriteWrappedTextNoRefresh(2, InLanguage(kPossibleSolution));
    }
    DrawExercisePieces(ex.pieces);
    MarkAnswers(ex);
    RefreshScreen();
    const int16_t r = WaitBlinkingPressAnyKey();
    // Board and panel are put back without refreshing, so the single RefreshScreen below changes
    // the screen from the example to the exercise in one step.
    ClearBoardNoRefresh();
    RestorePanelAreaNoRefresh();
    RestoreBoardNoRefresh();
    RefreshScreen();
    return r;
}

// ---- The series runners: the series engine's steps for each kind ----

namespace {
// The heading of the move runners: the exercise's title on line 1, the counter and score.
void WriteMoveHeading(const Series& s, int16_t i, const LangText& title) {
    // Draws without refreshing; RunMoveSeries follows it with a Refresh,
    // RunMoveSeriesWithHelpTexts does not. The index counts from 0 and the counter from 1, so i =
    // 0 in a series of 8 shows as exercise 1 of 8.
    SetTextColourNumber(1, 1, 0);
    ClearPanelLineNoRefresh(1);
    ClearBoardNoRefresh();
    WritePanelLineNoRefresh(1, InLanguage(title));
    SetTextColourNumber(1, 0, 0);
    WriteExerciseCounterNoRefresh(int16_t(i + 1), int16_t(s.entries.size()));
    UpdatePercentage(*s.score);
    WriteScoreNoRefresh(s.entries[size_t(i)].value, s.score->total, s.score->percentage);
}

// Needed because AttemptMoveExercise in its First mode, the one the runners here use, does not
// move the piece itself.
void PlayAnswerMove(int16_t, SeriesEntry& e) { MovePiece(FirstSquare(*e.exercise), AnswerSquare(*e.exercise)); }
void PutQueenOnAnswer(int16_t, SeriesEntry& e) { DrawPiece(wQ, AnswerSquare(*e.exercise)); }
// False on a menu request, whether it comes as the key's code or through CheckMenuRequest; any
// other key gives true.
bool WaitAfterRight(int16_t) { return WaitBlinkingPressAnyKey() != in::kMenu && !CheckMenuRequest(); }

// The example of a move series played as help.
int16_t PlayExample(const Exercise& ex) {
    SaveBoard();
    SavePanelArea();
    // The example has a position of its own, so the board is cleared and its pieces drawn before
    // the move, where ShowMoveAnswer plays on the position already there.
    ClearBoardNoRefresh();
    ClearPanel();
    WriteWrappedText(2, InLanguage(kPossibleSolution));
    DrawExercisePieces(ex.pieces);
    RefreshScreen();
    TimDelay(kShowPause);
    MovePiece(FirstSquare(ex), AnswerSquare(ex));
    const int16_t r = WaitBlinkingPressAnyKey();
    RestoreBoardAndPanel();
    return r;
}

// The answer of a point exercise: the white queen on the answer square under "right".
int16_t ShowPointAnswer(int16_t, SeriesEntry& e) {
    SaveBoard();
    SavePanelArea();
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kRightAnswerHeadingOfOtherRunners));
    RefreshPanel();
    // The queen goes onto the position as it stands; the saved board takes her off again after the
    // key.
    DrawPiece(wQ, AnswerSquare(*e.exercise));
    const int16_t r = WaitBlinkingPressAnyKey();
    RestoreBoardAndPanel();
    return r;
}
}  // namespace

void RunMarkSeries(std::span<SeriesEntry> series, Score& score, const LangText& title, SeriesEntry& help) {
    // The step functions capture s and the parameters by reference, so they may be used only while
    // RunSeries is running.
    const Series s{series, &score};
    RunSeries(s, {.heading =
                      [&](int16_t i) {
                          // Integer division gives the odd exercise to the second half: in a
                          // series of 5 the indices 0 and 1 get the plain prompt, 2 to 4 the one
                          // with captures. The order of the entries therefore decides which prompt
                          // each one gets.
                          if (i < int16_t(series.size()) / 2) WriteMarkHeading(title);
                          else WriteMarkHeadingWithCaptures(title);
                          WriteCounterAndScore(s, i);
                      },
                  .attempt = [](int16_t, SeriesEntry& e) { return AttemptMarkExercise(e); },
                  .help = [&](int16_t, SeriesEntry&) { return ShowMarkExample(*help.exercise, &title); },
                  .answer = [](int16_t, SeriesEntry& e) { return ShowMarkedAnswer(*e.exercise); },
                  .helpCost = Cost::Nothing});
}

void RunMoveSeries(std::span<SeriesEntry> series, Score& score, Exercise& example,
                   std::span<const LangText* const> titles) {
    const Series s{series, &score};
    RunSeries(s,
              {.heading =
                   [&](int16_t i) {
                       // titles is indexed like the series and without a check, so it needs an
                       // entry for every exercise.
                       WriteMoveHeading(s, i, *titles[size_t(i)]);
                       Refresh();
                   },
               .attempt = [](int16_t, SeriesEntry& e) { return AttemptMoveExercise(e); },
               .playRight = PlayAnswerMove,
               .playAfterBlink = true,
               .afterRight =
                   [](int16_t) {
                       // Holds the finished move on the board for a second and goes on without a
                       // key, where the other move runner waits for one.
                       TimDelay(kRightPause);
                       return true;
                   },
               .help = [&](int16_t, SeriesEntry&) { return PlayExample(example); },
               .answer = [](int16_t, SeriesEntry& e) { return ShowRightMove(*e.exercise, kRightAnswerHeading, 2); }});
}

void RunMoveSeriesWithHelpTexts(std::span<SeriesEntry> series, Score& score, std::span<const LangText* const> titles,
                                std::span<const LangText* const> helps) {
    const Series s{series, &score};
    RunSeries(
        s, {.heading = [&](int16_t i) { WriteMoveHeading(s, i, *titles[size_t(i)]); },
            .attempt = [](int16_t, SeriesEntry& e) { return AttemptMoveExercise(e); },
            .playRight = PlayAnswerMove,
            .afterRight = WaitAfterRight,
            .help = [&](int16_t i, SeriesEntry&) { return ShowHelpText(titles[size_t(i)], *helps[size_t(i)]); },
            .answer = [](int16_t, SeriesEntry& e) {
                return ShowRightMove(*e.exercise, kRightAnswerHeadingOfOtherRunners, 1);
            }});
}

void RunPointSeries(std::span<SeriesEntry> series, Score& score, std::span<const LangText* const> helps) {
    const Series s{series, &score};
    RunSeries(s, {.heading =
                      [&](int16_t i) {
                          ClearBoardNoRefresh();
                          WriteExerciseCounterNoRefresh(int16_t(i + 1), int16_t(series.size()));
                          UpdatePercentage(score);
                          WriteScoreNoRefresh(series[size_t(i)].value, score.total, score.percentage);
                      },
                  .attempt = [](int16_t, SeriesEntry& e) { return AttemptPointExercise(e); },
                  .playRight = PutQueenOnAnswer,
                  .afterRight = WaitAfterRight,
                  .help = [&](int16_t i, SeriesEntry&) { return ShowHelpText(nullptr, *helps[size_t(i)]); },
                  .answer = ShowPointAnswer});
}

int16_t ShowRecaptureAnswer(const SeriesEntry& e) {
    const RecaptureExercise& ex = *e.recapture;
    SaveBoard();
    SavePanelArea();
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    // The position is drawn afresh because the answer can be asked for after the first exchange,
    // when pieces have already moved. Only the first capture is played, not the reply or the
    // second capture.
    DrawExercisePieces(ex.pieces);
    WriteWrappedTextNoRefresh(1, InLanguage(kRightAnswerHeadingOfOtherRunners));
    Refresh();
    TimDelay(kRecaptureAnswerPause);
    MovePiece(NameToSquare(ex.candidates[0]), NameToSquare(ex.target));
    const int16_t r = WaitBlinkingPressAnyKey();
    RestoreBoard();
    RestorePanelArea();
    return r;
}

namespace {
bool Leaves(int16_t r) { return r == in::kMenu || r == in::kLeft || r == in::kRight; }
}  // namespace

int16_t AskCastlingIllegal(const std::vector<int16_t>& line, void (*onYes)()) {
    for (;;) {
        const int16_t r = AskYesNoOrIcon();
        if (Leaves(r)) return r;
        if (r == in::kNo) return in::kOK;
        // Any code other than yes, no, the two arrows or the menu asks again without a message.
        if (r != in::kYes) continue;
        // Runs once for each yes, before the message, so a user who answers yes twice triggers it
        // twice. It may be null.
        if (onYes) onYes();
        BlinkWrongAnswer();
        // Saved before the castling is shown, since the question is asked again on the original
        // position. A menu request returns before the restore below, which only the next round
        // needs.
        SavePanelArea();
        SaveBoard();
        ClearPanelAndWrite(kLesson4bNotIntoCheck);
        MoveBlackKingSideCastling();
        MarkAll(line);
        if (WaitBlinkingPressAnyKey() == in::kMenu || CheckMenuRequest()) return in::kMenu;
        RestorePanelAreaNoRefresh();
        RestoreBoardNoRefresh();
        for (const int16_t s : line) UnmarkSquareNoRefresh(s);
        Refresh();
    }
}
