// Lesson 3's data held against the rules of chess: the answers of 3.a are every enemy piece
// the lit piece can capture and no other, each help diagram shows the lit piece's kind; the
// en passant exercises are real en passant captures; every lesson-3 text fits its place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/board_view.h"
#include "lessons/l03_capturing_en_passant.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

bool IsWhite(int16_t code) { return code >= 8; }
int Kind(int16_t code) { return (code - 2) % 6; }  // 0 king, 1 queen, 2 bishop, 3 knight, 4 rook, 5 pawn
int File(int s) { return s % 8; }
int Rank(int s) { return s / 8; }
std::string Name(int s) { return {char('a' + File(s)), char('1' + Rank(s))}; }

using Board = std::array<int16_t, 64>;

Board Position(std::span<const ExercisePiece> pieces) {
    Board b;
    b.fill(-1);
    for (const ExercisePiece& p : pieces) {
        const int16_t s = NameToSquare(p.square);
        EXPECT_EQ(b[size_t(s)], -1) << "two pieces on " << p.square;
        b[size_t(s)] = p.piece;
    }
    return b;
}

// Squares the piece on `from` reaches in one move: `captures` gives the squares of enemy
// pieces it may take, otherwise every empty square it may go to and every capture.
std::set<std::string> Reach(const Board& b, int from, bool captures) {
    const int16_t code = b[size_t(from)];
    const bool white = IsWhite(code);
    const int f = File(from), r = Rank(from);
    std::set<std::string> out;
    // Walks one direction from the piece. mayGo and mayCapture are separate because a pawn goes
    // straight ahead but takes diagonally; the other kinds pass true for both.
    auto visit = [&](int df, int dr, bool slide, bool mayCapture, bool mayGo) {
        // Seven steps cross the whole board from edge to edge; a king, knight or pawn takes one
        // step only.
        for (int k = 1; k <= (slide ? 7 : 1); ++k) {
            const int nf = f + k * df, nr = r + k * dr;
            if (nf < 0 || nf > 7 || nr < 0 || nr > 7) return;
            const int16_t there = b[size_t(nr * 8 + nf)];
            if (there == -1) {
                // With captures set, empty squares are walked over but not recorded.
                if (mayGo && !captures) out.insert(Name(nr * 8 + nf));
                continue;
            }
            // The first piece met ends the walk whichever side it belongs to; only an enemy that
            // may be taken is recorded.
            if (mayCapture && IsWhite(there) != white) out.insert(Name(nr * 8 + nf));
            return;
        }
    };
    const std::pair<int, int> straight[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const std::pair<int, int> diagonal[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    const std::pair<int, int> knight[] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    const int kind = Kind(code);
    // King and queen pass both this test and the next, the rook only this one and the bishop only
    // the next; kind != 0 keeps the king to one step.
    if (kind == 0 || kind == 1 || kind == 4)
        for (auto [df, dr] : straight) visit(df, dr, kind != 0, true, true);
    if (kind == 0 || kind == 1 || kind == 2)
        for (auto [df, dr] : diagonal) visit(df, dr, kind != 0, true, true);
    if (kind == 3)
        for (auto [df, dr] : knight) visit(df, dr, false, true, true);
    // The pawn's double step is left out. It makes no difference to the calls here: captures
    // ignores empty squares, and the help pawn stands on d4, not on its second rank.
    if (kind == 5) {
        const int dir = white ? 1 : -1;
        visit(0, dir, false, false, true);
        visit(1, dir, false, true, false);
        visit(-1, dir, false, true, false);
    }
    return out;
}

std::set<std::string> Names(std::span<const SquareName> squares) {
    std::set<std::string> out;
    // Going through the square number gives the same spelling as Reach, so the two sets can be
    // compared; a square listed twice counts once.
    for (const SquareName& s : squares) out.insert(Name(NameToSquare(s)));
    return out;
}

const LangText* PieceName(int16_t code) {
    // Both tables are indexed by Kind. There is no heading for a white king, so its slot holds
    // null to keep the queen at 1.
    const LangText* white[] = {nullptr,
                               &kPieceNameWhiteQueen,
                               &kPieceNameWhiteBishop,
                               &kPieceNameWhiteKnight,
                               &kPieceNameWhiteRook,
                               &kPieceNameWhitePawn};
    const LangText* black[] = {&kPieceNameBlackKing,   &kPieceNameBlackQueen, &kPieceNameBlackBishop,
                               &kPieceNameBlackKnight, &kPieceNameBlackRook,  &kPieceNameBlackPawn};
    return IsWhite(code) ? white[Kind(code)] : black[Kind(code)];
}

TEST(Lesson3a, TheAnswersAreEveryEnemyPieceTheLitPieceCanCapture) {
    for (size_t i = 0; i < lesson3a.series.size(); ++i) {
        SCOPED_TRACE("3.a exercise " + std::to_string(i + 1));
        const Exercise& ex = *lesson3a.series[i].exercise;
        const Board b = Position(ex.pieces);
        const int from = NameToSquare(ex.pieces[0].square);
        EXPECT_EQ(Names(ex.solutions), Reach(b, from, true));
        EXPECT_EQ(kLesson3aTitles[i], PieceName(b[size_t(from)])) << "line 1 names the lit piece";

        // Paired by index with the series, so both lists must stay in the same order.
        const Exercise& help = *kLesson3aExamples[i];
        ASSERT_EQ(help.pieces.size(), 1u);
        EXPECT_EQ(std::string(help.pieces[0].square), "d4");
        EXPECT_TRUE(IsWhite(help.pieces[0].piece));
        EXPECT_EQ(Kind(help.pieces[0].piece), Kind(b[size_t(from)])) << "the help shows the same kind";
        // On the otherwise empty board the whole pattern counts: a knight on d4 has eight squares,
        // a pawn only d5.
        EXPECT_EQ(Names(help.solutions), Reach(Position(help.pieces), NameToSquare("d4"), false))
            << "with every square it reaches";
    }
}

TEST(Lesson3a, TheResetGivesBackThePointsAndForgetsTheMarkedPieces) {
    // Several kinds of leftover state are planted: a value short of one point, a marked square and
    // an exercise with no points left. 18 won and 1 lost give 18 / 19, or 94 percent with the
    // fraction dropped.
    lesson3a.series[1].value = 1;
    lesson3a.series[1].exercise->found[size_t(NameToSquare("a1"))] = 1;
    lesson3a.series[9].value = 0;
    lesson3a.score.total = 18;
    lesson3a.score.lost = 1;
    lesson3a.score.percentage = 94;
    ResetLesson3a();
    for (const SeriesEntry& e : lesson3a.series) {
        EXPECT_EQ(e.value, 2);
        // found is indexed by square number, so the whole array is checked and not just a1, which
        // was marked above.
        for (const int16_t f : e.exercise->found) EXPECT_EQ(f, 0);
    }
    EXPECT_EQ(lesson3a.score.total, 0);
    EXPECT_EQ(lesson3a.score.lost, 0);
    EXPECT_EQ(lesson3a.score.percentage, 0);
}

TEST(Lesson3b, EachExerciseIsAnEnPassantCaptureFromTheStartingPosition) {
    const LangText* instructions[] = {&kLesson3bWhereToPutTheWhitePawn, &kLesson3bWhereToPutTheBlackPawn};
    // instructions has two entries, so a third exercise would need a third one there, or
    // instructions[n] would read past the end.
    for (size_t n = 0; n < kLesson3bExercises.size(); ++n) {
        SCOPED_TRACE("3.b exercise " + std::to_string(n + 1));
        const EnPassantExercise& ex = kLesson3bExercises[n];
        const bool white = IsWhite(ex.pawn);
        EXPECT_EQ(ex.instruction, instructions[n]) << "the instruction names the capturing pawn's colour";
        // Traced for a white pawn on e5 (36): the black pawn goes from d7 (51) to d5 (35), a step
        // of -16; both ranks are 4, the files differ by one, and the target is (51 + 35) / 2 = 43,
        // d6.
        const int removed = NameToSquare(ex.removed), pawn = NameToSquare(ex.pawnSquare);
        const int from = NameToSquare(ex.from), to = NameToSquare(ex.to), target = NameToSquare(ex.target);
        EXPECT_EQ(kStartPosition[size_t(removed)], ex.pawn) << "one of its own pawns makes way for it";
        EXPECT_EQ(Kind(ex.pawn), 5);
        EXPECT_EQ(Rank(pawn), white ? 4 : 3) << "it stands on its fifth rank";
        EXPECT_EQ(kStartPosition[size_t(from)], white ? bP : wP) << "an enemy pawn on its starting square";
        EXPECT_EQ(Rank(from), white ? 6 : 1);
        EXPECT_EQ(to - from, white ? -16 : 16) << "moves two squares";
        // The rank has to match as well as the file distance: h4 (31) and a5 (32) are neighbours
        // by number but not on the board.
        EXPECT_EQ(Rank(to), Rank(pawn));
        EXPECT_EQ(std::abs(File(to) - File(pawn)), 1) << "and lands beside the capturing pawn";
        EXPECT_EQ(target, (from + to) / 2) << "which captures on the square passed over";
        EXPECT_EQ(kStartPosition[size_t(target)], -1);
    }
}

TEST(Lesson3Texts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // One-line texts are written with the line writer; the others wrap within the lines
    // they have: the instruction of 3.a and the exercises of 3.b above line 9's feedback,
    // the demonstration and the closing advice above line 13's prompt.
    const TextPlace places[] = {
        {&kLesson3bTitle, kPanelWidth, 0},
        {&kLesson3bTitleEnPassant, kPanelWidth, 0},
        {&kLesson3bGood, kPanelWidth, 0},
        {&kRightAnswerHeading, kPanelWidth, 0},
        {&kLesson3aLabel, 0, 2},
        {&kLesson3aTitle, 0, 2},
        {&kLesson3bLabel, 0, 2},
        {&kLesson3aWhichPiecesMayBeCaptured, 0, 7},
        {&kLesson3bPawnMayMoveTwoSpaces, 0, 12},
        {&kLesson3bBlackMayCaptureAsIfOneSpace, 0, 12},
        {&kLesson3bExampleFromARealGame, 0, 12},
        {&kLesson3bWhiteCanCaptureEnPassant, 0, 12},
        {&kLesson3bWhereToPutTheWhitePawn, 0, 8},
        {&kLesson3bWhereToPutTheBlackPawn, 0, 8},
        {&kLesson3bCaptureEnPassantAtOnce, 0, 11},
    };
    for (int16_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLesson3Texts) {
            // A null entry must stop the test before the next line makes a std::string of it.
            ASSERT_NE((*t)[size_t(lang)], nullptr);
            EXPECT_NE(std::string((*t)[size_t(lang)]), "");
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[size_t(lang)])) << (*t)[size_t(lang)];
        }
        // These three are also checked by letter count: they go on one line without wrapping, and
        // a text of narrow letters can keep within the width and still have too many of them.
        for (const LangText* t : {&kLesson3bTitle, &kLesson3bTitleEnPassant, &kLesson3bGood})
            EXPECT_LE(std::string((*t)[size_t(lang)]).size(), kLineChars);
        ExpectTextsFit(places, lang);
    }
}
}  // namespace
