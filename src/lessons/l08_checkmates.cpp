// Lesson 8, "CHECKMATES": ten mates in one, six positions in which the user shows the square
// where a white queen mates, and eight more mates in one. The three series share one score.
#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/l07_check.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
// First and third series: the first piece mates by moving to the first answer square.
constexpr ExPiece ExCnf8a1[] = {{wR, "e1"}, {wK, "a2"}, {wP, "b3"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
constexpr ExPiece ExCnf8a2[] = {{bQ, "b8"}, {bK, "c4"}, {bR, "h2"}, {wK, "a1"}};
constexpr ExPiece ExCnf8a3[] = {{wR, "c3"}, {wR, "b7"}, {wK, "h1"}, {bK, "h8"}};
constexpr ExPiece ExCnf8a4[] = {{bQ, "a8"}, {bK, "d3"}, {bN, "h4"}, {wK, "g1"}};
constexpr ExPiece ExCnf8a5[] = {{wQ, "d4"}, {bR, "b8"}, {bR, "f8"}, {bK, "g8"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"},
                                {wB, "c3"}, {wP, "g3"}, {wP, "f2"}, {wB, "g2"}, {wP, "h2"}, {wR, "a1"}, {wK, "h1"}};
constexpr ExPiece ExCnf8a6[] = {{wR, "g1"}, {wK, "e6"}, {wN, "f6"}, {bK, "h8"}, {bP, "h7"}};
constexpr ExPiece ExCnf8a7[] = {{bQ, "b6"}, {bR, "f6"}, {wQ, "a3"}, {wP, "b3"}, {bK, "f3"}, {wP, "c2"}, {wK, "f1"}};
constexpr ExPiece ExCnf8a8[] = {{wQ, "h7"}, {bK, "b8"}, {bQ, "c8"}, {wK, "b6"},
                                {bP, "e5"}, {wP, "c4"}, {wN, "b3"}, {bB, "c3"}};
constexpr ExPiece ExCnf8a9[] = {{wP, "b6"}, {bK, "a8"}, {bN, "b8"}, {bR, "d8"}, {bP, "a7"},
                                {wP, "a6"}, {wK, "a5"}, {bQ, "g4"}, {wQ, "a2"}};
constexpr ExPiece ExCnf8a10[] = {{bR, "g1"}, {wR, "g8"}, {bP, "f7"}, {bP, "a6"}, {bK, "d6"}, {bP, "e6"}, {bB, "g6"},
                                 {wP, "b3"}, {wP, "e3"}, {wP, "a2"}, {wP, "f2"}, {wK, "a1"}, {wR, "b1"}};

// Second series: the position without the queen; a white queen on the first answer mates.
constexpr ExPiece ExCnf8b1[] = {{bR, "b8"}, {bR, "h6"}, {bK, "h4"}, {wP, "h2"}, {wK, "f3"}};
constexpr ExPiece ExCnf8b2[] = {{wN, "b8"}, {bK, "d8"}, {bR, "f8"}, {bB, "c7"}, {wK, "g6"}, {wR, "h1"}};
constexpr ExPiece ExCnf8b3[] = {{wN, "d8"}, {bK, "h8"}, {wR, "f7"}, {bB, "e5"}, {bB, "e4"}, {wK, "b4"}, {bN, "c7"}};
constexpr ExPiece ExCnf8b4[] = {{bK, "b8"}, {bP, "c7"}, {bB, "a6"}, {bR, "b6"}, {wK, "d4"}, {wB, "h1"}};
constexpr ExPiece ExCnf8b5[] = {{wK, "c6"}, {bK, "a8"}};
constexpr ExPiece ExCnf8b6[] = {{bN, "a8"}, {wR, "b7"}, {wR, "h7"}, {bK, "c6"}, {wP, "c4"}, {bR, "b2"}, {wK, "e1"}};

constexpr ExPiece ExCnf8c1[] = {{wQ, "f2"}, {wK, "a2"}, {wR, "d1"}, {wP, "a3"}, {wP, "b3"}, {bP, "e5"}, {bN, "a6"},
                                {bP, "b6"}, {bP, "d6"}, {wP, "g6"}, {bR, "c7"}, {bK, "e7"}, {bR, "d8"}};
constexpr ExPiece ExCnf8c2[] = {{wR, "c1"}, {wR, "e1"}, {wK, "g1"}, {wP, "b2"}, {wP, "f2"}, {wP, "g2"},
                                {wP, "h2"}, {wB, "g3"}, {wP, "c4"}, {bP, "d4"}, {wP, "e4"}, {bP, "c5"},
                                {bP, "b7"}, {bN, "d7"}, {bP, "f7"}, {bK, "a8"}, {bR, "d8"}, {bR, "e8"}};
// The knight on g5 stands twice in the list, as the position was written down: drawn twice,
// it shows one knight.
constexpr ExPiece ExCnf8c3[] = {{bN, "g5"}, {wR, "e1"}, {wK, "g1"}, {wR, "h1"}, {wP, "a2"}, {bP, "e2"}, {wP, "f2"},
                                {wN, "h2"}, {wP, "b3"}, {bP, "f3"}, {wP, "g3"}, {bP, "b4"}, {wB, "e4"}, {wP, "h4"},
                                {bP, "a5"}, {bB, "f5"}, {bN, "g5"}, {bP, "e6"}, {bP, "g7"}, {bP, "h7"}, {bK, "e8"}};
constexpr ExPiece ExCnf8c4[] = {{bB, "e6"}, {wK, "b1"}, {wB, "c1"}, {wR, "d1"}, {wR, "h1"}, {wP, "c2"},
                                {wQ, "e2"}, {wB, "g2"}, {wN, "f3"}, {wP, "g3"}, {wP, "h3"}, {wP, "b4"},
                                {bP, "e4"}, {wP, "f4"}, {bP, "f5"}, {bP, "h6"}, {bP, "a7"}, {bP, "b7"},
                                {bP, "c7"}, {bQ, "f7"}, {bB, "g7"}, {bK, "c8"}, {bR, "d8"}, {bR, "h8"}};
constexpr ExPiece ExCnf8c5[] = {{wN, "f5"}, {wK, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"}, {wP, "a3"},
                                {wP, "g3"}, {wB, "h3"}, {wP, "b4"}, {bP, "a5"}, {bP, "g5"}, {bP, "b7"},
                                {bP, "c7"}, {bP, "f7"}, {bP, "h7"}, {bR, "e8"}, {bR, "f8"}, {bK, "g8"}};
constexpr ExPiece ExCnf8c6[] = {{wR, "e4"}, {wK, "g2"}, {wP, "f2"}, {wR, "d5"}, {bP, "f5"}, {bN, "g5"},
                                {bK, "h5"}, {bR, "a6"}, {bB, "f6"}, {bP, "g6"}, {wN, "f7"}, {wP, "g3"}};
constexpr ExPiece ExCnf8c7[] = {{wB, "c4"}, {wR, "a1"}, {wN, "b1"}, {wQ, "d1"}, {wK, "e1"}, {wR, "h1"}, {wP, "a2"},
                                {wP, "b2"}, {wP, "c2"}, {wP, "d2"}, {wP, "f2"}, {wP, "g2"}, {wP, "h2"}, {wP, "e4"},
                                {bP, "c5"}, {wB, "c1"}, {wN, "g5"}, {bP, "a6"}, {bN, "c6"}, {bN, "f6"}, {bP, "b7"},
                                {bP, "d7"}, {bP, "e7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bB, "c8"},
                                {bQ, "d8"}, {bK, "e8"}, {bB, "f8"}, {bR, "h8"}};
constexpr ExPiece ExCnf8c8[] = {{bP, "g3"}, {wR, "e1"}, {wK, "f1"}, {wP, "a2"}, {bR, "b2"}, {wB, "b3"}, {bP, "f3"},
                                {wB, "d4"}, {bN, "h3"}, {wP, "b5"}, {bP, "d6"}, {bP, "c7"}, {bK, "d7"}};

constexpr ExSquare ExSol8a1[] = {"e8"};
constexpr ExSquare ExSol8a2[] = {"b2"};
constexpr ExSquare ExSol8a3[] = {"c8"};
constexpr ExSquare ExSol8a4[] = {"g2"};
constexpr ExSquare ExSol8a5[] = {"g7"};
constexpr ExSquare ExSol8a6[] = {"g8"};
constexpr ExSquare ExSol8a7[] = {"f2"};
constexpr ExSquare ExSol8a8[] = {"a7"};
constexpr ExSquare ExSol8a9[] = {"b7"};
constexpr ExSquare ExSol8a10[] = {"b1"};
constexpr ExSquare ExSol8b1[] = {"g4"};
constexpr ExSquare ExSol8b2[] = {"d7"};
constexpr ExSquare ExSol8b3[] = {"f8"};
constexpr ExSquare ExSol8b4[] = {"a8"};
constexpr ExSquare ExSol8b5[] = {"b7"};
constexpr ExSquare ExSol8b6[] = {"d5"};
constexpr ExSquare ExSol8c1[] = {"f7"};
constexpr ExSquare ExSol8c2[] = {"a1"};
constexpr ExSquare ExSol8c3[] = {"h3"};
constexpr ExSquare ExSol8c4[] = {"a2"};
constexpr ExSquare ExSol8c5[] = {"h6"};
constexpr ExSquare ExSol8c6[] = {"h4"};
constexpr ExSquare ExSol8c7[] = {"f7"};
constexpr ExSquare ExSol8c8[] = {"g2"};

Exercise Ex8a1{ExCnf8a1, ExSol8a1}, Ex8a2{ExCnf8a2, ExSol8a2}, Ex8a3{ExCnf8a3, ExSol8a3},
    Ex8a4{ExCnf8a4, ExSol8a4}, Ex8a5{ExCnf8a5, ExSol8a5}, Ex8a6{ExCnf8a6, ExSol8a6}, Ex8a7{ExCnf8a7, ExSol8a7},
    Ex8a8{ExCnf8a8, ExSol8a8}, Ex8a9{ExCnf8a9, ExSol8a9}, Ex8a10{ExCnf8a10, ExSol8a10};
Exercise Ex8b1{ExCnf8b1, ExSol8b1}, Ex8b2{ExCnf8b2, ExSol8b2}, Ex8b3{ExCnf8b3, ExSol8b3},
    Ex8b4{ExCnf8b4, ExSol8b4}, Ex8b5{ExCnf8b5, ExSol8b5}, Ex8b6{ExCnf8b6, ExSol8b6};
Exercise Ex8c1{ExCnf8c1, ExSol8c1}, Ex8c2{ExCnf8c2, ExSol8c2}, Ex8c3{ExCnf8c3, ExSol8c3},
    Ex8c4{ExCnf8c4, ExSol8c4}, Ex8c5{ExCnf8c5, ExSol8c5}, Ex8c6{ExCnf8c6, ExSol8c6}, Ex8c7{ExCnf8c7, ExSol8c7},
    Ex8c8{ExCnf8c8, ExSol8c8};

const char* L(const LangText& t) { return t[size_t(Lang)]; }

// The running score of the three series, until a key. False on a menu request.
bool ShowScore8() {
    WriteScoreEnd(ScoreTot8, ScorePerCent8);
    getContinueSosp();
    return !MenuR();
}
}  // namespace

std::array<ExSeries, 10> ExSer8a{{{&Ex8a1}, {&Ex8a2}, {&Ex8a3}, {&Ex8a4}, {&Ex8a5},
                                   {&Ex8a6}, {&Ex8a7}, {&Ex8a8}, {&Ex8a9}, {&Ex8a10}}};
std::array<ExSeries, 6> ExSer8b{{{&Ex8b1}, {&Ex8b2}, {&Ex8b3}, {&Ex8b4}, {&Ex8b5}, {&Ex8b6}}};
std::array<ExSeries, 8> ExSer8c{{{&Ex8c1}, {&Ex8c2}, {&Ex8c3}, {&Ex8c4}, {&Ex8c5}, {&Ex8c6}, {&Ex8c7}, {&Ex8c8}}};
const std::array<const LangText*, 10> ExTitle8a{&Lmb, &Lmn, &Lmb, &Lmn, &Lmb, &Lmb, &Lmn, &Lmb, &Lmb, &Lmn};
const std::array<const LangText*, 10> ExHelp8a{&L8h_1, &L8h_2, &L8h_3, &L8h_4, &L8h_5,
                                               &L8h_6, &L8h_7, &L8h_7, &L8h_9, &L8h_0};
const std::array<const LangText*, 6> ExHelp8b{&L82h_1, &L82h_2, &L82h_3, &L82h_4, &L82h_5, &L82h_6};
const std::array<const LangText*, 8> ExTitle8c{&Lmb, &Lmb, &Lmn, &Lmn, &Lmb, &Lmb, &Lmb, &Lmn};
const std::array<const LangText*, 8> ExHelp8c{&L8_3h_1, &L8_3h_2, &L8_3h_3, &L8_3h_3,
                                              &L8_3h_3, &L8_3h_3, &L8_3h_7, &L8_3h_8};
int16_t ScoreTot8 = 0, ScoreLost8 = 0, ScorePerCent8 = 0;

void ResetL8() {
    ResetSeries(ExSer8a, ScoreTot8, ScoreLost8, ScorePerCent8);
    ResetSeries(ExSer8b, ScoreTot8, ScoreLost8, ScorePerCent8);
    ResetSeries(ExSer8c, ScoreTot8, ScoreLost8, ScorePerCent8);
}

void L8() {
    OpenBoardScreen(L80, L81);
    getContinueSosp();
    if (MenuR()) return;
    PresEx(L80);
    if (MenuR()) return;

    // A series finished on an earlier visit is skipped without the score.
    if (SelNumRx(ExSer8a, 0) != -1) {
        _ClearTable();
        _ClearBoard();
        _MyTxt(2, L(L8e0));
        MyRefTable();
        ExerR6(ExSer8a, ScoreTot8, ScoreLost8, ScorePerCent8, ExTitle8a, ExHelp8a);
        _ClearTable();
        _ClearBoard();
        if (MenuR()) return;
        Refresh();
        if (!ShowScore8()) return;
    }
    if (SelNumRx(ExSer8b, 0) != -1) {
        _ClearTable();
        _ClearBoard();
        _MyTxt(1, L(L8e02));
        MyRefTable();
        ExerR8(ExSer8b, ScoreTot8, ScoreLost8, ScorePerCent8, ExHelp8b);
        _ClearTable();
        if (MenuR()) return;
        if (!ShowScore8()) return;
    }

    _ClearTable();
    _ClearBoard();
    Refresh();
    // Finished but left through the menu right after its last answer: the final score, then
    // the reset a finished lesson gets, or the lesson would stay locked for the whole run.
    if (ScoreOfFinishedSeries(ExSer8c, ScoreTot8, ScorePerCent8, ResetL8)) return;
    _MyTxt(2, L(L8e0));
    MyRefTable();
    ExerR6(ExSer8c, ScoreTot8, ScoreLost8, ScorePerCent8, ExTitle8c, ExHelp8c);
    if (MenuR()) return;
    _ClearTable();
    WriteScoreEnd(ScoreTot8, ScorePerCent8);
    // Reset before the wait, so that Alt+M there cannot leave a finished lesson behind.
    ResetL8();
    getContinueSosp();
}
