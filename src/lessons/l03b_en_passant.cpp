// Lesson 3.b, the en passant capture: an animated demonstration that can be repeated, then
// two exercises in which the user shows where the capturing pawn lands. No score: a word of
// praise at the end when at most one wrong square was clicked.
#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "lessons/l03_capturing_en_passant.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

const std::array<EnPassantExercise, 2> kLesson3bExercises{{
    {"h2", wP, "h5", "g7", "g5", "g6", &kLesson3bWhereToPutTheWhitePawn},
    {"c7", bP, "c4", "b2", "b4", "b3", &kLesson3bWhereToPutTheBlackPawn},
}};
int16_t lesson3bWrongClicks = 0;

namespace {
constexpr int16_t kExercises = 2;
constexpr int16_t kPraiseBelow = 2;      // wrong clicks that still earn "GOOD !"
constexpr uint32_t kBeforeCapture = 500; // ms to look at the position before each capture
constexpr uint32_t kAfterCapture = 1000; // ms to look at it after
constexpr int kShowings = 3;             // each capture of the demonstration is shown so often

int16_t Sq(const char* name) { return NameToSquare(name); }

void WritePanel(const LangText& t) {
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(t));
    Refresh();
}

// The capture from `pawn` shown several times; before each showing after the first, the two
// pawns go back to where they stood. After the last one the board keeps the capture made.
void ShowCapture(const char* pawn, const char* target, const char* passed) {
    const int16_t from = Sq(pawn), to = Sq(target), gone = Sq(passed);
    const int16_t capturer = PieceShownOn(from), passer = PieceShownOn(gone);
    for (int k = 0; k < kShowings; ++k) {
        if (k > 0) {
            ClearPieceNoRefresh(to);
            DrawPieceNoRefresh(capturer, from);
            DrawPieceNoRefresh(passer, gone);
            Refresh();
        }
        TimDelay(kBeforeCapture);
        CaptureEnPassant(from, to, gone);
        TimDelay(kAfterCapture);
    }
}
}  // namespace

void PresentLesson3b() {
    WritePanel(kLesson3bPawnMayMoveTwoSpaces);
    DrawPiece(wP, Sq("f2"));
    DrawPiece(bP, Sq("e4"));
    if (WaitEndsDemonstration()) return;
    MovePiece(Sq("f2"), Sq("f4"));
    WritePanel(kLesson3bBlackMayCaptureAsIfOneSpace);
    if (WaitEndsDemonstration()) return;
    ShowCapture("e4", "f3", "f4");
    if (WaitEndsDemonstration()) return;

    WritePanel(kLesson3bExampleFromARealGame);
    DrawStartBoard();
    if (WaitEndsDemonstration()) return;
    for (const auto& [from, to] :
         {std::pair{"d2", "d4"}, {"d7", "d5"}, {"c2", "c4"}, {"g8", "f6"}, {"c4", "c5"}, {"b7", "b5"}})
        MovePiece(Sq(from), Sq(to));
    WritePanel(kLesson3bWhiteCanCaptureEnPassant);
    if (WaitEndsDemonstration()) return;
    ShowCapture("c5", "b6", "b5");
    WaitBlinkingPressAnyKey();
    ClearBoard();
}

int16_t AttemptEnPassantUntilRight(int16_t target, int16_t pawn, int16_t captured) {
    for (;;) {
        const int16_t r = WaitForSquare();
        if (r >= 0 && r < 64) {
            if (r == target) {
                BlinkRightAnswer();
                CaptureEnPassant(pawn, target, captured);
                WaitBlinkingPressAnyKey();
                return in::kOK;
            }
            BlinkWrongAnswer();
            ShowTryAgain();
            ++lesson3bWrongClicks;
            continue;
        }
        if (r == in::kMenu || r == in::kLeft || r == in::kRight) return r;
        if (r == in::kAnswer) {
            // Shown for nothing: it costs no point and is no wrong click.
            SavePanelArea();
            ClearPanelNoRefresh();
            WriteWrappedTextNoRefresh(2, InLanguage(kRightAnswerHeading));
            MarkSquareNoRefresh(target);
            Refresh();
            const int16_t w = WaitBlinkingPressAnyKey();
            UnmarkSquareNoRefresh(target);
            RestorePanelArea();
            // Alt+M at that wait leaves as at every other wait.
            if (w == in::kMenu) return in::kMenu;
        }
    }
}

namespace {
int16_t RunEnPassantExercise(int16_t n) {
    const EnPassantExercise& ex = kLesson3bExercises[size_t(n)];
    ClearPanelNoRefresh();
    WriteExerciseCounter(int16_t(n + 1), kExercises);
    DrawStartBoardNoRefresh();
    ClearPieceNoRefresh(Sq(ex.removed));
    DrawPieceNoRefresh(ex.pawn, Sq(ex.pawnSquare));
    Refresh();
    MovePiece(Sq(ex.from), Sq(ex.to));
    WriteWrappedTextNoRefresh(1, InLanguage(*ex.instruction));
    RefreshPanel();
    return AttemptEnPassantUntilRight(Sq(ex.target), Sq(ex.pawnSquare), Sq(ex.to));
}
}  // namespace

int16_t RunFirstEnPassantExercise() { return RunEnPassantExercise(0); }
int16_t RunSecondEnPassantExercise() { return RunEnPassantExercise(1); }

int16_t RunLesson3bExercises() {
    lesson3bWrongClicks = 0;
    bool solved0 = false, solved1 = false;
    bool turnOnFirst = true;
    // The arrows, and a solved exercise, hand over to the other one; a solved one is not
    // shown again.
    while (!(solved0 && solved1)) {
        if (CheckMenuRequest()) return in::kMenu;
        if (turnOnFirst && !solved0)
            solved0 = RunFirstEnPassantExercise() == in::kOK;
        else if (!solved1)
            solved1 = RunSecondEnPassantExercise() == in::kOK;
        turnOnFirst = !turnOnFirst;
    }
    return in::kOK;
}

void RunLesson3bEnPassant() {
    OpenBoardScreen([] {
        WriteWrappedTextNoRefresh(3, InLanguage(kLesson3bLabel));
        WritePanelLineNoRefresh(5, InLanguage(kLesson3bTitle));
        WritePanelLineNoRefresh(6, InLanguage(kLesson3bTitleEnPassant));
    });
    if (WaitBlinkingPressAnyKey() == in::kRight) {
        if (CheckMenuRequest()) return;
    } else {
        for (;;) {
            if (CheckMenuRequest()) return;
            PresentLesson3b();
            ClearBoard();
            if (CheckMenuRequest()) return;
            if (AskRepeatOrContinue() == in::kRight) {
                if (CheckMenuRequest()) return;
                break;
            }
        }
    }
    ShowExercisesHeading(kLesson3bLabel);
    if (CheckMenuRequest()) return;
    RunLesson3bExercises();
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    if (CheckMenuRequest()) return;
    Refresh();
    if (lesson3bWrongClicks < kPraiseBelow) {
        SetTextColourNumber(1, 1, 0);
        WritePanelLineNoRefresh(1, InLanguage(kLesson3bGood));
        SetTextColourNumber(1, 0, 0);
    }
    WriteWrappedTextNoRefresh(2, InLanguage(kLesson3bCaptureEnPassantAtOnce));
    Refresh();
    WaitBlinkingPressAnyKey();
}
