// Lessons 5 and 6's data held against the rules of chess on a small board model: the yes/no
// answers of 5.a against the values of the pieces, every right destination of 5.b and no
// other, what the helps of 5.b mark, and a defending legal move in every exercise of lesson 6;
// the resets; and every text of the two lessons in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "board/board_view.h"
#include "board_model.h"
#include "lessons/l05_exchanges.h"
#include "lessons/l06_defence.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

using namespace model;

// The values the lesson teaches: pawn 1, knight and bishop 3, rook 5, queen 10.
int Points(int16_t code) {
    constexpr int values[] = {100, 10, 3, 3, 5, 1};
    return values[TypeOf(code)];
}

bool Legal(const Pos& p, int from, int to) { return IsLegal(p, from, to); }

const LangText* PieceName(int16_t code) {
    switch (code) {
        case wR: return &kPieceNameWhiteRook;
        case wN: return &kPieceNameWhiteKnight;
        case wB: return &kPieceNameWhiteBishop;
        case wQ: return &kPieceNameWhiteQueen;
        case wP: return &kPieceNameWhitePawn;
        case bR: return &kPieceNameBlackRook;
        case bN: return &kPieceNameBlackKnight;
        case bB: return &kPieceNameBlackBishop;
        case bQ: return &kPieceNameBlackQueen;
        case bP: return &kPieceNameBlackPawn;
        default: return nullptr;
    }
}

const LangText* WhoseMove(int16_t code) { return IsWhite(code) ? &kExerciseWhiteMoves : &kExerciseBlackMoves; }

// ---- 5.a ----

// A capture pays when it wins more than the capturing piece can lose on the square.
bool Favourable(const Pos& p, int from, int to) {
    const Pos q = Play(p, from, to);
    const int loss = Attacked(q, to, !IsWhite(p.sq[size_t(from)])) ? Points(p.sq[size_t(from)]) : 0;
    return Points(p.sq[size_t(to)]) > loss;
}

TEST(Lesson5a, YesExactlyWhenTheFramedPieceHasACaptureThatPays) {
    for (size_t i = 0; i < lesson5.first.size(); ++i) {
        SCOPED_TRACE("5.a exercise " + std::to_string(i + 1));
        const Exercise& ex = *lesson5.first[i].exercise;
        const Pos p = Position(ex.pieces);
        const int from = NameToSquare(ex.pieces[0].square);
        const int16_t piece = p.sq[size_t(from)];
        EXPECT_EQ(kLesson5FirstTitles[i], PieceName(piece)) << "line 1 names the framed piece";
        std::vector<int> captures, paying;
        for (const int to : LegalTargets(p, from))
            if (p.sq[size_t(to)] != -1) {
                captures.push_back(to);
                if (Favourable(p, from, to)) paying.push_back(to);
            }
        ASSERT_FALSE(captures.empty()) << "the framed piece has a capture to judge";
        ASSERT_LE(ex.solutions.size(), 1u);
        if (ex.solutions.empty()) {
            EXPECT_TRUE(paying.empty()) << "no: every capture loses more than it wins";
        } else {
            EXPECT_EQ(paying, std::vector<int>{NameToSquare(ex.solutions[0])}) << "yes: the capture that pays";
        }
    }
    // The right answers the explanations give: yes, yes, no, no, yes.
    const bool yes[] = {true, true, false, false, true};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(!lesson5.first[i].exercise->solutions.empty(), yes[i]) << i + 1;
}

// ---- 5.b ----

// Where the first piece attacks an undefended enemy piece (not the king) from a square no
// enemy piece attacks.
std::set<std::string> SafeAttacks(const Pos& p, int from) {
    const bool white = IsWhite(p.sq[size_t(from)]);
    std::set<std::string> out;
    for (const int to : LegalTargets(p, from)) {
        const Pos q = Play(p, from, to);
        if (Attacked(q, to, !white)) continue;
        for (const int a : Attacks(q, to)) {
            const int16_t victim = q.sq[size_t(a)];
            if (victim != -1 && IsWhite(victim) != white && TypeOf(victim) != King && !Attacked(q, a, !white)) {
                out.insert(Name(to));
                break;
            }
        }
    }
    return out;
}

TEST(Lesson5b, TheAnswersAreEverySafeAttackOnAnUndefendedPieceAndNoOther) {
    for (size_t i = 0; i < lesson5.second.size(); ++i) {
        SCOPED_TRACE("5.b exercise " + std::to_string(i + 1));
        const Exercise& ex = *lesson5.second[i].exercise;
        const Pos p = Position(ex.pieces);
        const int from = NameToSquare(ex.pieces[0].square);
        EXPECT_EQ(kLesson5SecondTitles[i], WhoseMove(p.sq[size_t(from)]));
        std::set<std::string> answers;
        for (const SquareName& s : ex.solutions) answers.insert(Name(NameToSquare(s)));
        EXPECT_EQ(answers, SafeAttacks(p, from));
    }
}

TEST(Lesson5b, TheHelpsMarkSquaresOfJeopardyAndTheBishopsLines) {
    // Exercises 3, 4 and 7: each marked square is one a piece of the side to move can reach
    // and where the other side attacks it.
    const std::pair<size_t, std::vector<const char*>> jeopardy[] = {
        {2, {"g7", "e7", "d6", "e3", "g3", "h4", "h6"}},
        {3, {"h2", "f2", "e3", "h6", "f6"}},
        {6, {"d1", "d3", "h5"}},
    };
    for (const auto& [i, marks] : jeopardy) {
        SCOPED_TRACE("5.b exercise " + std::to_string(i + 1));
        const Pos p = Position(lesson5.second[i].exercise->pieces);
        const bool white = IsWhite(p.sq[size_t(NameToSquare(lesson5.second[i].exercise->pieces[0].square))]);
        for (const char* m : marks) {
            const int sq = NameToSquare(m);
            bool reached = false;
            for (int s = 0; s < 64; ++s)
                if (p.sq[size_t(s)] != -1 && IsWhite(p.sq[size_t(s)]) == white && Legal(p, s, sq)) reached = true;
            EXPECT_TRUE(reached) << m;
            EXPECT_TRUE(Attacked(p, sq, !white)) << m;
        }
    }
    // Exercise 1: the two diagonals from which a bishop attacks the knight on c1.
    Pos bishopOnly;
    bishopOnly.sq[size_t(NameToSquare("c1"))] = wN;
    for (const char* m : {"b2", "a3", "d2", "e3", "f4"}) {
        Pos q = bishopOnly;
        q.sq[size_t(NameToSquare(m))] = bB;
        EXPECT_TRUE(Attacked(q, NameToSquare("c1"), false)) << m;
    }
    EXPECT_EQ(kLesson5SecondHelps[0], &ShowLesson5SecondHelp1);
    EXPECT_EQ(kLesson5SecondHelps[7], &ShowLesson5SecondHelp8);
}

// ---- Lesson 6 ----

// Own pieces (the mover aside) that stand attacked and undefended.
std::set<int> Hanging(const Pos& p, bool white, int except) {
    std::set<int> out;
    for (int s = 0; s < 64; ++s)
        if (s != except && p.sq[size_t(s)] != -1 && IsWhite(p.sq[size_t(s)]) == white &&
            TypeOf(p.sq[size_t(s)]) != King && Attacked(p, s, !white) && !Attacked(p, s, white))
            out.insert(s);
    return out;
}

TEST(Lesson6, EveryRightMoveIsLegalForTheSideLineOneNames) {
    auto check = [](std::span<SeriesEntry> series, std::span<const LangText* const> titles, const char* name) {
        for (size_t i = 0; i < series.size(); ++i) {
            SCOPED_TRACE(std::string(name) + " exercise " + std::to_string(i + 1));
            const Exercise& ex = *series[i].exercise;
            const Pos p = Position(ex.pieces);
            const int from = NameToSquare(ex.pieces[0].square), to = NameToSquare(ex.solutions[0]);
            EXPECT_EQ(titles[i], WhoseMove(p.sq[size_t(from)]));
            EXPECT_FALSE(InCheck(p, !IsWhite(p.sq[size_t(from)]))) << "the side not to move is not in check";
            EXPECT_TRUE(Legal(p, from, to)) << Name(from) << "-" << Name(to);
        }
    };
    check(lesson6.first, kLesson6FirstTitles, "6.a");
    check(lesson6.second, kLesson6SecondTitles, "6.b");
}

TEST(Lesson6a, TheRightMoveDefendsAThreatenedPieceWithAnotherOne) {
    for (size_t i = 0; i < lesson6.first.size(); ++i) {
        SCOPED_TRACE("6.a exercise " + std::to_string(i + 1));
        const Exercise& ex = *lesson6.first[i].exercise;
        const Pos p = Position(ex.pieces);
        const int from = NameToSquare(ex.pieces[0].square), to = NameToSquare(ex.solutions[0]);
        const bool white = IsWhite(p.sq[size_t(from)]);
        const std::set<int> before = Hanging(p, white, from);
        ASSERT_FALSE(before.empty()) << "a piece is threatened";
        const std::set<int> after = Hanging(Play(p, from, to), white, to);
        EXPECT_LT(after.size(), before.size()) << "and the move defends it";
    }
}

TEST(Lesson6a, ThePawnListedTwiceShowsOnce) {
    StartHeadlessGame();
    pointerSprite = 20;
    ASSERT_EQ(LoadScreenSet(".\\spr\\_board.spr"), 0);
    ClearBoardNoRefresh();
    DrawExercisePieces(lesson6.first[7].exercise->pieces);
    EXPECT_EQ(PieceShownOn(NameToSquare("f2")), wP);
    ClearBoardNoRefresh();
    EXPECT_EQ(PieceShownOn(NameToSquare("f2")), -1);
    UnloadScreenSet();
}

TEST(Lessons5and6, SeriesStartWithTwoPointsAndTheResetsRestoreThem) {
    for (const std::span<SeriesEntry> s :
         {std::span<SeriesEntry>(lesson5.first), std::span<SeriesEntry>(lesson5.second),
          std::span<SeriesEntry>(lesson6.first), std::span<SeriesEntry>(lesson6.second)})
        for (const SeriesEntry& e : s) EXPECT_EQ(e.value, 2);
    lesson5.first[0].value = 0;
    lesson5.second[7].value = 1;
    lesson5.firstScore.total = 8;
    lesson5.secondScore.lost = 3;
    lesson5.secondScore.percentage = 75;
    ResetLesson5();
    for (const SeriesEntry& e : lesson5.first) EXPECT_EQ(e.value, 2);
    for (const SeriesEntry& e : lesson5.second) EXPECT_EQ(e.value, 2);
    EXPECT_EQ(lesson5.firstScore.total + lesson5.firstScore.lost + lesson5.firstScore.percentage +
                  lesson5.secondScore.total + lesson5.secondScore.lost + lesson5.secondScore.percentage,
              0);
    lesson6.first[2].value = 0;
    lesson6.second[5].value = 0;
    lesson6.firstScore.total = 4;
    lesson6.secondScore.percentage = 50;
    ResetLesson6();
    for (const SeriesEntry& e : lesson6.first) EXPECT_EQ(e.value, 2);
    for (const SeriesEntry& e : lesson6.second) EXPECT_EQ(e.value, 2);
    EXPECT_EQ(lesson6.firstScore.total + lesson6.firstScore.lost + lesson6.firstScore.percentage +
                  lesson6.secondScore.total + lesson6.secondScore.lost + lesson6.secondScore.percentage,
              0);
}

TEST(Lesson5, TheNextOpenExerciseWrapsRoundAndIsNoneInAFinishedSeries) {
    std::array<SeriesEntry, 5> s{{{.value = 0}, {.value = 2}, {.value = 0}, {.value = 1}, {.value = 0}}};
    EXPECT_EQ(NextOpenLesson5Exercise(s, 0), 1);
    EXPECT_EQ(NextOpenLesson5Exercise(s, 2), 3);
    EXPECT_EQ(NextOpenLesson5Exercise(s, 4), 1) << "past the last open one it wraps to the first";
    EXPECT_EQ(NextOpenLesson5Exercise(s, -1), 1) << "a negative start begins at the last";
    for (SeriesEntry& e : s) e.value = 0;
    EXPECT_EQ(NextOpenLesson5Exercise(s, 0), -1);
}

// ---- Texts ----

TEST(Lessons5and6Texts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // Wrapped texts and the panel lines they may take. Titles stand on lines 3 and 5; the
    // prompts of the series run from line 2 to 8 under line 1's piece or side; helps and
    // explanations fill a cleared panel down to line 12 (13 blinks "press any key"), the
    // helps of lesson 6 from line 3 under the exercise's line 1.
    struct Wrapped {
        const LangText* text;
        int16_t first, last;
    };
    std::vector<Wrapped> wrapped{
        {&kLesson5Label, 3, 4},
        {&kLesson5Title, 5, 8},
        {&kLesson6Label, 3, 4},
        {&kLesson6Title, 5, 8},
        {&kLesson5AdvantageousCaptureExample, 1, 8},
        {&kLesson5DisadvantageousCaptureExample, 1, 8},
        {&kLesson5TheQueenGetsTaken, 1, 8},
        {&kLesson5IsTheCaptureFavourable, 2, 8},
        {&kLesson5AttackAnUndefendedPiece, 2, 8},
        {&kLesson6DefendByMovingAnotherPiece, 2, 8},
        {&kLesson6DefendByCapturingMovingOrDefending, 2, 8},
        {&kLesson5WhichCapturesAreAdvantageous, 1, 12},
        {&kLesson5RookMayThreatenTheBishop, 1, 12},
        {&kLesson5KnightInJeopardy, 1, 12},
        {&kLesson5WhitePiecesInJeopardy, 1, 12},
        {&kLesson5QueenMovesVerticallyAttacksDiagonally, 1, 12},
        {&kLesson5BishopAndPawnDefendEachOther, 1, 12},
        {&kLesson5BlackPiecesInJeopardy, 1, 12},
        {&kLesson5RookOnG7OnlyPieceOpenToAttack, 1, 12},
    };
    for (const LangText* t : kLesson5FirstExplanations) wrapped.push_back({t, 1, 12});
    for (const LangText* t : kLesson6FirstHelps) wrapped.push_back({t, 3, 12});
    for (const LangText* t : kLesson6SecondHelps) wrapped.push_back({t, 3, 12});
    for (size_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLessons5And6Texts) {
            ASSERT_NE((*t)[lang], nullptr);
            EXPECT_NE(std::string((*t)[lang]), "");
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[lang])) << (*t)[lang];
            // No word is wider than a line, where it would be cut.
            for (const std::string& line : WrapLines((*t)[lang])) EXPECT_LE(PanelTextWidth(line), kPanelWidth) << line;
        }
        for (const Wrapped& w : wrapped)
            EXPECT_LE(int(WrapLines((*w.text)[lang]).size()), w.last - w.first + 1) << (*w.text)[lang];
    }
}
}  // namespace
