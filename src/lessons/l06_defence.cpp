// Lesson 6, defence: no demonstration, two series of defending moves with a help text each.
// First a threatened piece is defended by moving another piece, then by capturing, moving
// or guarding. The first series stays done until the second is done too.
#include "board/board_view.h"
#include "input/input.h"
#include "lessons/l05_exchanges.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "shell/shell.h"
#include "texts/texts.h"

namespace {
// ---- 6.a: the first piece moves to the first answer square ----
constexpr ExPiece ExCnf6a1[] = {{wR, "f1"}, {wK, "g1"}, {wP, "a2"}, {wP, "c2"}, {bP, "a3"}, {bP, "c3"},
                                {wN, "b4"}, {wP, "e4"}, {bP, "f4"}, {bP, "a6"}, {bP, "c6"}, {bP, "b7"},
                                {bP, "d7"}, {bQ, "e7"}, {bK, "f8"}, {wB, "d3"}};
constexpr ExPiece ExCnf6a2[] = {{wP, "e3"}, {wK, "f2"}, {wN, "c4"}, {wB, "d5"}, {bP, "b6"},
                                {bK, "f6"}, {bP, "a7"}, {bQ, "d8"}, {bR, "e8"}};
constexpr ExPiece ExCnf6a3[] = {{bK, "a8"}, {bN, "f8"}, {bQ, "g8"}, {bP, "d7"}, {bP, "f7"}, {bB, "b6"},
                                {bP, "a5"}, {bP, "c5"}, {wP, "f5"}, {wN, "c4"}, {wR, "e4"}, {wP, "b3"},
                                {wP, "a2"}, {wB, "b2"}, {wK, "c1"}, {wQ, "f1"}, {wN, "b5"}};
constexpr ExPiece ExCnf6a4[] = {{wB, "a5"}, {wK, "f1"}, {wP, "d3"}, {wP, "c4"}, {wR, "d4"}, {wN, "e4"},
                                {bP, "g4"}, {wB, "b5"}, {wP, "d5"}, {bK, "e5"}, {bP, "d6"}, {bB, "g6"},
                                {bP, "c7"}, {bR, "e7"}, {bP, "h7"}, {bN, "e8"}};
constexpr ExPiece ExCnf6a5[] = {{bN, "f8"}, {bB, "c8"}, {bB, "e7"}, {bP, "f7"}, {bK, "g7"}, {bP, "b6"},
                                {bP, "g6"}, {bP, "h6"}, {wP, "a5"}, {wP, "e5"}, {wR, "d4"}, {wK, "e4"},
                                {wP, "g3"}, {wR, "h1"}, {wP, "b4"}, {wP, "f4"}};
constexpr ExPiece ExCnf6a6[] = {{bP, "b7"}, {bK, "g8"}, {bN, "e7"}, {bP, "f7"}, {bP, "g7"}, {bB, "a6"},
                                {wN, "d6"}, {bP, "h6"}, {bR, "a5"}, {bP, "c5"}, {wP, "d5"}, {bP, "a4"},
                                {wP, "a3"}, {wP, "g3"}, {wP, "b2"}, {wQ, "d2"}, {wP, "f2"}, {wK, "g2"}};
constexpr ExPiece ExCnf6a7[] = {{wQ, "e1"}, {wR, "d1"}, {wK, "g1"}, {wR, "b2"}, {wP, "c2"}, {wB, "d2"},
                                {wP, "f2"}, {wP, "h2"}, {wN, "f3"}, {wP, "g3"}, {bQ, "h3"}, {wP, "c4"},
                                {wP, "a5"}, {bP, "e5"}, {bP, "h5"}, {bP, "a6"}, {bB, "c6"}, {bR, "d6"},
                                {bP, "g6"}, {bP, "b7"}, {bP, "c7"}, {bK, "c8"}, {bR, "d8"}, {wP, "d3"},
                                {wP, "e3"}};
// The pawn on f2 is listed twice; drawn twice it is still one pawn.
constexpr ExPiece ExCnf6a8[] = {{bN, "d5"}, {wR, "e1"}, {wK, "g1"}, {wP, "b2"}, {bR, "c2"}, {wR, "e2"},
                                {wP, "f2"}, {wP, "h2"}, {wP, "f2"}, {wP, "d3"}, {wN, "f3"}, {wB, "g3"},
                                {bP, "d4"}, {bP, "a6"}, {bP, "g6"}, {bR, "d7"}, {bP, "f7"}, {bP, "h7"},
                                {bK, "g8"}, {bB, "g7"}};

constexpr ExSquare ExSol6a1[] = {"b1"};
constexpr ExSquare ExSol6a2[] = {"e4"};
constexpr ExSquare ExSol6a3[] = {"b7"};
constexpr ExSquare ExSol6a4[] = {"c3"};
constexpr ExSquare ExSol6a5[] = {"d7"};
constexpr ExSquare ExSol6a6[] = {"b6"};
constexpr ExSquare ExSol6a7[] = {"e2"};
constexpr ExSquare ExSol6a8[] = {"b4"};

Exercise Ex6a1{ExCnf6a1, ExSol6a1}, Ex6a2{ExCnf6a2, ExSol6a2}, Ex6a3{ExCnf6a3, ExSol6a3},
    Ex6a4{ExCnf6a4, ExSol6a4}, Ex6a5{ExCnf6a5, ExSol6a5}, Ex6a6{ExCnf6a6, ExSol6a6}, Ex6a7{ExCnf6a7, ExSol6a7},
    Ex6a8{ExCnf6a8, ExSol6a8};

// ---- 6.b ----
constexpr ExPiece ExCnf6b1[] = {{wR, "f2"}, {wB, "f1"}, {bR, "f7"}, {bR, "f8"}};
constexpr ExPiece ExCnf6b2[] = {{bB, "c6"}, {wR, "g1"}, {wK, "h2"}, {wP, "c4"}, {bN, "e4"},
                                {wP, "b5"}, {bP, "c5"}, {bK, "d7"}, {bR, "a8"}};
constexpr ExPiece ExCnf6b3[] = {{wB, "d2"}, {bR, "g1"}, {wP, "f4"}, {bB, "a5"},
                                {wN, "g5"}, {wR, "g6"}, {bN, "b7"}, {bR, "e8"}};
constexpr ExPiece ExCnf6b4[] = {{bQ, "c6"}, {wN, "c3"}, {bP, "f3"}, {wP, "d4"}, {wB, "b5"}, {wP, "c5"},
                                {wR, "e5"}, {wB, "g5"}, {bB, "b7"}, {bP, "c7"}, {wR, "h5"}};
constexpr ExPiece ExCnf6b5[] = {{wP, "b2"}, {wN, "c1"}, {wP, "d2"}, {wR, "f2"},
                                {wP, "f3"}, {wN, "c4"}, {bB, "g5"}, {bR, "c8"}};
constexpr ExPiece ExCnf6b6[] = {{wQ, "e3"}, {bQ, "c2"}, {wB, "d2"}, {wP, "e2"}, {wP, "f2"}, {wB, "f3"},
                                {bR, "e5"}, {bB, "f5"}, {bP, "f6"}, {bP, "g5"}, {bR, "a4"}};

constexpr ExSquare ExSol6b1[] = {"f7"};
constexpr ExSquare ExSol6b2[] = {"b7"};
constexpr ExSquare ExSol6b3[] = {"a5"};
constexpr ExSquare ExSol6b4[] = {"g6"};
constexpr ExSquare ExSol6b5[] = {"b3"};
constexpr ExSquare ExSol6b6[] = {"c3"};

Exercise Ex6b1{ExCnf6b1, ExSol6b1}, Ex6b2{ExCnf6b2, ExSol6b2}, Ex6b3{ExCnf6b3, ExSol6b3},
    Ex6b4{ExCnf6b4, ExSol6b4}, Ex6b5{ExCnf6b5, ExSol6b5}, Ex6b6{ExCnf6b6, ExSol6b6};

constexpr int16_t kNoneLeft = -1;

const char* L(const LangText& t) { return t[size_t(Lang)]; }
}  // namespace

std::array<ExSeries, 8> ExSer6a{{{&Ex6a1}, {&Ex6a2}, {&Ex6a3}, {&Ex6a4}, {&Ex6a5}, {&Ex6a6}, {&Ex6a7}, {&Ex6a8}}};
const std::array<const LangText*, 8> ExTitle6a{&Lmb, &Lmb, &Lmn, &Lmb, &Lmn, &Lmn, &Lmb, &Lmn};
const std::array<const LangText*, 8> ExHelp6a{&L6h_1, &L6h_2, &L6h_3, &L6h_4, &L6h_5, &L6h_6, &L6h_7, &L6h_8};
int16_t ScoreTot6a = 0, ScoreLost6a = 0, ScorePerCent6a = 0;

std::array<ExSeries, 6> ExSer6b{{{&Ex6b1}, {&Ex6b2}, {&Ex6b3}, {&Ex6b4}, {&Ex6b5}, {&Ex6b6}}};
const std::array<const LangText*, 6> ExTitle6b{&Lmb, &Lmn, &Lmb, &Lmn, &Lmb, &Lmb};
const std::array<const LangText*, 6> ExHelp6b{&L61h_1, &L61h_2, &L61h_3, &L61h_4, &L61h_5, &L61h_6};
int16_t ScoreTot6b = 0, ScoreLost6b = 0, ScorePerCent6b = 0;

void ResetL6() {
    ResetSeries(ExSer6a, ScoreTot6a, ScoreLost6a, ScorePerCent6a);
    ResetSeries(ExSer6b, ScoreTot6b, ScoreLost6b, ScorePerCent6b);
}

void L6() {
    OpenBoardScreen(L60, L61);
    getContinueSosp();
    if (MenuR()) return;
    PresEx(L60);
    ClearTable();
    if (MenuR()) return;

    if (SelNumRx(ExSer6a, 0) != kNoneLeft) {
        _ClearTable();
        _ClearBoard();
        _MyTxt(2, L(L6e20));
        ExerR6(ExSer6a, ScoreTot6a, ScoreLost6a, ScorePerCent6a, ExTitle6a, ExHelp6a);
        _ClearTable();
        _ClearBoard();
        if (MenuR()) return;
        Refresh();
        WriteScoreEnd(ScoreTot6a, ScorePerCent6a);
        getContinueSosp();
        if (MenuR()) return;
    }

    _ClearTable();
    _ClearBoard();
    if (SelNumRx(ExSer6b, 0) == kNoneLeft) {
        // Left through the menu right after its last answer: its score, then the reset a
        // finished series gets, or the lesson would stay locked for the rest of the run.
        Refresh();
        ScoreOfFinishedSeries(ExSer6b, ScoreTot6b, ScorePerCent6b, ResetL6);
        return;
    }
    _MyTxt(2, L(L6e201));
    ExerR6(ExSer6b, ScoreTot6b, ScoreLost6b, ScorePerCent6b, ExTitle6b, ExHelp6b);
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    WriteScoreEnd(ScoreTot6b, ScorePerCent6b);
    // Reset before the wait, so that Alt+M there cannot leave a finished lesson behind.
    ResetL6();
    getContinueSosp();
}
