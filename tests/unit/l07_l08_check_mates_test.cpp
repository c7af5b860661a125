// Lessons 7 and 8 held against the rules of chess on a small board model: every check given
// safely, every way out of check, every mate in one and every queen placement; the hints that
// name the king's squares name exactly the squares it can reach; the resets; and every text
// in its place in the five languages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board_model.h"
#include "lessons/l07_check_to_the_king.h"
#include "lessons/l08_checkmates.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {
using namespace model;

struct MoveCase {
    const Exercise& ex;
    const LangText* title;
    std::string what;
};

template <size_t N>
std::vector<MoveCase> Cases(const std::array<SeriesEntry, N>& series, const std::array<const LangText*, N>& titles,
                            const std::string& name) {
    std::vector<MoveCase> out;
    for (size_t i = 0; i < N; ++i) out.push_back({*series[i].exercise, titles[i], name + std::to_string(i + 1)});
    return out;
}

// The move of the exercise: legal for the side line 1 names.
struct Move {
    Pos before, after;
    int from, to;
    bool white;
};
Move TheMove(const MoveCase& c) {
    Move m;
    m.before = Position(c.ex.pieces);
    m.from = Sq(c.ex.pieces[0].square);
    m.to = Sq(c.ex.solutions[0]);
    m.white = IsWhite(m.before.at(m.from));
    EXPECT_EQ(c.title, m.white ? &kExerciseWhiteMoves : &kExerciseBlackMoves) << "line 1 says whose move it is";
    EXPECT_FALSE(InCheck(m.before, !m.white)) << "the side not to move is not in check";
    EXPECT_TRUE(IsLegal(m.before, m.from, m.to)) << "the move is legal";
    m.after = Play(m.before, m.from, m.to);
    return m;
}

// Taking the moved piece costs the opponent as much as it wins: every capture of it is by a
// piece worth at least as much, and the square is defended.
void ExpectNoLoss(const Move& m) {
    const int16_t moved = m.after.at(m.to);
    if (TypeOf(moved) == King) return;
    for (int s = 0; s < 64; ++s) {
        const int16_t code = m.after.at(s);
        if (code == -1 || IsWhite(code) == m.white || !IsLegal(m.after, s, m.to)) continue;
        EXPECT_GE(Value(code), Value(moved)) << Name(s) << " wins material taking on " << Name(m.to);
        EXPECT_TRUE(Attacked(Play(m.after, s, m.to), m.to, m.white)) << Name(s) << " takes for nothing";
    }
}

TEST(Lesson7, TheFirstHalfGivesCheckWithoutLosingTheMovedPiece) {
    for (const MoveCase& c : Cases(lesson7.first, kLesson7FirstTitles, "7, first half, exercise ")) {
        SCOPED_TRACE(c.what);
        const Move m = TheMove(c);
        EXPECT_FALSE(InCheck(m.before, m.white));
        EXPECT_TRUE(InCheck(m.after, !m.white)) << "the move gives check";
        EXPECT_FALSE(Mated(m.after, !m.white));
        ExpectNoLoss(m);
    }
}

TEST(Lesson7, TheSecondHalfGetsOutOfCheckWithoutLosingTheMovedPiece) {
    for (const MoveCase& c : Cases(lesson7.second, kLesson7SecondTitles, "7, second half, exercise ")) {
        SCOPED_TRACE(c.what);
        const Move m = TheMove(c);
        EXPECT_TRUE(InCheck(m.before, m.white)) << "the side to move is in check";
        ExpectNoLoss(m);
    }
}

TEST(Lesson7, TheKingOfExercisesFourAndFiveHasOneWayOutEach) {
    // In 4 the queen on c8 defends the checking bishop and h1 is free; in 5 the queen stands
    // on b8 and a bishop on h1, so the king takes the bishop.
    const Pos four = Position(lesson7.second[3].exercise->pieces), five = Position(lesson7.second[4].exercise->pieces);
    const int g2 = Sq("g2");
    EXPECT_EQ(LegalTargets(four, g2), std::vector<int>{Sq("h1")});
    EXPECT_EQ(LegalTargets(five, g2), std::vector<int>{Sq("h3")});
}

TEST(Lesson8, TheFirstAndThirdSeriesAreMatesInOne) {
    auto all = Cases(lesson8.first, kLesson8FirstTitles, "8, first series, exercise ");
    for (const MoveCase& c : Cases(lesson8.third, kLesson8ThirdTitles, "8, third series, exercise ")) all.push_back(c);
    for (const MoveCase& c : all) {
        SCOPED_TRACE(c.what);
        const Move m = TheMove(c);
        EXPECT_TRUE(Mated(m.after, !m.white)) << "the move mates";
    }
}

TEST(Lesson8, AWhiteQueenMatesOnTheAnswerSquareAndOnNoOther) {
    for (size_t i = 0; i < lesson8.second.size(); ++i) {
        SCOPED_TRACE("8, second series, exercise " + std::to_string(i + 1));
        const Exercise& ex = *lesson8.second[i].exercise;
        const Pos p = Position(ex.pieces);
        EXPECT_FALSE(InCheck(p, false));
        std::set<std::string> mates;
        for (int s = 0; s < 64; ++s) {
            if (p.at(s) != -1) continue;
            Pos q = p;
            q.sq[size_t(s)] = wQ;
            if (Mated(q, false)) mates.insert(Name(s));
        }
        EXPECT_EQ(mates, std::set<std::string>{Name(Sq(ex.solutions[0]))});
    }
}

// The squares a hint names, in any language: capital file letter and rank digit.
std::set<std::string> NamedSquares(const char* text) {
    std::set<std::string> out;
    for (const char* c = text; c[0] && c[1]; ++c)
        if (c[0] >= 'A' && c[0] <= 'H' && c[1] >= '1' && c[1] <= '8') out.insert(std::string(c, 2));
    return out;
}

TEST(Lesson8, TheHintsNameEverySquareTheKingCanReach) {
    struct Case {
        const Exercise& ex;
        const LangText& hint;
        std::string what;
    };
    const Case cases[] = {
        {*lesson8.first[0].exercise, kLesson8HelpKingOnlyToF8AndH8, "first series 1"},
        {*lesson8.first[2].exercise, kLesson8HelpKingOnlyToG8, "first series 3"},
        {*lesson8.second[0].exercise, kLesson8QueenHelpKingOnlyToG5H3H5, "queen 1: G5 as well as H3 and H5"},
        {*lesson8.second[1].exercise, kLesson8QueenHelpKingOnlyToC8E7E8, "queen 2: E7 as well as C8 and E8"},
        {*lesson8.second[2].exercise, kLesson8QueenHelpKingOnlyToG8, "queen 3"},
        {*lesson8.second[3].exercise, kLesson8QueenHelpKingOnlyToA7C8, "queen 4"},
        {*lesson8.second[4].exercise, kLesson8QueenHelpKingOnlyToA7B8, "queen 5"},
        {*lesson8.second[5].exercise, kLesson8QueenHelpKingOnlyToC5D6, "queen 6"},
    };
    for (const Case& c : cases) {
        const Pos p = Position(c.ex.pieces);
        std::set<std::string> reach;
        for (const int s : LegalTargets(p, KingOf(p, false))) reach.insert(Name(s));
        for (size_t lang = 0; lang < 5; ++lang) EXPECT_EQ(NamedSquares(c.hint[lang]), reach) << c.what << ", " << lang;
    }
}

TEST(Lesson8, TheSecondRookOfThirdSeriesTwoDoesNotMate) {
    const Pos p = Position(lesson8.third[1].exercise->pieces);
    const int e1 = Sq("e1");
    for (const int to : LegalTargets(p, e1)) EXPECT_FALSE(Mated(Play(p, e1, to), false)) << Name(to);
}

TEST(Lessons7And8, TheResetsRestoreEveryEntryAndScore) {
    for (SeriesEntry& e : lesson7.first) e.value = 0;
    for (SeriesEntry& e : lesson7.second) e.value = 1;
    lesson7.firstScore.total = lesson7.firstScore.lost = lesson7.firstScore.percentage = lesson7.secondScore.total =
        lesson7.secondScore.lost = lesson7.secondScore.percentage = 7;
    ResetLesson7();
    for (const SeriesEntry& e : lesson7.first) EXPECT_EQ(e.value, 2);
    for (const SeriesEntry& e : lesson7.second) EXPECT_EQ(e.value, 2);
    EXPECT_EQ(lesson7.firstScore.total + lesson7.firstScore.lost + lesson7.firstScore.percentage +
                  lesson7.secondScore.total + lesson7.secondScore.lost + lesson7.secondScore.percentage,
              0);

    lesson8.first[9].value = 0;
    lesson8.second[5].value = 1;
    lesson8.third[7].value = 0;
    lesson8.score.total = lesson8.score.lost = lesson8.score.percentage = 9;
    ResetLesson8();
    for (const auto* s : {&lesson8.first[9], &lesson8.second[5], &lesson8.third[7]}) EXPECT_EQ(s->value, 2);
    EXPECT_EQ(lesson8.score.total + lesson8.score.lost + lesson8.score.percentage, 0);
}

TEST(Lessons7And8Texts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // The lines each text may take: titles on their own lines, prompts from line 1 or 2, help
    // texts from line 3 under the heading (the queen placements' from line 1), demonstration
    // texts from line 1; lines 9 to 13 keep the answer, the counter and the score.
    struct Wrapped {
        const LangText* text;
        int16_t first, last;
    };
    std::vector<Wrapped> wrapped{{&kLesson7Label, 3, 4},
                                 {&kLesson7Title, 5, 8},
                                 {&kLesson7TitleDefenseFromCheck, 5, 8},
                                 {&kLesson8Label, 3, 4},
                                 {&kLesson8Title, 5, 8},
                                 {&kLesson7CheckTheKing, 2, 8},
                                 {&kLesson7GetOutOfCheck, 2, 8},
                                 {&kLesson8WhereToPutTheQueen, 1, 8},
                                 {&kLesson7LookAtACheck, 1, 8},
                                 {&kLesson7BlackHasTwoPossibilities, 1, 8},
                                 {&kLesson7Escape, 1, 8},
                                 {&kLesson7OrInterfere, 1, 8},
                                 {&kLesson7NoInterferingWithAKnight, 1, 8},
                                 {&kLesson7CaptureTheCheckingPiece, 1, 8},
                                 {&kLesson7TheKingTakesTheRook, 1, 8},
                                 {&kLesson7NotAlwaysPossible, 1, 8},
                                 {&kLesson7WhiteChecks, 1, 8},
                                 {&kLesson7KingCannotTakeAProtectedRook, 1, 8}};
    for (const LangText* t : kLesson7FirstHelps) wrapped.push_back({t, 3, 8});
    for (const LangText* t : kLesson7SecondHelps) wrapped.push_back({t, 3, 8});
    for (const LangText* t : kLesson8FirstHelps) wrapped.push_back({t, 3, 8});
    for (const LangText* t : kLesson8ThirdHelps) wrapped.push_back({t, 3, 8});
    for (const LangText* t : kLesson8SecondHelps) wrapped.push_back({t, 1, 8});
    for (size_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLessons7And8Texts) {
            ASSERT_NE(t, nullptr);
            ASSERT_NE((*t)[lang], nullptr);
            EXPECT_NE(std::string((*t)[lang]), "");
            // The English wording keeps its two semicolons, which show as blanks.
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[lang], lang == 1 ? ";" : "")) << (*t)[lang];
        }
        for (const Wrapped& w : wrapped)
            EXPECT_LE(int(WrapLines((*w.text)[lang]).size()), w.last - w.first + 1) << (*w.text)[lang];
    }
}
}  // namespace
