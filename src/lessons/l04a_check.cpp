// Lesson 4.a, the king in check: a demonstration of checks by rook, bishop and queen, then
// ten exercises in which the user shows the square from which a piece checks the king. The
// opening screen and the demonstration helpers shared by the three parts of lesson 4 live
// here too.
#include <cstdlib>

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "board/square_picking.h"
#include "lessons/l04_check.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
// Pieces: the first is framed and must give check, the second is the king it checks.
constexpr ExPiece ExCnf4a1[] = {{wR, "f8"}, {bK, "d1"}};
constexpr ExPiece ExCnf4a2[] = {{bN, "d3"}, {wK, "h5"}};
constexpr ExPiece ExCnf4a3[] = {{bB, "b3"}, {wK, "h5"}, {wR, "g5"}, {wN, "e1"},
                                {wP, "d3"}, {bK, "c6"}, {bR, "e6"}, {bP, "d6"}};
constexpr ExPiece ExCnf4a4[] = {{wP, "b2"}, {bK, "c4"}, {wK, "b1"}, {wP, "a2"}};
constexpr ExPiece ExCnf4a5[] = {{bQ, "e6"}, {wK, "b1"}, {wP, "a3"}, {wP, "b2"},
                                {wP, "c2"}, {bK, "d6"}, {bP, "d5"}};
constexpr ExPiece ExCnf4a6[] = {{wN, "d5"}, {bK, "a6"}, {wK, "e6"}, {wB, "c7"}, {bB, "b5"}, {bR, "c5"}};
constexpr ExPiece ExCnf4a7[] = {{bP, "g5"}, {wK, "h3"}, {wQ, "h4"}, {bK, "f5"}};
constexpr ExPiece ExCnf4a8[] = {{bR, "c4"}, {wK, "g2"}, {wN, "h8"}, {wQ, "a2"}, {wR, "a1"},
                                {wP, "f2"}, {wP, "e3"}, {bK, "d6"}, {bQ, "c6"}, {bN, "e7"},
                                {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};
constexpr ExPiece ExCnf4a9[] = {{wN, "h8"}, {bK, "d6"}, {bR, "c4"}, {wQ, "a2"}, {wR, "a1"},
                                {wP, "f2"}, {wP, "e3"}, {wK, "g2"}, {bQ, "c6"}, {bN, "e7"},
                                {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};
constexpr ExPiece ExCnf4a10[] = {{wQ, "a2"}, {bK, "d6"}, {bR, "c4"}, {wN, "h8"}, {wR, "a1"},
                                 {wP, "f2"}, {wP, "e3"}, {wK, "g2"}, {bQ, "c6"}, {bN, "e7"},
                                 {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};

// Every square from which the piece gives check.
constexpr ExSquare ExSol4a1[] = {"f1", "d8"};
constexpr ExSquare ExSol4a2[] = {"f4"};
constexpr ExSquare ExSol4a3[] = {"d1"};
constexpr ExSquare ExSol4a4[] = {"b3"};
constexpr ExSquare ExSol4a5[] = {"e1"};
constexpr ExSquare ExSol4a6[] = {"b4"};
constexpr ExSquare ExSol4a7[] = {"g4"};
constexpr ExSquare ExSol4a8[] = {"g4"};
constexpr ExSquare ExSol4a9[] = {"f7"};
constexpr ExSquare ExSol4a10[] = {"a3"};

Exercise Ex4a1{ExCnf4a1, ExSol4a1}, Ex4a2{ExCnf4a2, ExSol4a2}, Ex4a3{ExCnf4a3, ExSol4a3},
    Ex4a4{ExCnf4a4, ExSol4a4}, Ex4a5{ExCnf4a5, ExSol4a5}, Ex4a6{ExCnf4a6, ExSol4a6}, Ex4a7{ExCnf4a7, ExSol4a7},
    Ex4a8{ExCnf4a8, ExSol4a8}, Ex4a9{ExCnf4a9, ExSol4a9}, Ex4a10{ExCnf4a10, ExSol4a10};

constexpr int16_t kWrong = 100;
constexpr int16_t kNoneLeft = -1;
constexpr uint32_t kFlashPause = 250;  // ms on and off of a flashing line
constexpr uint32_t kDemoPause = 1000;  // ms to look at a position before its move

const char* L(const LangText& t) { return t[size_t(Lang)]; }

int16_t File(int16_t sq) { return int16_t(sq % 8); }
int16_t Rank(int16_t sq) { return int16_t(sq / 8); }
int16_t Sign(int v) { return int16_t(v > 0 ? 1 : v < 0 ? -1 : 0); }
}  // namespace

std::array<ExSeries, 10> ExSer4a{{{&Ex4a1}, {&Ex4a2}, {&Ex4a3}, {&Ex4a4}, {&Ex4a5},
                                   {&Ex4a6}, {&Ex4a7}, {&Ex4a8}, {&Ex4a9}, {&Ex4a10}}};
const std::array<const LangText*, 10> ExTitle4a{&LNPtb, &LNPcn, &LNPan, &LNPpb, &LNPdn,
                                                &LNPcb, &LNPpn, &LNPtn, &LNPcb, &LNPdb};
int16_t ScoreTot4a = 0, ScoreLost4a = 0, ScorePerCent4a = 0;

void ResetL4a() { ResetSeries(ExSer4a, ScoreTot4a, ScoreLost4a, ScorePerCent4a); }



bool L4Opening(const LangText& title, const LangText& subtitle, bool oneLineTitles, void (*present)()) {
    if (oneLineTitles)
        OpenBoardScreen([&] {
            _WrTxt(3, L(title));
            _WrTxt(5, L(subtitle));
        });
    else
        OpenBoardScreen(title, subtitle);
    const int16_t r = getContinueSosp();
    if (MenuR()) return false;
    if (r == in::kRight) return true;
    for (;;) {
        if (MenuR()) return false;
        present();
        ClearBoard();
        if (MenuR()) return false;
        if (OkContinue() == in::kRight) return !MenuR();
    }
}

// ---- The line of a check ----

std::vector<int16_t> CheckLine(int16_t sq, int16_t king, int16_t piece) {
    std::vector<int16_t> line;
    if (piece == wN || piece == bN) {
        const int df = File(sq) - File(king), dr = Rank(sq) - Rank(king);
        if (df == 2) line = {int16_t(sq - 1), int16_t(sq - 2)};
        else if (df == -2) line = {int16_t(sq + 1), int16_t(sq + 2)};
        else if (dr == 2) line = {int16_t(sq - 8), int16_t(sq - 16)};
        else if (dr == -2) line = {int16_t(sq + 8), int16_t(sq + 16)};
    } else {
        const int df = File(king) - File(sq), dr = Rank(king) - Rank(sq);
        if (df == 0 || dr == 0 || std::abs(df) == std::abs(dr)) {
            const int step = Sign(df) + 8 * Sign(dr);
            const int16_t lo = std::min(sq, king), hi = std::max(sq, king);
            const int a = std::abs(step);
            for (int s = lo + a; s < hi; s += a) line.push_back(int16_t(s));
        }
    }
    line.push_back(king);
    return line;
}

void ViewSol3(int16_t from, int16_t to, int16_t king, bool hold) {
    MovePiece(from, to);
    const std::vector<int16_t> line = CheckLine(to, king, IsPiece(to));
    for (int i = 0; i < 5 && !KeyPress(); ++i) {
        MarkAll(line);
        TimDelay(kFlashPause);
        UnmarkAll(line);
        TimDelay(kFlashPause);
    }
    if (hold) {
        MarkAll(line);
        getContinueSosp();
        UnmarkAll(line);
    }
}

// ---- Demonstration ----

namespace {
constexpr ExPiece kRookCheck[] = {{bK, "g5"}, {wR, "a1"}};
constexpr ExPiece kBishopCheck[] = {{wK, "g5"}, {bB, "b4"}};

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// A long-range piece slides into check, the line of the check flashes, and the king steps
// out of it to g6. False when the demonstration is to end.
bool CheckAndEscape(std::span<const ExPiece> pieces, const char* from, const char* to,
                    const std::vector<int16_t>& line, const LangText& text) {
    _ClearBoard();
    _ClearTable();
    PrintConf(pieces);
    Refresh();
    TimDelay(kDemoPause);
    MovePieceSpecial(NameToSquare(from), NameToSquare(to));
    Flash(line);
    _MyTxt(1, L(text));
    Refresh();
    if (StopWait()) return false;
    PanelText(t405);
    if (StopWait()) return false;
    MovePieceSpecial(NameToSquare("g5"), NameToSquare("g6"));
    for (const int16_t s : line) _SMarkSquare(s);
    Refresh();
    return !StopWait();
}

void PresentScacco() {
    if (!CheckAndEscape(kRookCheck, "a1", "a5", Squares({"b5", "c5", "d5", "e5", "f5", "g5"}), t401t)) return;
    if (!CheckAndEscape(kBishopCheck, "b4", "d2", Squares({"e3", "f4", "g5"}), t401a)) return;

    _ClearBoard();
    _ClearTable();
    _MyTxt(1, L(t411));
    DrawStartBoard();
    Refresh();
    if (StopWait()) return;
    for (const auto& [from, to] : {std::pair{"d2", "d4"}, {"f7", "f5"}, {"e2", "e3"}, {"d7", "d5"}, {"b1", "c3"},
                                   {"g7", "g5"}, {"d1", "h5"}})
        Slide(from, to);
    const auto queenLine = Squares({"g6", "f7", "e8"});
    Flash(queenLine);
    PanelText(t414);
    if (StopWait()) return;
    _ClearTable();
    _MyTxt(1, L(t415));
    MyRefTable();
    if (StopWait()) return;
    Slide("e8", "d7");
    for (const int16_t s : queenLine) _SMarkSquare(s);
    Refresh();
    getContinueSosp();
}

// One exercise: the click is right on any square from which the framed piece checks.
int16_t MakeExL3(ExSeries& entry) {
    const Exercise& ex = *entry.exercise;
    const int16_t from = NameToSquare(ex.pieces[0].square), king = NameToSquare(ex.pieces[1].square);
    _ClearBoard();
    PrintConf(ex.pieces);
    _LightSq(from);
    NRefreshScreen();
    for (;;) {
        const int16_t r = getMouseSquare();
        if (r >= 0 && r < 64) {
            DLightSq();
            if (!_TestInSol(r, ex.solutions)) return kWrong;
            ViewSol3(from, r, king, false);
            return in::kOK;
        }
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) {
            DLightSq();
            return r;
        }
    }
}

// The exercise loop: -1 when no exercise is left, 110 on a menu request.
int16_t ExerR3(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage) {
    const auto count = int16_t(series.size());
    int16_t i = 0;
    for (;;) {
        DelLine(9);
        if (MenuR()) return in::kMenu;
        const int16_t k = SelNumRx(series, i);
        if (k == kNoneLeft) return kNoneLeft;
        settextcolorvga(1, 1, 0);
        _DelLine(1);
        WrTxt(1, L(*ExTitle4a[size_t(k)]));
        settextcolorvga(1, 0, 0);
        WriteExXdiY(int16_t(k + 1), count);
        i = k;
        ExSeries& e = series[size_t(i)];
        ShowScore(e, total, lost, percentage);
        for (bool again = true; again;) {
            const Exercise& ex = *e.exercise;
            switch (MakeExL3(e)) {
                case in::kOK:
                    RispOk();
                    WriteRight(e, total, lost, percentage);
                    again = false;
                    break;
                case in::kLeft:
                    i = SelPrev(series, i);
                    again = false;
                    break;
                case in::kRight:
                    ++i;
                    again = false;
                    break;
                case in::kHelp:
                case in::kAnswer:
                    // Help and answer are the same display here, and cost a point each time.
                    SaveTable();
                    SaveBoard();
                    ClearTable();
                    MyTxt(2, L(LRISP_ES));
                    ViewSol3(NameToSquare(ex.pieces[0].square), NameToSquare(ex.solutions[0]),
                             NameToSquare(ex.pieces[1].square), true);
                    RestoreBoard();
                    RestoreTable();
                    WritePenalty(e, total, lost, percentage);
                    Refresh();
                    if (MenuReq) return in::kMenu;
                    break;
                case kWrong:
                    RispWrong();
                    WritePenalty(e, total, lost, percentage);
                    Riprova();
                    break;
                default:
                    if (MenuR()) return in::kMenu;
                    break;
            }
        }
    }
}
}  // namespace

void L4a() {
    if (!L4Opening(t40, t41, false, PresentScacco)) return;
    PresEx(t40);
    if (MenuR()) return;
    _ClearTable();
    if (ScoreOfFinishedSeries(ExSer4a, ScoreTot4a, ScorePerCent4a, ResetL4a)) return;
    _MyTxt(2, L(t420));
    MyRefTable();
    ExerR3(ExSer4a, ScoreTot4a, ScoreLost4a, ScorePerCent4a);
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    const int16_t percentage = ScorePerCent4a;
    WriteScoreEnd(ScoreTot4a, percentage);
    // Reset before the wait, so that Alt+M there cannot leave a finished series behind.
    ResetL4a();
    if (getContinueSosp() == in::kMenu) return;
    _ClearTable();
    WriteGrade(percentage);
    MyRefTable();
    getContinueSosp();
}
