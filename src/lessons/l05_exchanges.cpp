// Lesson 5, advantageous exchanges: a capture that pays and one that does not, shown as
// often as the user likes; then five yes/no questions on whether a capture is favourable,
// and eight moves that attack an undefended piece without putting the mover en prise, each
// with a help of its own. The first series stays done until the second is done too.
#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "board/square_picking.h"
#include "lessons/l05_exchanges.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
// ---- 5.a: the framed piece (the first) may capture; is it worth it? ----
constexpr ExPiece ExCnf5a1[] = {{wB, "b4"}, {wK, "f2"}, {wP, "f3"}, {bK, "g7"},
                                {bN, "e7"}, {bP, "g6"}, {bP, "f6"}, {wP, "e2"}};
constexpr ExPiece ExCnf5a2[] = {{bN, "b5"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                                {bR, "e7"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                                {wP, "f3"}, {wQ, "c3"}, {wR, "c2"}};
constexpr ExPiece ExCnf5a3[] = {{wQ, "c3"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                                {bR, "e7"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                                {wP, "f3"}, {bN, "b5"}, {wR, "c2"}};
constexpr ExPiece ExCnf5a4[] = {{wR, "c3"}, {wK, "d1"}, {wN, "c2"}, {wN, "g5"}, {wQ, "f3"},
                                {wP, "a4"}, {wP, "d3"}, {wP, "e2"}, {wP, "g3"}, {bK, "f8"},
                                {bN, "a6"}, {bB, "g7"}, {bB, "c7"}, {bR, "e7"}, {bR, "b8"},
                                {bP, "b7"}, {bP, "c5"}, {bP, "e6"}, {bP, "f7"}, {bP, "g4"}};
constexpr ExPiece ExCnf5a5[] = {{bP, "g4"}, {wK, "d1"}, {wN, "c2"}, {wN, "g5"}, {wQ, "f3"},
                                {wP, "a4"}, {wP, "d3"}, {wP, "e2"}, {wP, "g3"}, {bK, "f8"},
                                {bN, "a6"}, {bB, "g7"}, {bB, "c7"}, {bR, "e7"}, {bR, "b8"},
                                {bP, "b7"}, {bP, "c5"}, {bP, "e6"}, {bP, "f7"}, {wR, "c3"}};

// Yes: the square of the capture that pays. No: nothing.
constexpr ExSquare ExSol5a1[] = {"e7"};
constexpr ExSquare ExSol5a2[] = {"c3"};
constexpr ExSquare ExSol5a5[] = {"f3"};

Exercise Ex5a1{ExCnf5a1, ExSol5a1}, Ex5a2{ExCnf5a2, ExSol5a2}, Ex5a3{ExCnf5a3, {}}, Ex5a4{ExCnf5a4, {}},
    Ex5a5{ExCnf5a5, ExSol5a5};

// ---- 5.b: the first piece moves to any answer square ----
constexpr ExPiece ExCnf5b1[] = {{bB, "d6"}, {wN, "c1"}};
constexpr ExPiece ExCnf5b2[] = {{wR, "d1"}, {wB, "h5"}, {bB, "c5"}};
constexpr ExPiece ExCnf5b3[] = {{bN, "f5"}, {wQ, "b3"}, {wB, "f8"}, {wB, "f1"}, {wR, "h8"}};
constexpr ExPiece ExCnf5b4[] = {{wB, "g1"}, {wN, "g8"}, {bN, "g4"}, {bN, "b8"}};
constexpr ExPiece ExCnf5b5[] = {{bQ, "h8"}, {bN, "g8"}, {wR, "a8"}, {wB, "b8"}};
constexpr ExPiece ExCnf5b6[] = {{wQ, "a3"}, {bP, "c7"}, {bB, "b6"}, {bR, "g5"}};
constexpr ExPiece ExCnf5b7[] = {{bN, "f2"}, {bR, "h2"}, {wQ, "c5"}, {wR, "a2"}, {wN, "b2"}};
constexpr ExPiece ExCnf5b8[] = {{wQ, "h2"}, {bR, "f8"}, {bR, "g7"}, {bN, "g8"}, {bN, "g6"}, {bB, "e7"}};

constexpr ExSquare ExSol5b1[] = {"a3", "f4"};
constexpr ExSquare ExSol5b2[] = {"c1", "d5"};
constexpr ExSquare ExSol5b3[] = {"d4"};
constexpr ExSquare ExSol5b4[] = {"a7"};
constexpr ExSquare ExSol5b5[] = {"h1"};
constexpr ExSquare ExSol5b6[] = {"e7", "c1"};
constexpr ExSquare ExSol5b7[] = {"e4"};
constexpr ExSquare ExSol5b8[] = {"b2"};

Exercise Ex5b1{ExCnf5b1, ExSol5b1}, Ex5b2{ExCnf5b2, ExSol5b2}, Ex5b3{ExCnf5b3, ExSol5b3},
    Ex5b4{ExCnf5b4, ExSol5b4}, Ex5b5{ExCnf5b5, ExSol5b5}, Ex5b6{ExCnf5b6, ExSol5b6}, Ex5b7{ExCnf5b7, ExSol5b7},
    Ex5b8{ExCnf5b8, ExSol5b8};

// The squares each help marks.
constexpr ExSquare HelpSq5b1[] = {"b2", "a3", "d2", "e3", "f4"};      // the bishop's lines to the knight
constexpr ExSquare HelpSq5b3[] = {"g7", "e7", "d6", "e3", "g3", "h4", "h6"};  // where the knight is taken
constexpr ExSquare HelpSq5b4[] = {"h2", "f2", "e3", "h6", "f6"};      // what the black knight attacks
constexpr ExSquare HelpSq5b7[] = {"d1", "d3", "h5"};                  // what the white pieces attack

constexpr int16_t kWrong = 100;
constexpr int16_t kNoneLeft = -1;
constexpr uint32_t kAnswerPause = 1000;  // ms to look at the position before an answer move

// The capture of the demonstration: the white queen takes the knight on e5.
constexpr ExPiece kExchange[] = {{wK, "g1"}, {wR, "c2"}, {wQ, "e1"}, {wP, "f2"}, {wP, "g3"}, {bK, "b7"},
                                 {bQ, "d7"}, {bN, "e5"}, {bP, "h7"}, {bP, "b6"}, {bP, "c5"}};
constexpr ExPiece kGuard[] = {{bR, "e7"}};  // which makes the capture lose the queen

const char* L(const LangText& t) { return t[size_t(Lang)]; }

int16_t FirstSquare(const Exercise& ex) { return NameToSquare(ex.pieces[0].square); }

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// The marks and text of a help over the exercise, until a key.
int16_t ShowHelp(std::span<const ExSquare> marks, const LangText* text) {
    SaveTable();
    SaveBoard();
    ClearTable();
    for (const ExSquare& s : marks) MarkSquare(NameToSquare(s));
    if (text) MyTxt(1, L(*text));
    const int16_t r = getContinueSosp();
    // The crosses go with the help; the exercise is drawn afresh next anyway.
    for (const ExSquare& s : marks) _SMarkSquare(NameToSquare(s));
    _RestoreTable();
    _RestoreBoard();
    Refresh();
    return r;
}

// The yes/no help: the rule of a favourable capture.
int16_t HelpYesNo() {
    SaveTable();
    _ClearTable();
    _MyTxt(1, L(L5Help));
    MyRefTable();
    const int16_t r = getContinueSosp();
    RestoreTable();
    return r;
}

// The answer of a yes/no exercise: its explanation.
int16_t AnswerYesNo(int16_t i) {
    SaveTable();
    ClearTable();
    MyTxt(1, L(*ExExpl5a[size_t(i)]));
    const int16_t r = getContinueSosp();
    RestoreTable();
    return r;
}

// The answer of a move exercise: every right move in turn, each from the position.
int16_t AnswerMove(const Exercise& ex) {
    SaveTable();
    ClearTable();
    SaveBoard();
    MyTxt(1, L(LRispEs));
    int16_t r = 0;
    for (const ExSquare& s : ex.solutions) {
        RestoreBoard();
        TimDelay(kAnswerPause);
        MovePiece(FirstSquare(ex), NameToSquare(s));
        r = getContinueSosp();
        if (r == in::kMenu) break;
    }
    RestoreBoard();
    RestoreTable();
    return r;
}

// The heading of both series: the piece or the side on line 1, the counter and the score.
void Heading5(std::span<ExSeries> series, int16_t k, const LangText& title, bool refreshCounter, int16_t& total,
              int16_t& lost, int16_t& percentage) {
    settextcolorvga(1, 1, 0);
    DelLine(1);
    MyTxt(1, L(title));
    settextcolorvga(1, 0, 0);
    if (refreshCounter) WriteExXdiY(int16_t(k + 1), int16_t(series.size()));
    else _WriteExXdiY(int16_t(k + 1), int16_t(series.size()));
    ShowScore(series[size_t(k)], total, lost, percentage);
}

constexpr SeriesRun kYesNo{
    .heading = [](std::span<ExSeries> series, int16_t k, int16_t& total, int16_t& lost, int16_t& percentage) {
        Heading5(series, k, *ExTitle5a[size_t(k)], true, total, lost, percentage);
    },
    .attempt = [](int16_t, ExSeries& e) { return MakeExL5(e); },
    .help = [](int16_t, ExSeries&) { return HelpYesNo(); },
    .answer = [](int16_t i, ExSeries&) { return AnswerYesNo(i); },
};
constexpr SeriesRun kMoves{
    .heading = [](std::span<ExSeries> series, int16_t k, int16_t& total, int16_t& lost, int16_t& percentage) {
        Heading5(series, k, *ExTitle5b[size_t(k)], false, total, lost, percentage);
    },
    .attempt = [](int16_t, ExSeries& e) { return MakeExL52(e); },
    .help = [](int16_t i, ExSeries&) { return funHelp[size_t(i)](); },
    .answer = [](int16_t, ExSeries& e) { return AnswerMove(*e.exercise); },
};

// The final score of a series on a cleared screen, until a key.
void FinalScore(int16_t total, int16_t percentage) {
    Refresh();
    WriteScoreEnd(total, percentage);
    getContinueSosp();
}
}  // namespace

std::array<ExSeries, 5> ExSer5a{{{&Ex5a1}, {&Ex5a2}, {&Ex5a3}, {&Ex5a4}, {&Ex5a5}}};
const std::array<const LangText*, 5> ExTitle5a{&LNPab, &LNPcn, &LNPdb, &LNPtb, &LNPpn};
const std::array<const LangText*, 5> ExExpl5a{&L5e1, &L5e2, &L5e3, &L5e4, &L5e5};
int16_t ScoreTot5a = 0, ScoreLost5a = 0, ScorePerCent5a = 0;

std::array<ExSeries, 8> ExSer5b{{{&Ex5b1}, {&Ex5b2}, {&Ex5b3}, {&Ex5b4}, {&Ex5b5}, {&Ex5b6}, {&Ex5b7}, {&Ex5b8}}};
const std::array<const LangText*, 8> ExTitle5b{&Lmn, &Lmb, &Lmn, &Lmb, &Lmn, &Lmb, &Lmn, &Lmb};
int16_t ScoreTot5b = 0, ScoreLost5b = 0, ScorePerCent5b = 0;

void ResetL5() {
    ResetSeries(ExSer5a, ScoreTot5a, ScoreLost5a, ScorePerCent5a);
    ResetSeries(ExSer5b, ScoreTot5b, ScoreLost5b, ScorePerCent5b);
}

int16_t SelNumR5(std::span<const ExSeries> series, int16_t start) { return SelNumR(series, start); }

int16_t fHelp1() { return ShowHelp(HelpSq5b1, nullptr); }
int16_t fHelp2() { return ShowHelp({}, &L5es2); }
int16_t fHelp3() { return ShowHelp(HelpSq5b3, &L5es3); }
int16_t fHelp4() { return ShowHelp(HelpSq5b4, &L5es4); }
int16_t fHelp5() { return ShowHelp({}, &L5es5); }
int16_t fHelp6() { return ShowHelp({}, &L5es6); }
int16_t fHelp7() { return ShowHelp(HelpSq5b7, &L5es7); }
int16_t fHelp8() { return ShowHelp({}, &L5es8); }
const std::array<int16_t (*)(), 8> funHelp{fHelp1, fHelp2, fHelp3, fHelp4, fHelp5, fHelp6, fHelp7, fHelp8};

void PresentL5() {
    _ClearTable();
    _ClearBoard();
    _MyTxt(1, L(L52));
    PrintConf(kExchange);
    Refresh();
    if (StopWait()) return;
    Slide("e1", "e5");
    if (StopWait()) return;

    _ClearTable();
    _ClearBoard();
    _MyTxt(1, L(L53));
    PrintConf(kExchange);
    PrintConf(kGuard);
    Refresh();
    if (StopWait()) return;
    _ClearTable();
    Slide("e1", "e5");
    MyTxt(1, L(L54));
    if (StopWait()) return;
    Slide("e7", "e5");
    getContinueSosp();
    _ClearTable();
    _ClearBoard();
}

int16_t MakeExL5(ExSeries& entry) {
    const Exercise& ex = *entry.exercise;
    _ClearBoard();
    PrintConf(ex.pieces);
    _LightSq(FirstSquare(ex));
    NRefreshScreen();
    const bool yesIsRight = !ex.solutions.empty();
    for (;;) {
        const int16_t r = getYN();
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) {
            DLightSq();
            return r;
        }
        if (r == in::kYes || r == in::kNo) {
            DLightSq();
            return (r == in::kYes) == yesIsRight ? in::kOK : kWrong;
        }
    }
}

int16_t MakeExL52(ExSeries& entry) {
    const Exercise& ex = *entry.exercise;
    _ClearBoard();
    PrintConf(ex.pieces);
    NRefreshScreen();
    for (;;) {
        int16_t from = 0, to = 0;
        const int16_t r = getMove(from, to);
        if (r == in::kMove) {
            if (from != FirstSquare(ex) || !_TestInSol(to, ex.solutions)) return kWrong;
            MovePiece(from, to);
            return in::kOK;
        }
        if (r == in::kMenu) return in::kMenu;
        if (r >= in::kLeft && r <= in::kAnswer) return r;
    }
}

int16_t ExerR5(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage) {
    return RunLessonSeries(series, total, lost, percentage, kYesNo);
}

int16_t ExerR52(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage) {
    return RunLessonSeries(series, total, lost, percentage, kMoves);
}

void L5() {
    OpenBoardScreen(L50, L51);
    const int16_t r = getContinueSosp();
    if (MenuR()) return;
    if (r != in::kRight) {
        for (;;) {
            if (MenuR()) return;
            PresentL5();
            ClearBoard();
            if (MenuR()) return;
            if (OkContinue() == in::kRight) break;
        }
        if (MenuR()) return;
    }
    _ClearTable();
    _ClearBoard();
    PresEx(L50);
    if (MenuR()) return;

    if (SelNumR5(ExSer5a, 0) != kNoneLeft) {
        _ClearTable();
        _ClearBoard();
        _MyTxt(2, L(L5e0));
        MyRefTable();
        ExerR5(ExSer5a, ScoreTot5a, ScoreLost5a, ScorePerCent5a);
        _ClearTable();
        _ClearBoard();
        if (MenuR()) return;
        FinalScore(ScoreTot5a, ScorePerCent5a);
        if (MenuR()) return;
    }

    _ClearTable();
    _ClearBoard();
    if (SelNumRx(ExSer5b, 0) == kNoneLeft) {
        // Left through the menu right after its last answer: its score, then the reset a
        // finished series gets, or the lesson would stay locked for the rest of the run.
        Refresh();
        ScoreOfFinishedSeries(ExSer5b, ScoreTot5b, ScorePerCent5b, ResetL5);
        return;
    }
    _MyTxt(2, L(L5e20));
    MyRefTable();
    ExerR52(ExSer5b, ScoreTot5b, ScoreLost5b, ScorePerCent5b);
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    WriteScoreEnd(ScoreTot5b, ScorePerCent5b);
    // Reset before the wait, so that Alt+M there cannot leave a finished lesson behind.
    ResetL5();
    getContinueSosp();
}
