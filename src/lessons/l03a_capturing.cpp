// Lesson 3.a, capturing: ten scored exercises in which the user marks every enemy piece the
// lit piece can capture in one move. The opening screen shared with 3.b lives here too.
#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/l03_capturing.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
// Pieces: the first is lit and does the capturing.
constexpr ExPiece E3_1[] = {{wB, "e3"}, {wN, "g5"}, {bR, "c1"}, {bN, "e7"}, {bP, "b7"}};
constexpr ExPiece E3_2[] = {{bN, "b3"}, {wQ, "b5"}, {wP, "b4"}, {wR, "d2"}, {wN, "a1"}, {bB, "d4"}};
constexpr ExPiece E3_3[] = {{bR, "f3"}, {wQ, "a3"}, {wN, "d1"}, {wB, "f7"}, {bK, "f6"}};
constexpr ExPiece E3_4[] = {{wQ, "d3"}, {wK, "b5"}, {wN, "d7"}, {bR, "d8"}, {bR, "f2"},
                            {bB, "c2"}, {bN, "a6"}, {bN, "h7"}, {bP, "h3"}};
constexpr ExPiece E3_5[] = {{bK, "f4"}, {wR, "e3"}, {wP, "h2"}, {bB, "g4"}};
constexpr ExPiece E3_6[] = {{wN, "g6"}, {wQ, "a4"}, {bQ, "h8"}, {bN, "g7"}, {bB, "e7"}, {bB, "f5"}, {bR, "d5"}};
constexpr ExPiece E3_7[] = {{wP, "d2"}, {wB, "c3"}, {bN, "d3"}, {bP, "e3"}};
constexpr ExPiece E3_8[] = {{bB, "e6"}, {wQ, "e5"}, {wB, "f2"}, {wP, "f3"},
                            {wN, "h1"}, {wR, "g8"}, {bK, "b3"}, {bQ, "h8"}};
constexpr ExPiece E3_9[] = {{bQ, "h8"}, {wQ, "e5"}, {wB, "f2"}, {wP, "f3"}, {wN, "h1"}, {wR, "g8"}, {bK, "b3"}};
constexpr ExPiece E3_10[] = {{bP, "f4"}, {wQ, "g3"}, {wB, "g4"}, {wP, "e3"}, {wN, "f3"}, {bN, "e4"}};

// The pieces that may be captured.
constexpr ExSquare ES3_1[] = {"c1"};
constexpr ExSquare ES3_2[] = {"a1", "d2"};
constexpr ExSquare ES3_3[] = {"a3"};
constexpr ExSquare ES3_4[] = {"h3", "h7", "c2"};
constexpr ExSquare ES3_5[] = {"e3"};
constexpr ExSquare ES3_6[] = {"h8", "e7"};
constexpr ExSquare ES3_7[] = {"e3"};
constexpr ExSquare ES3_8[] = {"g8"};
constexpr ExSquare ES3_9[] = {"h1", "g8", "e5"};
constexpr ExSquare ES3_10[] = {"e3", "g3"};

Exercise ES3_1B{E3_1, ES3_1}, ES3_2B{E3_2, ES3_2}, ES3_3B{E3_3, ES3_3}, ES3_4B{E3_4, ES3_4},
    ES3_5B{E3_5, ES3_5}, ES3_6B{E3_6, ES3_6}, ES3_7B{E3_7, ES3_7}, ES3_8B{E3_8, ES3_8}, ES3_9B{E3_9, ES3_9},
    ES3_10B{E3_10, ES3_10};

// The help diagrams: the same worked examples as the help of lessons 2b-2g, one white piece
// on d4 with every square it reaches.
constexpr ExPiece kKingD4[] = {{wK, "d4"}};
constexpr ExPiece kRookD4[] = {{wR, "d4"}};
constexpr ExPiece kBishopD4[] = {{wB, "d4"}};
constexpr ExPiece kQueenD4[] = {{wQ, "d4"}};
constexpr ExPiece kKnightD4[] = {{wN, "d4"}};
constexpr ExPiece kPawnD4[] = {{wP, "d4"}};
constexpr ExSquare kKingReach[] = {"c3", "d3", "e3", "c5", "d5", "e5", "c4", "e4"};
constexpr ExSquare kRookReach[] = {"a4", "b4", "c4", "e4", "f4", "g4", "h4",
                                   "d1", "d2", "d3", "d5", "d6", "d7", "d8"};
constexpr ExSquare kBishopReach[] = {"a1", "b2", "c3", "e5", "f6", "g7", "h8",
                                     "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr ExSquare kQueenReach[] = {"a4", "b4", "c4", "e4", "f4", "g4", "h4", "d1", "d2", "d3", "d5",
                                    "d6", "d7", "d8", "a1", "b2", "c3", "e5", "f6", "g7", "h8", "a7",
                                    "b6", "c5", "e3", "f2", "g1"};
constexpr ExSquare kKnightReach[] = {"c6", "e6", "f5", "f3", "e2", "c2", "b3", "b5"};
constexpr ExSquare kPawnReach[] = {"d5"};

// Only shown, never marked by the user: their found flags stay 0.
Exercise HelpEx3King{kKingD4, kKingReach}, HelpEx3Rook{kRookD4, kRookReach},
    HelpEx3Bishop{kBishopD4, kBishopReach}, HelpEx3Queen{kQueenD4, kQueenReach},
    HelpEx3Knight{kKnightD4, kKnightReach}, HelpEx3Pawn{kPawnD4, kPawnReach};

constexpr int16_t kNoneLeft = -1;

const char* L(const LangText& t) { return t[size_t(Lang)]; }

// The help: the diagram of the lit piece's kind on a cleared board and panel until a key.
// Returns the key's code.
int16_t ShowHelp3a(const Exercise& diagram) {
    SaveTable();
    SaveBoard();
    _ClearTable();
    _ClearBoard();
    PrintConf(diagram.pieces);
    for (const ExSquare& s : diagram.solutions) _MarkSquare(NameToSquare(s));
    Refresh();
    const int16_t r = getContinueSosp();
    _ClearBoard();
    _RestoreTable();
    _RestoreBoard();
    Refresh();
    return r;
}


}  // namespace

std::array<ExSeries, 10> ExSer3b{{{&ES3_1B}, {&ES3_2B}, {&ES3_3B}, {&ES3_4B}, {&ES3_5B},
                                   {&ES3_6B}, {&ES3_7B}, {&ES3_8B}, {&ES3_9B}, {&ES3_10B}}};
const std::array<const LangText*, 10> ExTitle3a{&LNPab, &LNPcn, &LNPtn, &LNPdb, &LNPrn,
                                                &LNPcb, &LNPpb, &LNPan, &LNPdn, &LNPpn};
const std::array<const Exercise*, 10> Help3a{&HelpEx3Bishop, &HelpEx3Knight, &HelpEx3Rook, &HelpEx3Queen,
                                             &HelpEx3King,   &HelpEx3Knight, &HelpEx3Pawn, &HelpEx3Bishop,
                                             &HelpEx3Queen,  &HelpEx3Pawn};
int16_t ScoreTot3a = 0, ScoreLost3a = 0, ScorePerCent3a = 0;

void ResetL3a() { ResetSeries(ExSer3b, ScoreTot3a, ScoreLost3a, ScorePerCent3a); }

namespace {
void Heading3a(std::span<ExSeries> series, int16_t k, int16_t& total, int16_t& lost, int16_t& percentage) {
    settextcolorvga(1, 1, 0);
    _DelLine(1);
    MyTxt(1, L(*ExTitle3a[size_t(k)]));
    settextcolorvga(1, 0, 0);
    WriteExXdiY(int16_t(k + 1), int16_t(series.size()));
    ShowScore(series[size_t(k)], total, lost, percentage);
}

constexpr SeriesRun kRun3a{
    .heading = Heading3a,
    .attempt = [](int16_t, ExSeries& e) { return MakeExL2(e); },
    .help = [](int16_t i, ExSeries&) { return ShowHelp3a(*Help3a[size_t(i)]); },
    .answer = [](int16_t, ExSeries& e) { return ShowMarkedAnswer(*e.exercise); },
};
}  // namespace

int16_t Exer3_a(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage) {
    // The instruction stays on the panel for the whole series.
    _ClearTable();
    _MyTxt(2, L(t3010));
    MyRefTable();
    getContinueSosp();
    return RunLessonSeries(series, total, lost, percentage, kRun3a);
}

void L3a() {
    OpenBoardScreen(
        [] {
            _MyTxt(3, L(t3000));
            _MyTxt(5, L(t3001));
        },
        true);
    getContinueSosp();
    if (MenuR()) return;
    _ClearTable();
    // A series finished but left before its final score (Alt+M right after the last answer)
    // finds nothing open and goes straight to that score and the reset.
    if (SelNumR(ExSer3b, 0) != kNoneLeft) Exer3_a(ExSer3b, ScoreTot3a, ScoreLost3a, ScorePerCent3a);
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    WriteScoreEnd(ScoreTot3a, ScorePerCent3a);
    // Reset before the wait, so that Alt+M there cannot leave a finished series behind.
    ResetL3a();
    getContinueSosp();
}
