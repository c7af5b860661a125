// Lesson 11's exercises held against the rules of chess on the board model: the en passant
// capture, the check given safely, the two castling questions, the two mates, the capture
// that does not pay, the two defences and the double attack taken from either side; the
// series that starts empty, the choice of the next exercise and the reset; every text in its
// place in the five languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "board_model.h"
#include "input/input.h"
#include "lessons/l11_review.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {
using namespace model;

// The ten routines by kind, as RunReviewExercise runs them.
const Exercise& ExerciseAt(size_t n) { return *lesson11.series[n].exercise; }

struct Move {
    Pos before, after;
    int from, to;
};
// The exercise's move for White: legal, from a position where neither side is in check.
Move WhiteMove(const Exercise& ex) {
    Move m{Position(ex.pieces), {}, Sq(ex.pieces[0].square), Sq(ex.solutions[0])};
    EXPECT_TRUE(IsWhite(m.before.at(m.from))) << "line 1 says White moves";
    EXPECT_FALSE(InCheck(m.before, true));
    EXPECT_FALSE(InCheck(m.before, false));
    EXPECT_TRUE(IsLegal(m.before, m.from, m.to)) << "the move is legal";
    m.after = Play(m.before, m.from, m.to);
    return m;
}

// A piece of the side that can be won: it is taken by a cheaper piece, or taken for nothing.
bool EnPrise(const Pos& p, int s) {
    const int16_t code = p.at(s);
    if (code == -1 || TypeOf(code) == King) return false;
    for (int a = 0; a < 64; ++a) {
        const int16_t by = p.at(a);
        if (by == -1 || IsWhite(by) == IsWhite(code) || !IsLegal(p, a, s)) continue;
        if (Value(by) < Value(code) || !Attacked(Play(p, a, s), s, IsWhite(code))) return true;
    }
    return false;
}

std::set<std::string> WhiteEnPrise(const Pos& p) {
    std::set<std::string> out;
    for (int s = 0; s < 64; ++s)
        if (p.at(s) != -1 && IsWhite(p.at(s)) && EnPrise(p, s)) out.insert(Name(s));
    return out;
}

// Runs first: the run starts with no points, so that the first visit begins a series.
TEST(Lesson11, TheRunStartsWithNoPointsAndTheResetGivesTwoToEach) {
    for (const SeriesEntry& e : lesson11.series) EXPECT_EQ(e.value, 0);
    EXPECT_EQ(NextOpenLesson11Exercise(0, 10), -1);
    lesson11.score.total = 11;
    lesson11.score.lost = 3;
    lesson11.score.percentage = 78;
    ResetLesson11();
    for (const SeriesEntry& e : lesson11.series) EXPECT_EQ(e.value, 2);
    EXPECT_EQ(lesson11.score.total + lesson11.score.lost + lesson11.score.percentage, 0);
}

TEST(Lesson11, TheNextExerciseWorthPointsWrapsRound) {
    ResetLesson11();
    lesson11.series[0].value = lesson11.series[1].value = lesson11.series[8].value = 0;
    EXPECT_EQ(NextOpenLesson11Exercise(0, 10), 2);
    EXPECT_EQ(NextOpenLesson11Exercise(8, 10), 9);
    EXPECT_EQ(NextOpenLesson11Exercise(-1, 10), 9) << "a start below 0 begins at the last";
    EXPECT_EQ(NextOpenLesson11Exercise(10, 10), 2) << "a start past the end at the first";
    lesson11.series[9].value = 0;
    EXPECT_EQ(NextOpenLesson11Exercise(-1, 10), 2) << "and wraps round";
    EXPECT_EQ(NextOpenLesson11Exercise(5, 2), -1) << "only the first `count` entries count";
    EXPECT_EQ(PreviousOpenExercise(lesson11.series, 2), -1) << "the left arrow from the first open one";
    lesson11.series[2].value = 1;
    lesson11.score.total = 3;
    lesson11.score.lost = 2;
    UpdateLesson11Percentage();
    EXPECT_EQ(lesson11.score.percentage, 60);
    lesson11.score.total = 0;
    UpdateLesson11Percentage();
    EXPECT_EQ(lesson11.score.percentage, 0);
    EXPECT_EQ(RunReviewExercise(-1), in::kRight);
    EXPECT_EQ(RunReviewExercise(10), in::kRight);
    ResetLesson11();
}

TEST(Lesson11, TheEntriesCarryTheDataOfTheirRoutines) {
    for (const size_t n : {0u, 2u, 3u}) EXPECT_TRUE(!lesson11.series[n].exercise && !lesson11.series[n].recapture) << n;
    for (const size_t n : {1u, 4u, 5u, 6u, 7u, 9u}) EXPECT_NE(lesson11.series[n].exercise, nullptr) << n;
    EXPECT_NE(lesson11.series[8].recapture, nullptr);
}

TEST(Lesson11, OneBlackPawnStepsPastTheWhitePawnWhichTakesItEnPassant) {
    Pos p = Position(kReviewEnPassantPieces);
    const int d7 = Sq("d7"), d5 = Sq("d5"), d6 = Sq("d6"), e5 = Sq("e5");
    EXPECT_FALSE(InCheck(p, false));
    ASSERT_EQ(p.at(d7), bP);
    EXPECT_EQ(p.at(d6), -1);
    EXPECT_EQ(p.at(d5), -1) << "the double step is free";
    p = Play(p, d7, d5);
    EXPECT_FALSE(InCheck(p, false)) << "and legal";
    EXPECT_EQ(p.at(e5), wP) << "it lands beside the white pawn on its fifth rank";
    Pos q = Play(p, e5, d6);
    q.sq[size_t(d5)] = -1;
    EXPECT_FALSE(InCheck(q, true)) << "the capture is legal";
}

TEST(Lesson11, TheQueenChecksWithoutBeingLost) {
    const Move m = WhiteMove(ExerciseAt(1));
    EXPECT_TRUE(InCheck(m.after, false));
    EXPECT_FALSE(Mated(m.after, false));
    EXPECT_FALSE(EnPrise(m.after, m.to));
}

TEST(Lesson11, BlackMayCastleQueenSideButNotKingSide) {
    const Pos kingSide = Position(kReviewKingSideCastlingPieces), queenSide = Position(kReviewQueenSideCastlingPieces);
    for (const Pos* p : {&kingSide, &queenSide}) {
        EXPECT_EQ(p->at(Sq("e8")), bK);
        EXPECT_FALSE(InCheck(*p, false));
    }
    EXPECT_EQ(kingSide.at(Sq("h8")), bR);
    for (const char* s : {"f8", "g8"}) EXPECT_EQ(kingSide.at(Sq(s)), -1) << s;
    EXPECT_TRUE(Attacked(kingSide, Sq("g8"), true)) << "the king would castle into check";

    EXPECT_EQ(queenSide.at(Sq("a8")), bR);
    for (const char* s : {"b8", "c8", "d8"}) EXPECT_EQ(queenSide.at(Sq(s)), -1) << s;
    for (const char* s : {"c8", "d8"}) EXPECT_FALSE(Attacked(queenSide, Sq(s), true)) << s;
    // The two positions differ in the rook alone.
    Pos q = queenSide;
    q.sq[size_t(Sq("a8"))] = -1;
    q.sq[size_t(Sq("h8"))] = bR;
    EXPECT_EQ(q.sq, kingSide.sq);
}

TEST(Lesson11, ExercisesFiveAndEightAreMatesInOne) {
    for (const size_t n : {4u, 7u}) {
        SCOPED_TRACE("exercise " + std::to_string(n + 1));
        const Move m = WhiteMove(ExerciseAt(n));
        EXPECT_TRUE(Mated(m.after, false));
    }
}

TEST(Lesson11, TheLitRooksOnlyCaptureDoesNotPay) {
    const Exercise& ex = ExerciseAt(5);
    EXPECT_TRUE(ex.solutions.empty()) << "no is the right answer";
    const Pos p = Position(ex.pieces);
    const int rook = Sq(ex.pieces[0].square);
    ASSERT_EQ(p.at(rook), bR);
    EXPECT_FALSE(InCheck(p, true));
    EXPECT_FALSE(InCheck(p, false));
    int captures = 0;
    for (const int to : LegalTargets(p, rook)) {
        if (p.at(to) == -1) continue;
        ++captures;
        EXPECT_LT(Value(p.at(to)), Value(bR)) << Name(to);
        EXPECT_TRUE(Attacked(Play(p, rook, to), to, true)) << "White takes back on " << Name(to);
    }
    EXPECT_GE(captures, 1) << "it has a capture to judge";
}

TEST(Lesson11, TheDefencesSaveThePieceInJeopardyByMovingAnother) {
    struct Case {
        size_t n;
        const char* saved;
    };
    for (const Case c : {Case{6, "B2"}, Case{9, "E4"}}) {
        SCOPED_TRACE("exercise " + std::to_string(c.n + 1));
        const Move m = WhiteMove(ExerciseAt(c.n));
        EXPECT_EQ(WhiteEnPrise(m.before), std::set<std::string>{c.saved});
        EXPECT_NE(Name(m.from), c.saved) << "another piece moves";
        EXPECT_TRUE(WhiteEnPrise(m.after).empty()) << "and nothing is left to lose";
    }
}

TEST(Lesson11, TheDoubleAttackWinsMaterialWhicheverAttackerTakesFirst) {
    const RecaptureExercise& ex = *lesson11.series[8].recapture;
    const Pos p = Position(ex.pieces);
    const int target = Sq(ex.target), reply = Sq(ex.replyFrom);
    EXPECT_EQ(ex.candidateCount, 2);
    EXPECT_EQ(std::string(ex.candidates[0]), "e4") << "the answer shows the knight's capture";
    EXPECT_FALSE(InCheck(p, true));
    EXPECT_FALSE(InCheck(p, false));
    for (int c = 0; c < 2; ++c) {
        const int first = Sq(ex.candidates[c]), second = Sq(ex.candidates[1 - c]);
        SCOPED_TRACE(std::string("first capture from ") + ex.candidates[c]);
        ASSERT_FALSE(IsWhite(p.at(first))) << "line 1 says Black moves";
        ASSERT_TRUE(IsLegal(p, first, target));
        const Pos a = Play(p, first, target);
        ASSERT_TRUE(IsLegal(a, reply, target)) << "the defender takes back";
        const Pos b = Play(a, reply, target);
        EXPECT_TRUE(IsLegal(b, second, target)) << "the other attacker takes again";
        EXPECT_FALSE(Attacked(Play(b, second, target), target, true)) << "and nothing takes back";
        EXPECT_GT(Value(p.at(target)) + Value(p.at(reply)) - Value(p.at(first)), 0);
    }
}

TEST(Lesson11Texts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // The titles from lines 1 and 3; whose move (or the lit piece) on line 1; the prompts
    // under it above line 9's feedback, the double attack's above the second-capture prompt
    // on line 5; the en passant and castling questions and the castling reason from line 1.
    const TextPlace places[] = {
        {&kLesson11Label, 0, 2},
        {&kLesson11Title, 0, 6},
        {&kExerciseWhiteMoves, kPanelWidth, 0},
        {&kExerciseBlackMoves, kPanelWidth, 0},
        {&kPieceNameBlackRook, kPanelWidth, 0},
        {&kLesson7CheckTheKing, 0, 7},
        {&kGiveCheckmateShowThePieceAndWhere, 0, 7},
        {&kLesson5IsTheCaptureFavourable, 0, 7},
        {&kLesson6DefendByMovingAnotherPiece, 0, 7},
        {&kLesson9TakeThePieceAttackedTwice, 0, 3},
        {&kLesson3bWhereToPutTheWhitePawn, 0, 8},
        {&kLesson4bShowIfCastlingIsLegal, 0, 8},
        {&kLesson4bNotIntoCheck, 0, 8},
        {&kRightAnswerHeadingOfOtherRunners, kPanelWidth, 0},
    };
    for (int16_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLesson11Texts) {
            ASSERT_NE((*t)[size_t(lang)], nullptr);
            EXPECT_NE(std::string((*t)[size_t(lang)]), "");
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[size_t(lang)])) << (*t)[size_t(lang)];
        }
        ExpectTextsFit(places, lang);
    }
}
}  // namespace
