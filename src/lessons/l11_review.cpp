// Lesson 11, review exercises: en passant, giving check, castling twice, mate in one twice,
// a favourable capture, defence twice and the double attack, one routine each, scored as one
// series of ten with a grade at the end. The routines reuse the runners of the lessons they
// review: the en passant capture of lesson 3, the castling question of lesson 4, the move
// and capture runners of the framework and lesson 9's answer display.
#include "lessons/l11_review.h"

#include <algorithm>

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "board/square_picking.h"
#include "lessons/l03_capturing.h"
#include "lessons/l04_check.h"
#include "lessons/l09_attacks.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

// 1: after d7-d5 the pawn on e5 takes en passant and lands on d6.
const std::array<ExPiece, 8> ExCnf11_0{
    {{wK, "d2"}, {wP, "d4"}, {wP, "f4"}, {wP, "e5"}, {bP, "b5"}, {bP, "c6"}, {bP, "d7"}, {bK, "c7"}}};
// 3: may Black castle king side? No: the knight on h6 watches g8.
const std::array<ExPiece, 11> ExCnf11_2{{{wK, "e3"}, {wP, "c4"}, {wP, "f4"}, {bP, "b6"}, {bP, "c6"}, {bP, "g6"},
                                         {wN, "h6"}, {bP, "d7"}, {bP, "h7"}, {bK, "e8"}, {bR, "h8"}}};
// 4: may Black castle queen side? Yes.
const std::array<ExPiece, 11> ExCnf11_3{{{wK, "e3"}, {wP, "c4"}, {wP, "f4"}, {bP, "b6"}, {bP, "c6"}, {bP, "g6"},
                                         {wN, "h6"}, {bP, "d7"}, {bP, "h7"}, {bK, "e8"}, {bR, "a8"}}};

namespace {
// The move exercises: the first piece moves to the first answer square. The yes/no exercise
// has no answer square: its capture does not pay.
constexpr ExPiece ExCnf11_1[] = {{wQ, "a2"}, {wK, "c1"}, {wR, "f1"}, {wP, "c3"}, {bP, "c4"},
                                 {wN, "f4"}, {bP, "a5"}, {bR, "f5"}, {wP, "g5"}, {bP, "b6"},
                                 {bP, "e6"}, {bK, "b7"}, {bP, "c7"}, {bQ, "d7"}};
constexpr ExPiece ExCnf11_4[] = {{wR, "g2"}, {wK, "e1"}, {wR, "b3"}, {wP, "e4"}, {bQ, "f4"}, {wP, "d5"},
                                 {bB, "e5"}, {wP, "h5"}, {bK, "a6"}, {bP, "h6"}, {bP, "c7"}};
constexpr ExPiece ExCnf11_5[] = {{bR, "e7"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                                 {wQ, "c3"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                                 {wP, "f3"}, {bN, "b5"}, {wR, "c2"}};
constexpr ExPiece ExCnf11_6[] = {{wB, "h6"}, {wR, "d1"}, {wN, "b2"}, {wK, "f3"}, {wP, "a4"}, {bP, "c4"},
                                 {wP, "d4"}, {bB, "a5"}, {bP, "d5"}, {bB, "f5"}, {bK, "f6"}, {bR, "b7"}};
constexpr ExPiece ExCnf11_7[] = {{wQ, "c3"}, {wK, "g1"}, {wR, "f1"}, {wB, "b2"}, {wP, "f2"},
                                 {wP, "g2"}, {wP, "h2"}, {wN, "f3"}, {bP, "a4"}, {wP, "b4"},
                                 {bN, "e4"}, {bP, "b5"}, {wP, "d6"}, {bB, "e6"}, {bQ, "b7"},
                                 {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "f8"}, {bK, "g8"}};
constexpr ExPiece ExCnf11_8[] = {{wQ, "c2"}, {wK, "d1"}, {wR, "h1"}, {wB, "b2"}, {wP, "f2"},
                                 {wP, "g2"}, {wP, "h2"}, {wN, "f3"}, {bP, "a4"}, {wP, "b4"},
                                 {bN, "e4"}, {bP, "b5"}, {wP, "d6"}, {bB, "e6"}, {bQ, "a7"},
                                 {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "f8"}, {bK, "g8"}};
constexpr ExPiece ExCnf11_9[] = {{wP, "f2"}, {wR, "f1"}, {wK, "g1"}, {wP, "d2"}, {wP, "h2"}, {wP, "b3"},
                                 {wB, "e3"}, {wP, "g3"}, {bP, "b4"}, {wN, "e4"}, {bP, "a5"}, {bP, "b6"},
                                 {bP, "f6"}, {bQ, "b7"}, {bR, "d7"}, {bP, "g7"}, {bK, "d8"}, {bP, "h7"}};

constexpr ExSquare ExSol11_1[] = {"g2"};
constexpr ExSquare ExSol11_4[] = {"a2"};
constexpr ExSquare ExSol11_6[] = {"c1"};
constexpr ExSquare ExSol11_7[] = {"g7"};
constexpr ExSquare ExSol11_9[] = {"f3"};

Exercise Ex11_1{ExCnf11_1, ExSol11_1}, Ex11_4{ExCnf11_4, ExSol11_4}, Ex11_5{ExCnf11_5, {}},
    Ex11_6{ExCnf11_6, ExSol11_6}, Ex11_7{ExCnf11_7, ExSol11_7}, Ex11_9{ExCnf11_9, ExSol11_9};
// 9: Black takes on f2 with the knight or the queen, the white queen takes back, the other
// one takes again. The answer display plays the knight's capture.
constexpr ExRecapture Ex11_8{ExCnf11_8, 2, "f2", {"e4", "a7"}, "c2"};

constexpr int16_t kCount = 10;
constexpr int16_t kWrong = 100;
constexpr int16_t kNoneLeft = -1;
constexpr uint32_t kBeforeDoubleStep = 500;  // ms to look at the position before Black's pawn moves

const char* L(const LangText& t) { return t[size_t(Lang)]; }
int16_t Sq(const char* name) { return NameToSquare(name); }
bool Leaves(int16_t r) { return r == in::kMenu || r == in::kLeft || r == in::kRight; }

// The heading of a move exercise: whose move on line 1, the instruction under it.
int16_t MoveExercise(int16_t n, const LangText& instruction) {
    settextcolorvga(1, 1, 0);
    _WrTxt(1, L(Lmb));
    settextcolorvga(1, 0, 0);
    _MyTxt(2, L(instruction));
    MyRefTable();
    return MakeExL11(ExSer11[size_t(n)]);
}

// A yes to exercise 3 costs its point at once.
void CastlingYesCosts() { WritePenalty(ExSer11[2], ScoreTot11, ScoreLost11, ScorePerCent11); }
}  // namespace

// The points start at 0, so that the first visit of the run starts a series.
std::array<ExSeries, 10> ExSer11{{{nullptr, nullptr, 0},
                                  {&Ex11_1, nullptr, 0},
                                  {nullptr, nullptr, 0},
                                  {nullptr, nullptr, 0},
                                  {&Ex11_4, nullptr, 0},
                                  {&Ex11_5, nullptr, 0},
                                  {&Ex11_6, nullptr, 0},
                                  {&Ex11_7, nullptr, 0},
                                  {nullptr, &Ex11_8, 0},
                                  {&Ex11_9, nullptr, 0}}};
int16_t ScoreTot11 = 0, ScoreLost11 = 0, ScorePerCent11 = 0;

void ResetL11() { ResetSeries(ExSer11, ScoreTot11, ScoreLost11, ScorePerCent11); }

void ScoreUtil11() { ScoreUtil(ScoreTot11, ScoreLost11, ScorePerCent11); }

int16_t SelNumR11(int16_t start, int16_t count) {
    count = std::clamp<int16_t>(count, 0, kCount);
    return SelNumR(std::span(ExSer11).first(size_t(count)), start);
}

// ---- The exercises ----

int16_t ExPassant11(int16_t target, int16_t pawn, int16_t captured) {
    for (;;) {
        const int16_t r = getMouseSquare();
        if (r >= 0 && r < 64) {
            if (r != target) return kWrong;
            CaptureEnPassant(pawn, target, captured);
            return in::kOK;
        }
        if (Leaves(r)) return r;
    }
}

int16_t MakeExL11(ExSeries& entry) {
    const Exercise& ex = *entry.exercise;
    int16_t r = 0;
    do r = MakeExLx(entry);
    while (r == in::kHelp);
    if (r == in::kOK) MovePiece(Sq(ex.pieces[0].square), Sq(ex.solutions[0]));
    if (r == in::kAnswer) ShowRightMove(ex, LRISP_ES, 1);
    return r;
}

int16_t MakeExL11_6(const Exercise& ex) {
    _ClearBoard();
    PrintConf(ex.pieces);
    _LightSq(Sq(ex.pieces[0].square));
    NRefreshScreen();
    const bool favourable = !ex.solutions.empty();
    for (;;) {
        const int16_t r = getYN();
        if (r == in::kYes || r == in::kNo) {
            DLightSq();
            return (r == in::kYes) == favourable ? in::kOK : kWrong;
        }
        if (Leaves(r)) {
            DLightSq();
            return r;
        }
    }
}

int16_t L11_0() {
    // Drawn on a clear board: a second attempt must not find the pawn already on d5.
    _ClearBoard();
    PrintConf(ExCnf11_0);
    Refresh();
    TimDelay(kBeforeDoubleStep);
    MovePiece(Sq("d7"), Sq("d5"));
    _MyTxt(1, L(t3031b));
    MyRefTable();
    return ExPassant11(Sq("d6"), Sq("e5"), Sq("d5"));
}

int16_t L11_1() { return MoveExercise(1, L7e0); }

int16_t L11_2() {
    _ClearBoard();
    PrintConf(ExCnf11_2);
    _MyTxt(1, L(L4b1));
    Refresh();
    return AskCastlingIllegal({}, CastlingYesCosts);
}

int16_t L11_3() {
    _ClearBoard();
    PrintConf(ExCnf11_3);
    _MyTxt(1, L(L4b1));
    Refresh();
    for (;;) {
        const int16_t r = getYN();
        if (Leaves(r)) return r;
        if (r == in::kYes) {
            ArrOOOB();
            return in::kOK;
        }
        if (r == in::kNo) return kWrong;
    }
}

int16_t L11_4() { return MoveExercise(4, L8e0); }

int16_t L11_5() {
    settextcolorvga(1, 1, 0);
    _DelLine(1);
    _MyTxt(1, L(LNPtn));
    settextcolorvga(1, 0, 0);
    _MyTxt(2, L(L5e0));
    MyRefTable();
    return MakeExL11_6(*ExSer11[5].exercise);
}

int16_t L11_6() { return MoveExercise(6, L6e20); }

int16_t L11_7() { return MoveExercise(7, L8e0); }

int16_t L11_8() {
    settextcolorvga(1, 1, 0);
    _MyTxt(1, L(Lmn));
    settextcolorvga(1, 0, 0);
    _MyTxt(2, L(L910));
    MyRefTable();
    const int16_t r = MakeExL9(ExSer11[8]);
    if (r == in::kAnswer) ShowAnswer9(ExSer11[8]);
    return r;
}

int16_t L11_9() { return MoveExercise(9, L6e20); }

int16_t ExL11(int16_t n) {
    constexpr std::array<int16_t (*)(), kCount> routines{L11_0, L11_1, L11_2, L11_3, L11_4,
                                                         L11_5, L11_6, L11_7, L11_8, L11_9};
    if (n < 0 || n >= kCount) return in::kRight;
    return routines[size_t(n)]();
}

// ---- The series ----

int16_t Ex11() {
    int16_t i = 0;
    for (;;) {
        _ClearTable();
        _ClearBoard();
        Refresh();
        if (MenuR()) return in::kMenu;
        const int16_t k = SelNumR11(i, kCount);
        if (k == kNoneLeft) return kNoneLeft;
        _WriteExXdiY(int16_t(k + 1), kCount);
        ScoreUtil11();
        _WriteScore(ExSer11[size_t(k)].value, ScoreTot11, ScorePerCent11);
        MyRefTable();
        i = k;
        ExSeries& e = ExSer11[size_t(i)];
        for (bool again = true; again;) {
            const int16_t r = ExL11(i);
            switch (r) {
                case in::kOK:
                    RispOk();
                    WriteRight(e, ScoreTot11, ScoreLost11, ScorePerCent11);
                    if (getContinueSosp() == in::kMenu || MenuR()) return in::kMenu;
                    again = false;
                    break;
                case in::kLeft:
                    i = SelPrev(ExSer11, i);
                    again = false;
                    break;
                case in::kRight:
                    ++i;
                    again = false;
                    break;
                case in::kHelp: WritePenalty(e, ScoreTot11, ScoreLost11, ScorePerCent11); break;
                case in::kAnswer: WriteShown(e, ScoreTot11, ScoreLost11, ScorePerCent11); break;
                case kWrong:
                    RispWrong();
                    WritePenalty(e, ScoreTot11, ScoreLost11, ScorePerCent11);
                    Riprova();
                    break;
                default:
                    if (MenuR()) return in::kMenu;
                    break;
            }
            // Alt+M at the wait of an answer display (or of the castling shown in exercise 3)
            // leaves at once instead of being lost to the next attempt.
            if (again && MenuReq) return in::kMenu;
        }
    }
}

void L11() {
    OpenBoardScreen(L_10, L_11, 1);
    getContinueSosp();
    if (MenuR()) return;
    // The only reset: the first visit of the run, and the first after a finished series,
    // start a new series.
    if (SelNumR11(0, kCount) == kNoneLeft) ResetL11();
    ClearTable();
    Ex11();
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    WriteGrade(ScorePerCent11);
    WriteScoreEnd(ScoreTot11, ScorePerCent11);
    getContinueSosp();
}
