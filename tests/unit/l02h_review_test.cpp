// Lesson 2h: every exercise's answers held against the squares its piece reaches on a small
// board model, each help a lone white piece of the same kind on d4 with all its squares, the
// two pawns that promote, the grade of each percentage band, the reset, and the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "board/board_view.h"
#include "graphics/text_log.h"
#include "lessons/framework/exercises.h"
#include "lessons/l02h_review.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

// The order follows the piece codes: black runs from 2 and white from 8, each as king, queen,
// bishop, knight, rook, pawn, so (code - 2) % 6 gives 0 for both kings. Reordering the enumerators
// would break TypeOf.
enum Type { King, Queen, Bishop, Knight, Rook, Pawn };
Type TypeOf(int16_t code) { return Type((code - 2) % 6); }
bool IsWhite(int16_t code) { return code >= 8; }
// Squares count from a1 = 0 along the ranks: 27 gives 27 % 8 = 3, the letter d, and 27 / 8 = 3,
// the digit 4, so d4.
std::string Name(int s) { return {char('a' + s % 8), char('1' + s / 8)}; }

std::array<int16_t, 64> Board(std::span<const ExercisePiece> pieces) {
    std::array<int16_t, 64> b;
    b.fill(-1);
    for (const ExercisePiece& p : pieces) {
        const int16_t s = NameToSquare(p.square);
        EXPECT_EQ(b[size_t(s)], -1) << "two pieces on " << p.square;
        b[size_t(s)] = p.piece;
    }
    return b;
}

// Every square the piece on `from` may go to in one move: empty squares and the other side's
// pieces, along its lines up to the first piece; a pawn forwards onto empty squares (two
// from its own second rank) and diagonally onto the other side's pieces.
std::set<std::string> Reach(const std::array<int16_t, 64>& b, int from) {
    // The square must hold a piece: an empty one holds -1, which IsWhite would take for black and
    // TypeOf would turn into a negative kind.
    const int16_t code = b[size_t(from)];
    const bool white = IsWhite(code);
    const int f = from % 8, r = from / 8;
    std::set<std::string> out;
    // File and rank are bounded separately so that a step off the side does not wrap round: from
    // h4 (31) one file to the right gives -1, not 32, which is a5.
    auto at = [&](int df, int dr) {
        return f + df >= 0 && f + df < 8 && r + dr >= 0 && r + dr < 8 ? (r + dr) * 8 + f + df : -1;
    };
    // The test for -1 comes first because IsWhite(-1) is false, and an empty square would
    // otherwise look like an enemy of a white piece.
    auto enemy = [&](int s) { return b[size_t(s)] != -1 && IsWhite(b[size_t(s)]) != white; };
    auto free = [&](int s) { return b[size_t(s)] == -1; };
    auto leap = [&](std::initializer_list<std::pair<int, int>> d) {
        for (auto [df, dr] : d)
            if (const int s = at(df, dr); s >= 0 && (free(s) || enemy(s))) out.insert(Name(s));
    };
    auto slide = [&](std::initializer_list<std::pair<int, int>> d) {
        for (auto [df, dr] : d)
            for (int k = 1; at(k * df, k * dr) >= 0; ++k) {
                const int s = at(k * df, k * dr);
                if (free(s) || enemy(s)) out.insert(Name(s));
                // The first piece met ends the line, but only after it had its chance to be
                // recorded, so an enemy blocker is in the set and an own one is not.
                if (!free(s)) break;
            }
    };
    const std::initializer_list<std::pair<int, int>> straight{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const std::initializer_list<std::pair<int, int>> diagonal{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    switch (TypeOf(code)) {
        case King: leap({{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}); break;
        case Queen: slide(straight); slide(diagonal); break;
        case Bishop: slide(diagonal); break;
        case Rook: slide(straight); break;
        case Knight: leap({{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}); break;
        case Pawn: {
            const int dir = white ? 1 : -1;
            if (const int s = at(0, dir); s >= 0 && free(s)) {
                out.insert(Name(s));
                // Nested in the single step, so a blocked pawn cannot jump. The rank test stands
                // before free(s2), since from other ranks the second square may be off the board,
                // where at gives -1. A white pawn on e2 (12) finds e3 (20), then e4 (28).
                if (const int s2 = at(0, 2 * dir); r == (white ? 1 : 6) && free(s2)) out.insert(Name(s2));
            }
            for (const int df : {-1, 1})
                if (const int s = at(df, dir); s >= 0 && enemy(s)) out.insert(Name(s));
            break;
        }
    }
    return out;
}

std::set<std::string> Answers(const Exercise& ex) {
    std::set<std::string> out;
    for (const SquareName& s : ex.solutions) out.insert(Name(NameToSquare(s)));
    EXPECT_EQ(out.size(), ex.solutions.size()) << "an answer twice";
    return out;
}

// The result is compared by address, so the title table must point at these very objects; both
// colours of a kind share one heading.
const LangText* Heading(int16_t code) {
    switch (TypeOf(code)) {
        case King: return &kLesson2hKing;
        case Queen: return &kLesson2hQueen;
        case Pawn: return &kLesson2hPawn;
        case Knight: return &kLesson2hKnight;
        case Rook: return &kLesson2hTheRook;
        case Bishop: return &kLesson2hBishop;
    }
    return nullptr;
}

TEST(Lesson2hData, TheAnswersAreEverySquareThePieceReaches) {
    for (size_t i = 0; i < lesson2h.series.size(); ++i) {
        SCOPED_TRACE("exercise " + std::to_string(i + 1));
        const Exercise& ex = *lesson2h.series[i].exercise;
        // The lit piece must be listed first in its exercise; the others serve as blockers and
        // targets.
        const int from = NameToSquare(ex.pieces[0].square);
        EXPECT_EQ(Answers(ex), Reach(Board(ex.pieces), from));
        EXPECT_EQ(kLesson2hTitles[i], Heading(ex.pieces[0].piece)) << "line 1 names the lit piece";
        EXPECT_EQ(lesson2h.series[i].value, 2);
    }
}

TEST(Lesson2hData, EachHelpIsTheSameKindOfWhitePieceAloneOnD4) {
    for (size_t i = 0; i < lesson2hExamples.size(); ++i) {
        SCOPED_TRACE("help of exercise " + std::to_string(i + 1));
        const Exercise& help = *lesson2hExamples[i].exercise;
        ASSERT_EQ(help.pieces.size(), 1u);
        EXPECT_EQ(help.pieces[0].square, std::string("d4"));
        EXPECT_TRUE(IsWhite(help.pieces[0].piece));
        // Help and exercise are paired by index, so the two series must keep the same order. Only
        // the kind has to match: the exercise's piece may be black.
        EXPECT_EQ(TypeOf(help.pieces[0].piece), TypeOf(lesson2h.series[i].exercise->pieces[0].piece));
        // On an empty board the reach is the plain pattern: a pawn on d4 is off its second rank,
        // so its one answer is d5.
        EXPECT_EQ(Answers(help), Reach(Board(help.pieces), NameToSquare("d4")));
    }
}

TEST(Lesson2hData, ThePawnsOfTheSeventhAndTenthTakeOnTheLastRank) {
    ASSERT_EQ(kLesson2hPromotions.size(), 2u);
    EXPECT_EQ(kLesson2hPromotions[0].exercise, 6);
    EXPECT_EQ(kLesson2hPromotions[1].exercise, 9);
    for (const ReviewPromotion& p : kLesson2hPromotions) {
        SCOPED_TRACE(std::string(p.from) + "-" + p.to);
        const Exercise& ex = *lesson2h.series[size_t(p.exercise)].exercise;
        const auto b = Board(ex.pieces);
        const int16_t from = NameToSquare(p.from), to = NameToSquare(p.to);
        EXPECT_EQ(NameToSquare(ex.pieces[0].square), from) << "the lit pawn";
        ASSERT_EQ(TypeOf(b[size_t(from)]), Pawn);
        const bool white = IsWhite(b[size_t(from)]);
        EXPECT_EQ(to / 8, white ? 7 : 0) << "its last rank";
        // Occupied alone does not show whose piece it is. Reach lists an occupied square only for
        // an enemy, and the first test holds the answers equal to Reach, so the next line settles
        // the colour.
        EXPECT_NE(b[size_t(to)], -1) << "a capture";
        EXPECT_EQ(Answers(ex).count(Name(to)), 1u);
        // The rank check above leaves 56 to 63 for White and 0 to 7 for Black, so 48 parts the two
        // cases.
        EXPECT_EQ(to > 48, white) << "the chooser offers that side's pieces";
    }
}

TEST(Lesson2hData, TheResetReopensEveryExercise) {
    for (SeriesEntry& e : lesson2h.series) {
        e.value = 0;
        e.exercise->found[0] = 1;
    }
    // 9 won and 3 lost of 12 make 75 percent; what matters is that all three differ from 0 before
    // the reset.
    lesson2h.score.total = 9;
    lesson2h.score.lost = 3;
    lesson2h.score.percentage = 75;
    ResetLesson2h();
    for (const SeriesEntry& e : lesson2h.series) {
        EXPECT_EQ(e.value, 2);
        EXPECT_EQ(e.exercise->found[0], 0);
    }
    EXPECT_EQ(lesson2h.score.total + lesson2h.score.lost + lesson2h.score.percentage, 0);
}

// ---- The grade in words ----

std::string Line(int16_t n) {
    std::string out;
    for (const TextEntry& e : TxtLogTake(kPanelX1, PanelLineY(n), kPanelX2, PanelLineY(n)))
        if (e.y == PanelLineY(n)) out += e.text;
    return out;
}

TEST(Lesson2hGrade, EachBandHasItsWords) {
    StartHeadlessGame();
    currentLanguage = 1;
    struct Case {
        int16_t percentage;
        const char *line1, *line2, *line3;
    };
    for (const Case& c :
         {Case{30, "We advise", "reviewing the", "lesson"}, Case{31, "FAIR", "We advise", "reviewing the"},
          Case{60, "FAIR", "We advise", "reviewing the"}, Case{61, "", "", "EXCELLENT"}, Case{80, "", "", "EXCELLENT"},
          Case{81, "", "", "OUTSTANDING!"}}) {
        ClearPanelNoRefresh();
        // The result is dropped: the call is there so that Line finds only what WriteGrade logs.
        TxtLogTake(kPanelX1, kPanelY1, kPanelX2, kPanelY2);
        WriteGrade(c.percentage);
        EXPECT_EQ(Line(1), c.line1) << c.percentage;
        EXPECT_EQ(Line(2), c.line2) << c.percentage;
        EXPECT_EQ(Line(3), c.line3) << c.percentage;
    }
}

// ---- Texts ----

TEST(Lesson2hTexts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // The titles from lines 1 and 3; the prompt from line 2 down to line 8 (line 9 shows
    // "RIGHT !"); the headings on line 1.
    const TextPlace places[] = {
        {&kLesson2hLabel, 0, 2},
        {&kLesson2hTitle, 0, 6},
        {&kLesson2hShowSquaresIncludingCaptures, 0, 7},
        {&kLesson2hKing, kPanelWidth, 0},
        {&kLesson2hQueen, kPanelWidth, 0},
        {&kLesson2hPawn, kPanelWidth, 0},
        {&kLesson2hKnight, kPanelWidth, 0},
        {&kLesson2hTheRook, kPanelWidth, 0},
        {&kLesson2hBishop, kPanelWidth, 0},
        {&kRightAnswerHeading, kPanelWidth, 0},
        {&kAdviseReviewingTheLesson, 0, 7},
    };
    for (int16_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLesson2hTexts) {
            // A null entry must stop the test, because the next line builds a std::string from the
            // pointer.
            ASSERT_NE((*t)[size_t(lang)], nullptr);
            EXPECT_NE(std::string((*t)[size_t(lang)]), "");
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[size_t(lang)])) << (*t)[size_t(lang)];
        }
        ExpectTextsFit(places, lang);
    }
}
}  // namespace
