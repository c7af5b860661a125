// Lesson 3.b, the en passant capture: an animated demonstration that can be repeated, then
// two exercises in which the user shows where the capturing pawn lands. No score: a word of
// praise at the end when at most one wrong square was clicked.
#include "board/board_view.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "board/square_picking.h"
#include "lessons/l03_capturing.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

const std::array<EnPassantEx, 2> ExEnP{{
    {"h2", wP, "h5", "g7", "g5", "g6", &t3031b},
    {"c7", bP, "c4", "b2", "b4", "b3", &t3031n},
}};
int16_t NCorr = 0;

namespace {
constexpr int16_t kExercises = 2;
constexpr int16_t kPraiseBelow = 2;      // wrong clicks that still earn "GOOD !"
constexpr uint32_t kBeforeCapture = 500; // ms to look at the position before each capture
constexpr uint32_t kAfterCapture = 1000; // ms to look at it after
constexpr int kShowings = 3;             // each capture of the demonstration is shown so often

const char* L(const LangText& t) { return t[size_t(Lang)]; }
int16_t Sq(const char* name) { return NameToSquare(name); }

void Panel(const LangText& t) {
    _ClearTable();
    _MyTxt(1, L(t));
    Refresh();
}

// The capture from `pawn` shown several times; before each showing after the first, the two
// pawns go back to where they stood. After the last one the board keeps the capture made.
void ShowCapture(const char* pawn, const char* target, const char* passed) {
    const int16_t from = Sq(pawn), to = Sq(target), gone = Sq(passed);
    const int16_t capturer = IsPiece(from), passer = IsPiece(gone);
    for (int k = 0; k < kShowings; ++k) {
        if (k > 0) {
            _ClearPiece(to);
            _PrintPiece(capturer, from);
            _PrintPiece(passer, gone);
            Refresh();
        }
        TimDelay(kBeforeCapture);
        CaptureEnPassant(from, to, gone);
        TimDelay(kAfterCapture);
    }
}
}  // namespace

void CaptureEnPassant(int16_t pawn, int16_t target, int16_t captured) {
    MovePiece(pawn, target);
    ClearPiece(captured);
}

void PresentL3b() {
    Panel(t3010b);
    PrintPiece(wP, Sq("f2"));
    PrintPiece(bP, Sq("e4"));
    if (StopWait()) return;
    MovePiece(Sq("f2"), Sq("f4"));
    Panel(t3016b);
    if (StopWait()) return;
    ShowCapture("e4", "f3", "f4");
    if (StopWait()) return;

    Panel(t3023b);
    DrawStartBoard();
    if (StopWait()) return;
    for (const auto& [from, to] :
         {std::pair{"d2", "d4"}, {"d7", "d5"}, {"c2", "c4"}, {"g8", "f6"}, {"c4", "c5"}, {"b7", "b5"}})
        MovePiece(Sq(from), Sq(to));
    Panel(t3026b);
    if (StopWait()) return;
    ShowCapture("c5", "b6", "b5");
    getContinueSosp();
    ClearBoard();
}

int16_t ExPassant(int16_t target, int16_t pawn, int16_t captured) {
    for (;;) {
        const int16_t r = getMouseSquare();
        if (r >= 0 && r < 64) {
            if (r == target) {
                RispOk();
                CaptureEnPassant(pawn, target, captured);
                getContinueSosp();
                return in::kOK;
            }
            RispWrong();
            Riprova();
            ++NCorr;
            continue;
        }
        if (r == in::kMenu || r == in::kLeft || r == in::kRight) return r;
        if (r == in::kAnswer) {
            // Shown for nothing: it costs no point and is no wrong click.
            SaveTable();
            _ClearTable();
            _MyTxt(2, L(LRispEs));
            _MarkSquare(target);
            Refresh();
            const int16_t w = getContinueSosp();
            _SMarkSquare(target);
            RestoreTable();
            // Alt+M at that wait leaves as at every other wait.
            if (w == in::kMenu) return in::kMenu;
        }
    }
}

namespace {
int16_t ExerEnP(int16_t n) {
    const EnPassantEx& ex = ExEnP[size_t(n)];
    _ClearTable();
    WriteExXdiY(int16_t(n + 1), kExercises);
    _DrawStartBoard();
    _ClearPiece(Sq(ex.removed));
    _PrintPiece(ex.pawn, Sq(ex.pawnSquare));
    Refresh();
    MovePiece(Sq(ex.from), Sq(ex.to));
    _MyTxt(1, L(*ex.instruction));
    MyRefTable();
    return ExPassant(Sq(ex.target), Sq(ex.pawnSquare), Sq(ex.to));
}
}  // namespace

int16_t ExerEnP0() { return ExerEnP(0); }
int16_t ExerEnP1() { return ExerEnP(1); }

int16_t ExerLess3_b() {
    NCorr = 0;
    bool solved0 = false, solved1 = false;
    bool turnOnFirst = true;
    // The arrows, and a solved exercise, hand over to the other one; a solved one is not
    // shown again.
    while (!(solved0 && solved1)) {
        if (MenuR()) return in::kMenu;
        if (turnOnFirst && !solved0)
            solved0 = ExerEnP0() == in::kOK;
        else if (!solved1)
            solved1 = ExerEnP1() == in::kOK;
        turnOnFirst = !turnOnFirst;
    }
    return in::kOK;
}

void L3b() {
    OpenBoardScreen([] {
        _MyTxt(3, L(t3000b));
        _WrTxt(5, L(t3001b));
        _WrTxt(6, L(t3002b));
    });
    if (getContinueSosp() == in::kRight) {
        if (MenuR()) return;
    } else {
        for (;;) {
            if (MenuR()) return;
            PresentL3b();
            ClearBoard();
            if (MenuR()) return;
            if (OkContinue() == in::kRight) {
                if (MenuR()) return;
                break;
            }
        }
    }
    PresEx(t3000b);
    if (MenuR()) return;
    ExerLess3_b();
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    if (NCorr < kPraiseBelow) {
        settextcolorvga(1, 1, 0);
        _WrTxt(1, L(t3040b));
        settextcolorvga(1, 0, 0);
    }
    _MyTxt(2, L(t3041b));
    Refresh();
    getContinueSosp();
}
