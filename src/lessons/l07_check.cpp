// Lesson 7: "CHECK TO THE KING", five exercises in giving check without losing material, then
// "DEFENSE FROM CHECK", the three ways out of check shown on the board (as often as the user
// likes) and ten exercises in getting out of check. Each half keeps its own score.
#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/l07_check.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
// First half: the first piece gives check by moving to the first answer square.
constexpr ExPiece ExCnf7a1[] = {{bQ, "f6"}, {wR, "a1"}, {wB, "c1"}, {wK, "e1"}, {wR, "h1"}, {wP, "c2"},
                                {wP, "d2"}, {wN, "e2"}, {wN, "c3"}, {wP, "h3"}, {wP, "b4"}, {bP, "e4"},
                                {wP, "f4"}, {wP, "b5"}, {wP, "f5"}, {bN, "h5"}, {bP, "a6"}, {bP, "c7"},
                                {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bR, "f8"}, {bK, "g8"}};
constexpr ExPiece ExCnf7a2[] = {{bB, "d7"}, {wR, "d1"}, {wR, "h1"}, {wK, "c2"}, {wP, "a3"}, {wP, "b3"},
                                {wN, "c3"}, {wP, "g3"}, {wP, "b4"}, {wP, "f4"}, {bP, "a7"}, {bP, "b7"},
                                {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "c8"}, {bR, "f8"}, {bK, "g8"}};
constexpr ExPiece ExCnf7a3[] = {{wR, "d1"}, {wB, "f2"}, {wK, "g2"}, {wP, "b3"}, {wN, "f3"}, {wP, "g3"},
                                {wP, "h3"}, {wP, "a4"}, {bP, "a5"}, {bP, "b6"}, {bN, "g6"}, {bB, "b7"},
                                {bP, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "f8"}};
constexpr ExPiece ExCnf7a4[] = {{wN, "f3"}, {wK, "g1"}, {wP, "a2"}, {wP, "g2"}, {wP, "h2"}, {wP, "c3"},
                                {wR, "b4"}, {bP, "f4"}, {bP, "g4"}, {bP, "e5"}, {bP, "h5"}, {bB, "c6"},
                                {bP, "g6"}, {bP, "a7"}, {bP, "b7"}, {bK, "h7"}, {bR, "g8"}};
constexpr ExPiece ExCnf7a5[] = {{bP, "g7"}, {wR, "f1"}, {wR, "h1"}, {bR, "c2"}, {wP, "b3"}, {wP, "f3"},
                                {wQ, "a4"}, {bB, "b4"}, {wP, "d4"}, {wP, "g4"}, {wK, "h4"}, {wN, "b5"},
                                {bP, "b6"}, {bP, "f6"}, {bQ, "b7"}, {bN, "h7"}, {bR, "f8"}, {bK, "g8"}};

// Second half: the first piece takes its king out of check by moving to the first answer.
constexpr ExPiece ExCnf7b1[] = {{wK, "e1"}, {wR, "a1"}, {wB, "f1"}, {bQ, "h4"}, {wR, "h1"}, {wP, "c2"},
                                {wP, "d2"}, {wN, "e2"}, {wN, "c3"}, {wP, "h3"}, {wP, "b4"}, {bP, "e4"},
                                {wP, "f4"}, {wP, "b5"}, {wP, "f5"}, {bN, "h5"}, {bP, "a6"}, {bP, "c7"},
                                {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bR, "f8"}, {bK, "g8"}};
constexpr ExPiece ExCnf7b2[] = {{bN, "g6"}, {wR, "d8"}, {wB, "f2"}, {wK, "g2"}, {wN, "f3"}, {wP, "g3"},
                                {wP, "h3"}, {wP, "a4"}, {bP, "a5"}, {bP, "b6"}, {bB, "b7"}, {wP, "b3"},
                                {bP, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
constexpr ExPiece ExCnf7b3[] = {{bK, "h7"}, {wN, "g5"}, {wK, "g1"}, {wP, "a2"}, {wP, "h2"}, {wP, "c3"},
                                {wR, "b4"}, {bP, "f4"}, {bP, "g4"}, {bP, "e5"}, {bP, "h5"}, {bB, "c6"},
                                {bP, "g6"}, {bP, "a7"}, {bP, "b7"}, {wP, "g2"}, {bR, "g8"}, {bR, "g7"},
                                {bN, "h6"}};
constexpr ExPiece ExCnf7b4[] = {{wK, "g2"}, {wR, "c1"}, {wR, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"},
                                {wP, "a3"}, {wN, "f3"}, {wP, "g3"}, {bB, "h3"}, {wP, "b4"}, {wQ, "c4"},
                                {bP, "a6"}, {bP, "b6"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"},
                                {bQ, "c8"}, {bR, "e8"}, {bK, "g8"}};
constexpr ExPiece ExCnf7b5[] = {{wK, "g2"}, {wR, "c1"}, {wR, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"},
                                {wP, "a3"}, {wN, "f3"}, {wP, "g3"}, {bB, "h3"}, {wP, "b4"}, {wQ, "c4"},
                                {bP, "a6"}, {bP, "b6"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"},
                                {bQ, "b8"}, {bR, "e8"}, {bK, "g8"}, {wB, "h1"}};
constexpr ExPiece ExCnf7b6[] = {{wN, "f4"}, {wK, "f1"}, {wQ, "b2"}, {wP, "f2"}, {bQ, "c4"},
                                {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
constexpr ExPiece ExCnf7b7[] = {{bQ, "f4"}, {wR, "d1"}, {wK, "f1"}, {wP, "f2"}, {wP, "c3"}, {wB, "d3"}, {wB, "d4"},
                                {wP, "a5"}, {bN, "f6"}, {bP, "h6"}, {bP, "f7"}, {bP, "g7"}, {wR, "b8"}, {bK, "g8"}};
constexpr ExPiece ExCnf7b8[] = {{bP, "f7"}, {wR, "d1"}, {wK, "f1"}, {wB, "b2"}, {wP, "f2"}, {bQ, "a4"},
                                {wB, "e4"}, {bB, "f4"}, {bP, "g5"}, {bP, "h6"}, {bK, "g7"}, {wR, "b8"}};
constexpr ExPiece ExCnf7b9[] = {{wK, "b1"}, {wR, "e2"}, {wB, "a3"}, {wR, "d3"}, {wN, "e3"}, {wP, "f3"},
                                {wP, "e4"}, {bB, "h4"}, {bQ, "b5"}, {bP, "e5"}, {bP, "f5"}, {wB, "h6"},
                                {bP, "b6"}, {bR, "f6"}, {bP, "c7"}, {bK, "b8"}};
constexpr ExPiece ExCnf7b10[] = {{bN, "c6"}, {wK, "g1"}, {wP, "f2"}, {bQ, "f3"}, {wP, "g3"}, {bB, "h3"},
                                 {wB, "f4"}, {wN, "e6"}, {bP, "a7"}, {bP, "b7"}, {wQ, "b8"}, {bK, "a8"}};

constexpr ExSquare ExSol7a1[] = {"h4"};
constexpr ExSquare ExSol7a2[] = {"f5"};
constexpr ExSquare ExSol7a3[] = {"d8"};
constexpr ExSquare ExSol7a4[] = {"g5"};
constexpr ExSquare ExSol7a5[] = {"g5"};
constexpr ExSquare ExSol7b1[] = {"d1"};
constexpr ExSquare ExSol7b2[] = {"f8"};
constexpr ExSquare ExSol7b3[] = {"h8"};
constexpr ExSquare ExSol7b4[] = {"h1"};
constexpr ExSquare ExSol7b5[] = {"h3"};
constexpr ExSquare ExSol7b6[] = {"e2"};
constexpr ExSquare ExSol7b7[] = {"b8"};
constexpr ExSquare ExSol7b8[] = {"f6"};
constexpr ExSquare ExSol7b9[] = {"c2"};
constexpr ExSquare ExSol7b10[] = {"b8"};

Exercise Ex7a1{ExCnf7a1, ExSol7a1}, Ex7a2{ExCnf7a2, ExSol7a2}, Ex7a3{ExCnf7a3, ExSol7a3},
    Ex7a4{ExCnf7a4, ExSol7a4}, Ex7a5{ExCnf7a5, ExSol7a5};
Exercise Ex7b1{ExCnf7b1, ExSol7b1}, Ex7b2{ExCnf7b2, ExSol7b2}, Ex7b3{ExCnf7b3, ExSol7b3},
    Ex7b4{ExCnf7b4, ExSol7b4}, Ex7b5{ExCnf7b5, ExSol7b5}, Ex7b6{ExCnf7b6, ExSol7b6}, Ex7b7{ExCnf7b7, ExSol7b7},
    Ex7b8{ExCnf7b8, ExSol7b8}, Ex7b9{ExCnf7b9, ExSol7b9}, Ex7b10{ExCnf7b10, ExSol7b10};

constexpr uint32_t kDemoPause = 1000;  // ms to look at a position before its move

const char* L(const LangText& t) { return t[size_t(Lang)]; }

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

void Show(std::initializer_list<ExPiece> pieces) {
    for (const ExPiece& p : pieces) _PrintPiece(p.piece, NameToSquare(p.square));
}

// A new position of the demonstration with its text.
void NewPosition(const LangText& text, std::initializer_list<ExPiece> pieces) {
    _ClearTable();
    _ClearBoard();
    _MyTxt(1, L(text));
    Show(pieces);
    Refresh();
}

// "LESSON 7" and the title of the half in the highlight colour.
void Title(const LangText& t) {
    settextcolorvga(1, 1, 0);
    _MyTxt(3, L(L70));
    _MyTxt(5, L(t));
    settextcolorvga(1, 0, 0);
    Refresh();
}
}  // namespace

std::array<ExSeries, 5> ExSer7a{{{&Ex7a1}, {&Ex7a2}, {&Ex7a3}, {&Ex7a4}, {&Ex7a5}}};
std::array<ExSeries, 10> ExSer7b{{{&Ex7b1}, {&Ex7b2}, {&Ex7b3}, {&Ex7b4}, {&Ex7b5},
                                   {&Ex7b6}, {&Ex7b7}, {&Ex7b8}, {&Ex7b9}, {&Ex7b10}}};
const std::array<const LangText*, 5> ExTitle7a{&Lmn, &Lmn, &Lmb, &Lmb, &Lmn};
const std::array<const LangText*, 5> ExHelp7a{&L7h_1, &L7h_1, &L7h_3, &L7h_4, &L7h_5};
const std::array<const LangText*, 10> ExTitle7b{&Lmb, &Lmn, &Lmn, &Lmb, &Lmb, &Lmb, &Lmn, &Lmn, &Lmb, &Lmn};
const std::array<const LangText*, 10> ExHelp7b{&L72h_1, &L72h_2, &L72h_3, &L72h_4, &L72h_5,
                                               &L72h_6, &L72h_7, &L72h_8, &L72h_9, &L72h_0};
int16_t ScoreTot7a = 0, ScoreLost7a = 0, ScorePerCent7a = 0;
int16_t ScoreTot7b = 0, ScoreLost7b = 0, ScorePerCent7b = 0;

void ResetL7() {
    ResetSeries(ExSer7a, ScoreTot7a, ScoreLost7a, ScorePerCent7a);
    ResetSeries(ExSer7b, ScoreTot7b, ScoreLost7b, ScorePerCent7b);
}

void PresentL7() {
    // Escape or interpose: a rook checks along the eighth rank.
    NewPosition(L7p01, {{bK, "f8"}, {bR, "e6"}, {bP, "f7"}, {bP, "g6"}, {wR, "c2"}});
    if (StopWait()) return;
    Slide("c2", "c8");
    if (StopWait()) return;
    PanelText(L7p02);
    if (StopWait()) return;
    PanelText(L7p03);
    TimDelay(kDemoPause);
    Slide("f8", "g7");
    if (StopWait()) return;
    _ClearTable();
    _MyTxt(1, L(L7p04));
    _ClearPiece(NameToSquare("g7"));
    _PrintPiece(bK, NameToSquare("f8"));
    Refresh();
    TimDelay(kDemoPause);
    Slide("e6", "e8");
    if (StopWait()) return;

    // A knight's check cannot be blocked.
    NewPosition(L7p05, {{bK, "g8"}, {bR, "f8"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {wN, "c6"}});
    if (StopWait()) return;
    Slide("c6", "e7");
    TimDelay(kDemoPause);
    Slide("g8", "h8");
    if (StopWait()) return;

    // Capture the checking piece.
    NewPosition(L7p06, {{bK, "f8"}, {bP, "f7"}, {bP, "g6"}, {wR, "e1"}});
    if (StopWait()) return;
    Slide("e1", "e8");
    PanelText(L7p08);
    TimDelay(kDemoPause);
    Slide("f8", "e8");
    if (StopWait()) return;

    // Not when the checking piece is defended.
    NewPosition(L7p09, {{bK, "f8"}, {bP, "f7"}, {bP, "g6"}, {wR, "e2"}, {wQ, "e1"}});
    if (StopWait()) return;
    PanelText(L7p10);
    TimDelay(kDemoPause);
    Slide("e2", "e8");
    if (StopWait()) return;
    PanelText(L7p11);
    if (StopWait()) return;
    TimDelay(kDemoPause);
    Slide("f8", "g7");
    getContinueSosp();
}

void L7() {
    OpenBoardScreen(L70, L71);
    getContinueSosp();
    if (MenuR()) return;

    // Check to the king; a half finished on an earlier visit is skipped without its score.
    if (SelNumRx(ExSer7a, 0) != -1) {
        PresEx(L70);
        if (MenuR()) return;
        _ClearTable();
        _ClearBoard();
        _MyTxt(2, L(L7e0));
        MyRefTable();
        ExerR6(ExSer7a, ScoreTot7a, ScoreLost7a, ScorePerCent7a, ExTitle7a, ExHelp7a);
        _ClearTable();
        if (MenuR()) return;
        Refresh();
        WriteScoreEnd(ScoreTot7a, ScorePerCent7a);
        getContinueSosp();
        if (MenuR()) return;
    }

    // Defence from check: the demonstration, as often as the user likes, unless skipped.
    _ClearTable();
    _ClearBoard();
    Title(L72);
    const int16_t r = getContinueSosp();
    if (MenuR()) return;
    if (r != in::kRight) {
        for (;;) {
            if (MenuR()) return;
            PresentL7();
            ClearBoard();
            if (MenuR()) return;
            if (OkContinue() == in::kRight) break;
        }
        if (MenuR()) return;
    }
    PresEx(L70);
    if (MenuR()) return;

    _ClearTable();
    _ClearBoard();
    Refresh();
    // Finished but left through the menu right after its last answer: the final score, then
    // the reset a finished lesson gets, or the lesson would stay locked for the whole run.
    if (ScoreOfFinishedSeries(ExSer7b, ScoreTot7b, ScorePerCent7b, ResetL7)) return;
    _MyTxt(2, L(L7e02));
    MyRefTable();
    ExerR6(ExSer7b, ScoreTot7b, ScoreLost7b, ScorePerCent7b, ExTitle7b, ExHelp7b);
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    WriteScoreEnd(ScoreTot7b, ScorePerCent7b);
    // Reset before the wait, so that Alt+M there cannot leave a finished lesson behind.
    ResetL7();
    getContinueSosp();
}
