// Lesson 4.c, checkmate: two mates shown, then ten mate-in-one exercises with a score and
// the advice to repeat the lesson after a poor one.
#include "board/board_view.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "lessons/l04_check.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "shell/shell.h"
#include "texts/texts.h"

namespace {
// The first piece mates by moving to the first answer square.
constexpr ExPiece ExCnf4c1[] = {{bR, "c6"}, {wK, "g1"}, {wP, "f2"}, {wP, "g2"}, {wP, "h2"}, {bK, "f8"}};
constexpr ExPiece ExCnf4c2[] = {{wB, "d8"}, {bK, "h8"}, {bP, "f7"}, {bP, "h7"}, {wR, "g5"}, {wK, "e4"}};
constexpr ExPiece ExCnf4c3[] = {{wP, "g5"}, {wK, "h5"}, {wB, "e6"}, {bK, "h7"}, {wR, "g8"}};
constexpr ExPiece ExCnf4c4[] = {{bQ, "b8"}, {bK, "c5"}, {wK, "a4"}};
constexpr ExPiece ExCnf4c5[] = {{wN, "e8"}, {wK, "c8"}, {wB, "c5"}, {bK, "a8"}};
constexpr ExPiece ExCnf4c6[] = {{wN, "d6"}, {wK, "h1"}, {wP, "h2"}, {bP, "h7"}, {bP, "g7"}, {bR, "g8"}, {bK, "h8"}};
constexpr ExPiece ExCnf4c7[] = {{bQ, "h6"}, {wK, "d1"}, {bN, "e4"}};
constexpr ExPiece ExCnf4c8[] = {{wQ, "a7"}, {wR, "g1"}, {wK, "d8"}, {bK, "h8"}};
// The knight stands on a3: on b3 it would give check to the black king on c1, and the
// queen's move to g2 would be illegal.
constexpr ExPiece ExCnf4c9[] = {{bQ, "c6"}, {wP, "f4"}, {wN, "a3"}, {bB, "h3"}, {wP, "h2"}, {bK, "c1"}, {wK, "g1"}};
constexpr ExPiece ExCnf4c10[] = {{bQ, "b5"}, {bN, "a5"}, {wP, "d4"}, {wP, "d2"}, {wK, "c3"}, {bK, "d1"}};
constexpr ExPiece HelpCnf4c[] = {{wQ, "d4"}, {wK, "g1"}, {wP, "h6"}, {bR, "e8"}, {bK, "g8"}};

constexpr ExSquare ExSol4c1[] = {"c1"};
constexpr ExSquare ExSol4c2[] = {"f6"};
constexpr ExSquare ExSol4c3[] = {"g6"};
constexpr ExSquare ExSol4c4[] = {"b4"};
constexpr ExSquare ExSol4c5[] = {"c7"};
constexpr ExSquare ExSol4c6[] = {"f7"};
constexpr ExSquare ExSol4c7[] = {"d2"};
constexpr ExSquare ExSol4c8[] = {"g7"};
constexpr ExSquare ExSol4c9[] = {"g2"};
constexpr ExSquare ExSol4c10[] = {"b3"};
constexpr ExSquare HelpSol4c[] = {"g7"};

Exercise Ex4c1{ExCnf4c1, ExSol4c1}, Ex4c2{ExCnf4c2, ExSol4c2}, Ex4c3{ExCnf4c3, ExSol4c3},
    Ex4c4{ExCnf4c4, ExSol4c4}, Ex4c5{ExCnf4c5, ExSol4c5}, Ex4c6{ExCnf4c6, ExSol4c6}, Ex4c7{ExCnf4c7, ExSol4c7},
    Ex4c8{ExCnf4c8, ExSol4c8}, Ex4c9{ExCnf4c9, ExSol4c9}, Ex4c10{ExCnf4c10, ExSol4c10};

constexpr int16_t kGoodScore = 60;  // below it the lesson is worth repeating

const char* L(const LangText& t) { return t[size_t(Lang)]; }

constexpr ExPiece kTwoRooks[] = {{wK, "e6"}, {wR, "b2"}, {wR, "a5"}, {bK, "e2"}};
constexpr ExPiece kRookAndKnight[] = {{wK, "h2"}, {wN, "f3"}, {bK, "f2"}, {bN, "d2"}, {bR, "d4"}};

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

void PresentScaccoMatto() {
    _ClearTable();
    _ClearBoard();
    PrintConf(kTwoRooks);
    const auto rank2 = Squares({"c2", "d2", "e2"});
    for (const int16_t s : rank2) _MarkSquare(s);
    _MyTxt(1, L(t4c10));
    Refresh();
    if (StopWait()) return;
    Slide("e2", "e1");
    ClearTable();
    UnmarkAll(rank2);
    if (StopWait()) return;
    Slide("a5", "a1");
    MarkAll(Squares({"c2", "d2", "e2", "f2", "g2", "h2", "b1", "c1", "d1", "e1"}));
    _ClearTable();
    _MyTxt(1, L(t4c13));
    MyRefTable();
    if (StopWait()) return;

    _ClearTable();
    _ClearBoard();
    PrintConf(kRookAndKnight);
    Refresh();
    if (StopWait()) return;
    Slide("d2", "f3");
    MyTxt(1, L(t4c10));
    if (StopWait()) return;
    ClearTable();
    Slide("h2", "h3");
    if (StopWait()) return;
    Slide("d4", "h4");
    _ClearTable();
    _MyTxt(1, L(t4c18));
    MyRefTable();
    getContinueSosp();
}
}  // namespace

std::array<ExSeries, 10> ExSer4c{{{&Ex4c1}, {&Ex4c2}, {&Ex4c3}, {&Ex4c4}, {&Ex4c5},
                                   {&Ex4c6}, {&Ex4c7}, {&Ex4c8}, {&Ex4c9}, {&Ex4c10}}};
Exercise HelpEx4c{HelpCnf4c, HelpSol4c};
const std::array<const LangText*, 10> ExTitle4c{&Lmn, &Lmb, &Lmb, &Lmn, &Lmb, &Lmb, &Lmn, &Lmb, &Lmn, &Lmn};
int16_t ScoreTot4c = 0, ScoreLost4c = 0, ScorePerCent4c = 0;

void ResetL4c() { ResetSeries(ExSer4c, ScoreTot4c, ScoreLost4c, ScorePerCent4c); }

void L4c() {
    if (!L4Opening(t4c0, t4c1, true, PresentScaccoMatto)) return;
    PresEx(t4c0);
    if (MenuR()) return;
    _ClearTable();
    if (ScoreOfFinishedSeries(ExSer4c, ScoreTot4c, ScorePerCent4c, ResetL4c)) return;
    _MyTxt(2, L(L8e0));
    MyRefTable();
    ExerRx(ExSer4c, ScoreTot4c, ScoreLost4c, ScorePerCent4c, HelpEx4c, ExTitle4c);
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    if (ScorePerCent4c < kGoodScore) WrRepLess();
    WriteScoreEnd(ScoreTot4c, ScorePerCent4c);
    // Reset before the wait, so that Alt+M there cannot leave a finished series behind.
    ResetL4c();
    getContinueSosp();
}
