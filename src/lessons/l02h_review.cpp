// Lesson 2h, review exercises: ten mixed exercises in which the user marks every square the
// lit piece can reach, captures included. Two of them end with a pawn taking on the last rank,
// and the user chooses the piece it becomes. The result is graded in words.
#include "lessons/l02h_review.h"

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
constexpr int16_t kNoneLeft = -1;

const char* L(const LangText& t) { return t[size_t(Lang)]; }

// The first piece is the one asked about.
constexpr ExPiece ExCnfFin1[] = {{wB, "c3"}, {wN, "a5"}, {wR, "g7"}, {bR, "c1"}, {bQ, "e4"}, {bP, "f6"}};
constexpr ExPiece ExCnfFin2[] = {{wK, "d5"}, {wN, "d4"}, {bB, "e3"}, {bP, "a7"}};
constexpr ExPiece ExCnfFin3[] = {{bQ, "g2"}, {bR, "h5"}, {bN, "f3"}, {wN, "g8"}, {wB, "c3"}, {wP, "e4"}};
constexpr ExPiece ExCnfFin4[] = {{bP, "e5"}, {wB, "d4"}, {wR, "e3"}, {wR, "g3"}};
constexpr ExPiece ExCnfFin5[] = {{bN, "b4"}, {wR, "c6"}, {wK, "c5"}, {wQ, "d3"},
                                 {wP, "e3"}, {wP, "e5"}, {bB, "b2"}, {bR, "a6"}};
constexpr ExPiece ExCnfFin6[] = {{wR, "a1"}, {wQ, "c1"}, {wN, "a2"}, {bB, "b2"}, {bN, "d1"}};
constexpr ExPiece ExCnfFin7[] = {{wP, "c7"}, {bN, "d8"}};
constexpr ExPiece ExCnfFin8[] = {{bN, "a8"}, {wP, "a6"}, {bR, "b8"}, {bB, "a7"}, {bP, "c7"}};
constexpr ExPiece ExCnfFin9[] = {{wB, "g8"}, {wK, "f7"}, {bN, "f8"}, {bR, "e6"}};
constexpr ExPiece ExCnfFin10[] = {{bP, "e2"}, {wR, "f1"}, {wN, "e1"}};

constexpr ExSquare ExSolFin1[] = {"a1", "b2", "d4", "e5", "f6", "b4", "d2", "e1"};
constexpr ExSquare ExSolFin2[] = {"c6", "d6", "e6", "c5", "e5", "c4", "e4"};
constexpr ExSquare ExSolFin3[] = {"f1", "g1", "h1", "a2", "b2", "c2", "d2", "e2", "f2",
                                  "h2", "h3", "g3", "g4", "g5", "g6", "g7", "g8"};
constexpr ExSquare ExSolFin4[] = {"e4", "d4"};
constexpr ExSquare ExSolFin5[] = {"a2", "c2", "d3", "d5", "c6"};
constexpr ExSquare ExSolFin6[] = {"b1"};
constexpr ExSquare ExSolFin7[] = {"c8", "d8"};
constexpr ExSquare ExSolFin8[] = {"b6"};
constexpr ExSquare ExSolFin9[] = {"h7"};
constexpr ExSquare ExSolFin10[] = {"f1"};

Exercise ExFin1{ExCnfFin1, ExSolFin1}, ExFin2{ExCnfFin2, ExSolFin2}, ExFin3{ExCnfFin3, ExSolFin3},
    ExFin4{ExCnfFin4, ExSolFin4}, ExFin5{ExCnfFin5, ExSolFin5}, ExFin6{ExCnfFin6, ExSolFin6},
    ExFin7{ExCnfFin7, ExSolFin7}, ExFin8{ExCnfFin8, ExSolFin8}, ExFin9{ExCnfFin9, ExSolFin9},
    ExFin10{ExCnfFin10, ExSolFin10};

// The worked examples: a white piece alone on d4 and every square it reaches.
constexpr ExPiece HelpCnfB[] = {{wB, "d4"}};
constexpr ExPiece HelpCnfK[] = {{wK, "d4"}};
constexpr ExPiece HelpCnfQ[] = {{wQ, "d4"}};
constexpr ExPiece HelpCnfP[] = {{wP, "d4"}};
constexpr ExPiece HelpCnfN[] = {{wN, "d4"}};
constexpr ExPiece HelpCnfR[] = {{wR, "d4"}};
constexpr ExSquare HelpSolB[] = {"a1", "b2", "c3", "e5", "f6", "g7", "h8", "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr ExSquare HelpSolK[] = {"c3", "d3", "e3", "c4", "e4", "c5", "d5", "e5"};
constexpr ExSquare HelpSolQ[] = {"d1", "d2", "d3", "d5", "d6", "d7", "d8", "a4", "b4", "c4", "e4", "f4", "g4", "h4",
                                 "a1", "b2", "c3", "e5", "f6", "g7", "h8", "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr ExSquare HelpSolP[] = {"d5"};
constexpr ExSquare HelpSolN[] = {"b3", "b5", "c2", "c6", "e2", "e6", "f3", "f5"};
constexpr ExSquare HelpSolR[] = {"d1", "d2", "d3", "d5", "d6", "d7", "d8", "a4", "b4", "c4", "e4", "f4", "g4", "h4"};

Exercise HelpExB{HelpCnfB, HelpSolB}, HelpExK{HelpCnfK, HelpSolK}, HelpExQ{HelpCnfQ, HelpSolQ},
    HelpExP{HelpCnfP, HelpSolP}, HelpExN{HelpCnfN, HelpSolN}, HelpExR{HelpCnfR, HelpSolR};

// The exercise's heading, counter and score.
void Heading(std::span<ExSeries> series, int16_t i, int16_t& total, int16_t& lost, int16_t& percentage) {
    settextcolorvga(1, 1, 0);
    _DelLine(1);
    MyTxt(1, L(*ExTitleFin[size_t(i)]));
    settextcolorvga(1, 0, 0);
    WriteExXdiY(int16_t(i + 1), int16_t(series.size()));
    ShowScore(series[size_t(i)], total, lost, percentage);
}

// After a right answer to a pawn exercise: the pawn takes on the last rank and becomes the
// piece the user chooses. False on a menu request.
bool Promote(int16_t i) {
    for (const PromotionFin& p : PromoFin) {
        if (p.exercise != i) continue;
        const int16_t from = NameToSquare(p.from), to = NameToSquare(p.to);
        SMarkSquare(to);
        MovePiece(from, to);
        PrintPiece(SelPromotePawn(to), to);
        if (getContinueSosp() == in::kMenu) return false;
        DelLine(9);
    }
    return true;
}

// The worked example of the same piece with its squares marked, until a key.
int16_t ShowHelp(const ExSeries& help) {
    const Exercise& ex = *help.exercise;
    SaveTable();
    SaveBoard();
    _ClearTable();
    _ClearBoard();
    PrintConf(ex.pieces);
    for (const ExSquare& s : ex.solutions) _MarkSquare(NameToSquare(s));
    Refresh();
    const int16_t r = getContinueSosp();
    _ClearBoard();
    _RestoreTable();
    _RestoreBoard();
    NRefreshScreen();
    return r;
}


}  // namespace

std::array<ExSeries, 10> ExSer1B{{{&ExFin1}, {&ExFin2}, {&ExFin3}, {&ExFin4}, {&ExFin5},
                                   {&ExFin6}, {&ExFin7}, {&ExFin8}, {&ExFin9}, {&ExFin10}}};
std::array<ExSeries, 10> HelpFin{{{&HelpExB}, {&HelpExK}, {&HelpExQ}, {&HelpExP}, {&HelpExN},
                                   {&HelpExR}, {&HelpExP}, {&HelpExN}, {&HelpExB}, {&HelpExP}}};
const std::array<const LangText*, 10> ExTitleFin{&tb2106f, &tb2101f, &tb2102f, &tb2103f, &tb2104f,
                                                 &tb2105f, &tb2103f, &tb2104f, &tb2106f, &tb2103f};
const std::array<PromotionFin, 2> PromoFin{{{6, "c7", "d8"}, {9, "e2", "f1"}}};
int16_t ScoreTot1B = 0, ScoreLost1B = 0, ScorePerCent1B = 0;

void Reset2fin() { ResetSeries(ExSer1B, ScoreTot1B, ScoreLost1B, ScorePerCent1B); }

void Exerl(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage) {
    static constexpr SeriesRun run{
        .heading = Heading,
        .attempt = [](int16_t, ExSeries& e) { return MakeExL2(e); },
        .help = [](int16_t i, ExSeries&) { return ShowHelp(HelpFin[size_t(i)]); },
        .answer = [](int16_t, ExSeries& e) { return ShowMarkedAnswer(*e.exercise); },
        .afterRight = Promote,
    };
    RunLessonSeries(series, total, lost, percentage, run);
}

void L2fin() {
    OpenBoardScreen(tb2000fin, tb2000f, 1);
    getContinueSosp();
    if (MenuR()) return;

    const bool open = SelNumR(ExSer1B, 0) != kNoneLeft;
    if (open) {
        _ClearTable();
        _MyTxt(2, L(tb2020f));
        Exerl(ExSer1B, ScoreTot1B, ScoreLost1B, ScorePerCent1B);
    }
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    const int16_t percentage = ScorePerCent1B;
    WriteScoreEnd(ScoreTot1B, percentage);
    // Reset before the wait, so that Alt+M there cannot leave a finished series behind; a
    // series found finished on entry (left through the menu right after its last answer) is
    // reset here as well, without a grade.
    Reset2fin();
    if (getContinueSosp() == in::kMenu || !open) return;
    _ClearTable();
    WriteGrade(percentage);
    MyRefTable();
    getContinueSosp();
}
