// Lesson 4.b, castling: short and long castling shown, two positions where castling is not
// allowed, then three castling exercises without a score; a wrong click in the third earns
// the advice to review the lesson.
#include <array>

#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "lessons/l04_check_castling_mate.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "texts/texts.h"

// May Black castle? No: the bishop on c4 watches g8.
const std::array<ExercisePiece, 6> kBlackMayNotCastlePieces{
    {{wB, "c4"}, {bK, "e8"}, {bR, "h8"}, {bP, "f6"}, {bP, "g7"}, {bP, "h7"}}};
// May Black castle? Yes.
const std::array<ExercisePiece, 6> kBlackMayCastlePieces{
    {{wR, "d1"}, {bK, "e8"}, {bR, "h8"}, {bP, "g6"}, {bP, "g7"}, {bR, "h7"}}};
// Where do the king and the rook go in long castling? c1, then d1.
const std::array<ExercisePiece, 5> kWhiteCastlesLongPieces{
    {{wR, "a1"}, {wK, "e1"}, {wP, "a2"}, {wP, "b2"}, {wP, "c2"}}};

namespace {
constexpr int16_t kExercises = 3;

bool Leaves(int16_t r) { return r == in::kMenu || r == in::kLeft || r == in::kRight; }

// The castling position of the demonstration, and the two pieces that restrict it.
constexpr ExercisePiece kCastling[] = {{wP, "a2"}, {wP, "b2"}, {wP, "f2"}, {wP, "g2"},
                                 {wP, "h2"}, {wR, "h1"}, {wR, "a1"}, {wK, "e1"}};
constexpr ExercisePiece kRookOnD8[] = {{bR, "d8"}};
constexpr ExercisePiece kBishopOnA5[] = {{bB, "a5"}};

// 1 when the user clicked a wrong square in the last run of the third exercise.
int16_t wrongClickInThirdExercise = 0;

// The castling position under its title, then castled. False when the demonstration is to end.
bool ShowCastling(const LangText& title, void (*castle)()) {
    ClearBoardNoRefresh();
    ClearPanelNoRefresh();
    WriteWrappedText(1, InLanguage(title));
    DrawExercisePieces(kCastling);
    Refresh();
    if (WaitEndsDemonstration()) return false;
    castle();
    return !WaitEndsDemonstration();
}

void PresentCastling() {
    if (!ShowCastling(kLesson4bShortCastling, MoveWhiteKingSideCastling)) return;
    if (!ShowCastling(kLesson4bLongCastling, MoveWhiteQueenSideCastling)) return;

    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4bNotWithTheLeftRook));
    ClearBoardNoRefresh();
    DrawExercisePieces(kCastling);
    DrawExercisePieces(kRookOnD8);
    const auto dFile = Squares({"d1", "d2", "d3", "d4", "d5", "d6", "d7"});
    for (const int16_t s : dFile) MarkSquareNoRefresh(s);
    Refresh();
    if (WaitEndsDemonstration()) return;
    MoveWhiteKingSideCastling();
    if (WaitEndsDemonstration()) return;

    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4bNotWhileInCheck));
    ClearBoardNoRefresh();
    DrawExercisePieces(kCastling);
    DrawExercisePieces(kBishopOnA5);
    const auto diagonal = Squares({"b4", "c3", "d2", "e1"});
    for (const int16_t s : diagonal) MarkSquareNoRefresh(s);
    Refresh();
    if (WaitEndsDemonstration()) return;
    MovePiece(NameToSquare("e1"), NameToSquare("e2"));
    for (const int16_t s : diagonal) UnmarkSquareNoRefresh(s);
    Refresh();
    WaitBlinkingPressAnyKey();
}

// The start of every castling exercise: its position, question and counter.
void StartExercise(std::span<const ExercisePiece> pieces, const LangText& question, int16_t n) {
    ClearBoardNoRefresh();
    ClearPanelNoRefresh();
    DrawExercisePieces(pieces);
    WriteWrappedTextNoRefresh(1, InLanguage(question));
    WriteExerciseCounterNoRefresh(n, kExercises);
    Refresh();
}

int16_t RunFirstCastlingExercise() {
    StartExercise(kBlackMayNotCastlePieces, kLesson4bShowIfCastlingIsLegal, 1);
    const int16_t r = AskCastlingIllegal(Squares({"d5", "e6", "f7", "g8"}), nullptr);
    if (r == in::kOK) BlinkRightAnswer();
    return r;
}

int16_t RunSecondCastlingExercise() {
    StartExercise(kBlackMayCastlePieces, kLesson4bShowIfCastlingIsLegal, 2);
    for (;;) {
        const int16_t r = AskYesNoOrIcon();
        if (Leaves(r)) return r;
        if (r == in::kYes) {
            BlinkRightAnswer();
            MoveBlackKingSideCastling();
            return in::kOK;
        }
        if (r == in::kNo) {
            BlinkWrongAnswer();
            ShowTryAgain();
        }
    }
}

int16_t RunThirdCastlingExercise() {
    wrongClickInThirdExercise = 0;
    StartExercise(kWhiteCastlesLongPieces, kLesson4bWhereTheKingGoes, 3);
    for (;;) {
        const int16_t r = WaitForSquare();
        if (Leaves(r)) return r;
        if (r < 0 || r > 63) continue;
        if (r == NameToSquare("c1")) break;
        BlinkWrongAnswer();
        ShowTryAgain();
        wrongClickInThirdExercise = 1;
    }
    BlinkRightAnswer();
    MovePiece(NameToSquare("e1"), NameToSquare("c1"));
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4bAndNowWhereTheRookGoes));
    WriteExerciseCounterNoRefresh(3, kExercises);
    Refresh();
    for (;;) {
        const int16_t r = WaitForSquare();
        if (Leaves(r)) return r;
        if (r < 0 || r > 63) continue;
        if (r == NameToSquare("d1")) {
            BlinkRightAnswer();
            MovePiece(NameToSquare("a1"), NameToSquare("d1"));
            return in::kOK;
        }
        BlinkWrongAnswer();
        ShowTryAgain();
        wrongClickInThirdExercise = 1;
    }
}

// The next unsolved exercise after `from` going forward (+1) or back (-1), the current one
// last; -1 when every one is solved.
int16_t NextUnsolved(const std::array<bool, kExercises>& solved, int16_t from, int16_t dir) {
    for (int16_t k = 1; k <= kExercises; ++k) {
        const auto c = int16_t(((from + dir * k) % kExercises + kExercises) % kExercises);
        if (!solved[size_t(c)]) return c;
    }
    return -1;
}

void RunCastlingExercises() {
    std::array<bool, kExercises> solved{};
    int16_t current = 0;
    for (;;) {
        if (CheckMenuRequest()) return;
        if (solved[size_t(current)]) break;
        const int16_t r = current == 0   ? RunFirstCastlingExercise()
                          : current == 1 ? RunSecondCastlingExercise()
                                         : RunThirdCastlingExercise();
        if (r == in::kOK) {
            solved[size_t(current)] = true;
            current = NextUnsolved(solved, current, 1);
            if (current < 0) break;
        } else if (r == in::kRight) {
            current = NextUnsolved(solved, current, 1);
        } else if (r == in::kLeft) {
            current = NextUnsolved(solved, current, -1);
        }
    }
    if (CheckMenuRequest()) return;
    if (wrongClickInThirdExercise == 1) {
        ClearPanelNoRefresh();
        WriteWrappedTextNoRefresh(1, InLanguage(kLesson4bAdviseReviewingCastling));
        RefreshPanel();
        WaitBlinkingPressAnyKey();
    }
}
}  // namespace

void RunLesson4bCastling() {
    if (!OpenWithDemonstration(kLesson4bLabel, kLesson4bTitle, false, PresentCastling)) return;
    if (CheckMenuRequest()) return;
    ShowExercisesHeading(kLesson4bLabel);
    RunCastlingExercises();
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    if (CheckMenuRequest()) return;
    Refresh();
}
