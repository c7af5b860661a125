// Lesson 9's exercises held against the rules of chess on a small board model: each is a
// legal capture, recapture and capture again that wins material from every attacker the
// exercise lets capture first, and loses (or is illegal) from the one it refuses; the reset;
// and every text of lessons 9 and 10 in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "board_model.h"
#include "lessons/l09_attacks.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

using namespace model;

// The squares of one side's pieces that attack `target`.
std::set<int> Attackers(const Pos& p, int target, bool white) {
    std::set<int> out;
    for (int s = 0; s < 64; ++s)
        if (p.at(s) != -1 && IsWhite(p.at(s)) == white) {
            const auto a = Attacks(p, s);
            if (std::find(a.begin(), a.end(), target) != a.end()) out.insert(s);
        }
    return out;
}

// A capture on `to` by the piece on `from`: it reaches the square, takes a piece of the
// other side there and leaves its own king safe.
bool LegalCapture(const Pos& p, int from, int to) {
    const int16_t code = p.at(from), taken = p.at(to);
    if (code == -1 || taken == -1 || IsWhite(taken) == IsWhite(code) || TypeOf(taken) == King) return false;
    const auto a = Attacks(p, from);
    if (std::find(a.begin(), a.end(), to) == a.end()) return false;
    return !InCheck(Play(p, from, to), IsWhite(code));
}

// What the side to move wins in material by the three captures starting from `first`.
int Gain(const Pos& p, int first, int target, int reply) {
    return Value(p.sq[size_t(target)]) + Value(p.sq[size_t(reply)]) - Value(p.sq[size_t(first)]);
}

// ---- The exercises ----

TEST(Lesson9, EveryExerciseWinsMaterialFromTheAttackersItAcceptsFirst) {
    for (size_t i = 0; i < lesson9.series.size(); ++i) {
        SCOPED_TRACE("exercise " + std::to_string(i + 1));
        ASSERT_NE(lesson9.series[i].recapture, nullptr);
        const RecaptureExercise& ex = *lesson9.series[i].recapture;
        const Pos p = Position(ex.pieces);
        const int target = Sq(ex.target), reply = Sq(ex.replyFrom);
        const int cand[2] = {Sq(ex.candidates[0]), Sq(ex.candidates[1])};
        ASSERT_NE(p.sq[size_t(cand[0])], -1);
        const bool white = IsWhite(p.sq[size_t(cand[0])]);
        EXPECT_EQ(kLesson9Titles[i], white ? &kExerciseWhiteMoves : &kExerciseBlackMoves)
            << "line 1 says whose move it is";
        EXPECT_FALSE(InCheck(p, white)) << "the side to move is not in check";
        EXPECT_FALSE(InCheck(p, !white)) << "nor the other side";
        EXPECT_EQ(Attackers(p, target, white), (std::set<int>{cand[0], cand[1]})) << "attacked twice";
        EXPECT_EQ(Attackers(p, target, !white), std::set<int>{reply}) << "defended once";
        ASSERT_TRUE(ex.candidateCount == 1 || ex.candidateCount == 2);

        for (int c = 0; c < 2; ++c) {
            const int first = cand[c], second = cand[1 - c];
            const bool accepted = c < ex.candidateCount;
            SCOPED_TRACE(std::string("first capture from ") + ex.candidates[c]);
            const bool legal = LegalCapture(p, first, target);
            if (!accepted) {
                EXPECT_TRUE(!legal || Gain(p, first, target, reply) <= 0)
                    << "the refused attacker would win material";
                continue;
            }
            ASSERT_TRUE(legal);
            const Pos afterFirst = Play(p, first, target);
            ASSERT_TRUE(LegalCapture(afterFirst, reply, target)) << "the defender takes back";
            const Pos afterReply = Play(afterFirst, reply, target);
            EXPECT_TRUE(LegalCapture(afterReply, second, target)) << "the other attacker takes again";
            EXPECT_GT(Gain(p, first, target, reply), 0);
        }
    }
}

TEST(Lesson9, TheResetRestoresEveryExerciseAndTheScore) {
    for (SeriesEntry& e : lesson9.series) e.value = 0;
    lesson9.score.total = 14;
    lesson9.score.lost = 2;
    lesson9.score.percentage = 87;
    EXPECT_EQ(NextOpenLesson9Exercise(lesson9.series, 0), -1);
    ResetLesson9();
    for (const SeriesEntry& e : lesson9.series) EXPECT_EQ(e.value, 2);
    EXPECT_EQ(lesson9.score.total + lesson9.score.lost + lesson9.score.percentage, 0);
    lesson9.series[0].value = 0;
    EXPECT_EQ(NextOpenLesson9Exercise(lesson9.series, 0), 1);
    EXPECT_EQ(NextOpenLesson9Exercise(lesson9.series, -1), 7) << "the left arrow from the first goes round to the last";
    ResetLesson9();
}

// ---- Texts ----

TEST(Lesson9Texts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    struct Wrapped {
        const LangText* text;
        int16_t first, last;
    };
    // The titles on lines 3 and 5 of the opening screen; whose move on line 1 of an
    // exercise, the prompt under it up to line 4, the second-capture prompt from line 5; the
    // demonstration, help and lesson 10 texts anywhere on lines 1-8.
    std::vector<Wrapped> wrapped{{&kLesson9Label, 3, 4},
                                 {&kLesson9Title, 5, 8},
                                 {&kLesson10Label, 3, 4},
                                 {&kLesson10Title, 5, 8},
                                 {&kExerciseWhiteMoves, 1, 1},
                                 {&kExerciseBlackMoves, 1, 1},
                                 {&kLesson9TakeThePieceAttackedTwice, 2, 4},
                                 {&kAndNowDoTheCorrectMove, 5, 8},
                                 {&kRightAnswerHeadingOfOtherRunners, 1, 1}};
    for (const LangText* t :
         {&kLesson9TwoRooksAttackTheKnight, &kLesson9KnightDefendedByTheRook, &kLesson9DoesItPayToTakeTheKnight,
          &kLesson9YesWeGainAPiece, &kLesson9BishopAttackedTwiceDefendedOnce, &kLesson9ItPaysToCapture,
          &kLesson10InThePositionOfTheBoard, &kLesson10CheckToTheKing, &kLesson10KingGetsOutOfCheck,
          &kLesson10WhiteKeepsChecking, &kLesson10PerpetualCheckIsADraw, &kLesson10WhiteMoves,
          &kLesson10StalemateIsADraw})
        wrapped.push_back({t, 1, 8});
    for (const LangText* t : kLesson9Helps) wrapped.push_back({t, 1, 8});
    for (size_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLessons9And10Texts) {
            ASSERT_NE((*t)[lang], nullptr);
            EXPECT_NE(std::string((*t)[lang]), "");
            // The English wording keeps its semicolons, which show as blanks.
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[lang])) << (*t)[lang];
        }
        for (const Wrapped& w : wrapped)
            EXPECT_LE(int(WrapLines((*w.text)[lang]).size()), w.last - w.first + 1) << (*w.text)[lang];
    }
}
}  // namespace
