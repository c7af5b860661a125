// Lessons 2b-2g: every exercise and help entry held against the moves of its piece on a small
// board model, the six records against their pieces and series, the reset, and every text in
// its place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/board_view.h"
#include "lessons/l02_piece_moves.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

// ---- A board model: pieces by the view's codes ----

using Board = std::array<int16_t, 64>;

// An empty square, -1, also comes out as not white, so callers have to rule out empty squares
// before they ask for the side.
bool IsWhite(int16_t code) { return code >= 8; }
// White codes lie 6 above the black ones, so 8 becomes 2. With the side removed, one switch serves
// both colours.
int16_t Kind(int16_t code) { return int16_t(IsWhite(code) ? code - 6 : code); }  // the black code
int File(int s) { return s % 8; }
int Rank(int s) { return s / 8; }
// File and rank are tested apart, before they are joined into an index. Joined first, one step
// left of a4 (24) would give 23, which is h3.
bool On(int f, int r) { return f >= 0 && f < 8 && r >= 0 && r < 8; }
// For 27, 27 % 8 = 3 gives d and 27 / 8 = 3 gives 4, hence d4.
std::string Name(int s) { return {char('a' + File(s)), char('1' + Rank(s))}; }

Board Position(std::span<const ExercisePiece> pieces) {
    Board b;
    b.fill(-1);
    for (const ExercisePiece& e : pieces) {
        const int16_t s = NameToSquare(e.square);
        // This reports a doubled square but does not stop: the later piece replaces the earlier
        // one and the test goes on with that board.
        EXPECT_EQ(b[size_t(s)], -1) << "two pieces on " << e.square;
        b[size_t(s)] = e.piece;
    }
    return b;
}

// Every square the piece on `from` may move to: empty, or holding a piece of the other side;
// a pawn steps forward (two squares from its own second rank) and captures diagonally.
std::set<std::string> Reach(const Board& b, int from) {
    // On an empty square the code is -1, no case of the switch matches and the set stays empty.
    const int16_t code = b[size_t(from)];
    const bool white = IsWhite(code);
    const int f = File(from), r = Rank(from);
    std::set<std::string> out;
    auto free = [&](int s) { return b[size_t(s)] == -1; };
    auto enemy = [&](int s) { return !free(s) && IsWhite(b[size_t(s)]) != white; };
    // One jump per direction. The condition comes down to free or enemy, so only a piece of the
    // mover's own side keeps the target out, and whatever stands between is ignored.
    auto leap = [&](std::initializer_list<std::pair<int, int>> d) {
        for (auto [df, dr] : d)
            if (On(f + df, r + dr) && !(!free((r + dr) * 8 + f + df) && !enemy((r + dr) * 8 + f + df)))
                out.insert(Name((r + dr) * 8 + f + df));
    };
    // Each ray runs until it leaves the board or meets a piece. The square is added before the
    // stop is tested, so an enemy piece is included and nothing behind it: a white rook on a1 with
    // a black piece on a4 gets a2, a3 and a4 along the file.
    auto slide = [&](std::initializer_list<std::pair<int, int>> d) {
        for (auto [df, dr] : d)
            for (int k = 1; On(f + k * df, r + k * dr); ++k) {
                const int s = (r + k * dr) * 8 + f + k * df;
                if (free(s) || enemy(s)) out.insert(Name(s));
                if (!free(s)) break;
            }
    };
    // The pairs are steps in file and rank, in that order.
    const std::initializer_list<std::pair<int, int>> straight{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const std::initializer_list<std::pair<int, int>> diagonal{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    switch (Kind(code)) {
        // The king's moves are taken here without regard to check. The answer-list test looks at
        // that separately through Attacked.
        case bK: leap({{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}); break;
        case bQ: slide(straight); slide(diagonal); break;
        case bB: slide(diagonal); break;
        case bR: slide(straight); break;
        // Targets off the board drop out in leap, so a knight on a1 is left with b3 and c2.
        case bN: leap({{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}); break;
        case bP: {
            const int dr = white ? 1 : -1;
            if (On(f, r + dr) && free((r + dr) * 8 + f)) {
                out.insert(Name((r + dr) * 8 + f));
                // The double step is nested in the single one, so a piece directly ahead blocks
                // both. It needs no On test: from row 1 it lands on row 3, from row 6 on row 4.
                if (r == (white ? 1 : 6) && free((r + 2 * dr) * 8 + f)) out.insert(Name((r + 2 * dr) * 8 + f));
            }
            // A diagonal counts only with an enemy piece on it. En passant is not modelled, as the
            // board keeps no record of the last move.
            for (const int df : {-1, 1})
                if (On(f + df, r + dr) && enemy((r + dr) * 8 + f + df)) out.insert(Name((r + dr) * 8 + f + df));
            break;
        }
    }
    return out;
}

bool Attacked(const Board& b, int target, bool byWhite) {
    for (int s = 0; s < 64; ++s) {
        const int16_t c = b[size_t(s)];
        // The test for empty must come first, since IsWhite would take -1 for a black piece.
        if (c == -1 || IsWhite(c) != byWhite) continue;
        // Pawns are handled apart because Reach would also give their steps straight ahead, which
        // attack nothing. A white pawn on e4 attacks d5 and f5.
        if (Kind(c) == bP) {
            const int dr = byWhite ? 1 : -1;
            if (Rank(target) == Rank(s) + dr && std::abs(File(target) - File(s)) == 1) return true;
            continue;
        }
        // On the copy the target gets a pawn of the side opposite to the attacker. Without it, a
        // square held by the attacker's own piece would seem unattacked, and a king could take a
        // protected piece unnoticed. If s is the target itself, Reach starts from that pawn and
        // cannot return its own square.
        Board t = b;
        t[size_t(target)] = byWhite ? bP : wP;  // something to capture there
        if (Reach(t, s).count(Name(target))) return true;
    }
    return false;
}

std::set<std::string> Answers(const Exercise& ex) {
    std::set<std::string> a;
    for (const SquareName& s : ex.solutions) {
        // Going through NameToSquare and back gives the answers the same spelling as Reach, so the
        // two sets can be compared directly. The set would swallow a repeated answer, hence the
        // check on the insert.
        const std::string n = Name(NameToSquare(s));
        EXPECT_TRUE(a.insert(n).second) << n << " is listed twice";
    }
    return a;
}

// Both arrays run parallel to kPieceLessons and are indexed by the same l. A change in the order
// of the lessons has to be made here too: kPieces only labels failures, but kKinds decides what is
// expected.
constexpr const char* kPieces[6] = {"king", "rook", "bishop", "queen", "knight", "pawn"};
constexpr int16_t kKinds[6] = {bK, bR, bB, bQ, bN, bP};

// ---- Data ----

TEST(Lesson2Pieces, EveryAnswerListIsExactlyWhereThePieceCanGo) {
    for (size_t l = 0; l < kPieceLessons.size(); ++l) {
        const PieceLesson& p = *kPieceLessons[l];
        int n = 0;
        for (const auto series : {p.first, p.second}) {
            ++n;
            for (size_t i = 0; i < series.size(); ++i) {
                SCOPED_TRACE(std::string(kPieces[l]) + " series " + std::to_string(n) + " exercise " +
                             std::to_string(i + 1));
                const Exercise& ex = *series[i].exercise;
                const Board b = Position(ex.pieces);
                // The first piece listed is the one the exercise asks about; the others are what
                // it may capture or be blocked by.
                const int from = NameToSquare(ex.pieces[0].square);
                EXPECT_EQ(Kind(ex.pieces[0].piece), kKinds[l]) << "the exercise is about the lesson's piece";
                // The sets must be equal, so a missing square fails just as a wrong one does.
                EXPECT_EQ(Answers(ex), Reach(b, from));
                // The king is never asked to step into check.
                if (kKinds[l] == bK)
                    for (const std::string& s : Answers(ex)) {
                        Board t = b;
                        // The king is lifted off first, or it would shield the squares behind it.
                        // With a white king on e1 and a black rook on a1, f1 looks unattacked
                        // until e1 is empty.
                        t[size_t(from)] = -1;
                        EXPECT_FALSE(Attacked(t, NameToSquare(s.c_str()), !IsWhite(ex.pieces[0].piece))) << s;
                    }
            }
        }
    }
}

TEST(Lesson2Pieces, EachHelpIsTheWhitePieceAloneOnD4WithAllItsSquares) {
    for (size_t l = 0; l < kPieceLessons.size(); ++l) {
        SCOPED_TRACE(kPieces[l]);
        const Exercise& ex = *kPieceLessons[l]->help->exercise;
        ASSERT_EQ(ex.pieces.size(), 1u);
        // Adding 6 to the black code gives the white piece of the same kind.
        EXPECT_EQ(ex.pieces[0].piece, kKinds[l] + 6);
        EXPECT_EQ(NameToSquare(ex.pieces[0].square), NameToSquare("d4"));
        EXPECT_EQ(Answers(ex), Reach(Position(ex.pieces), NameToSquare("d4")));
    }
    // From d4 the queen has 14 squares along the rank and file and 13 on the diagonals.
    EXPECT_EQ(queenHelp.exercise->solutions.size(), 27u);
}

TEST(Lesson2Pieces, TheKingHasTwoSeriesOfEightTheOthersOfFive) {
    for (size_t l = 0; l < kPieceLessons.size(); ++l) {
        // Index 0 is the king, as in kPieces.
        const size_t n = l == 0 ? 8 : 5;
        EXPECT_EQ(kPieceLessons[l]->first.size(), n) << kPieces[l];
        EXPECT_EQ(kPieceLessons[l]->second.size(), n) << kPieces[l];
    }
}

// The pawn's own cases: its double step from its second rank only, a blocked double step, and
// captures forward on either side (never straight ahead).
TEST(Lesson2Pieces, ThePawnsCases) {
    const auto& s1 = kPawnLesson.first;
    const auto& s2 = kPawnLesson.second;
    // Indices count from 0, so s1[0] is the first exercise. The answers are both steps of a white
    // pawn still on its second rank.
    EXPECT_EQ(Answers(*s1[0].exercise), (std::set<std::string>{"c3", "c4"}));
    EXPECT_EQ(Answers(*s1[1].exercise), (std::set<std::string>{"c3"}));  // black pawn off its rank
    // The single step to f6 stays although the double step is blocked, and e6 is a capture.
    EXPECT_EQ(Answers(*s1[3].exercise), (std::set<std::string>{"e6", "f6"}));  // f5 holds the king
    // The fullest case: both steps ahead and a capture on either side.
    EXPECT_EQ(Answers(*s1[4].exercise), (std::set<std::string>{"c3", "c4", "b3", "d3"}));
    EXPECT_EQ(Answers(*s2[1].exercise), (std::set<std::string>{"f4"}));
    EXPECT_EQ(Answers(*s2[2].exercise), (std::set<std::string>{"b4", "d4"}));  // blocked ahead
}

TEST(Lesson2Pieces, EachResetRestoresItsOwnLessonOnly) {
    for (size_t l = 0; l < kPieceLessons.size(); ++l) {
        const PieceLesson& p = *kPieceLessons[l];
        // The lesson is const, yet its entries can be written, because first and second are views
        // of entries kept elsewhere. All six lessons are spoilt here, so that the reset of one can
        // be told from a reset of all.
        p.first[0].value = 0;
        p.second.back().value = 1;
        p.first[0].exercise->found[5] = 1;
        p.firstScore->total = 4;
        p.secondScore->lost = 3;
        p.secondScore->percentage = 50;
    }
    // Only the rook lesson is reset at first. The checks on the bishop and the king below then
    // show that their spoilt values survived.
    kRookLesson.reset();
    EXPECT_EQ(kRookLesson.first[0].value, 2);
    EXPECT_EQ(kRookLesson.second.back().value, 2);
    EXPECT_EQ(kRookLesson.first[0].exercise->found[5], 0);
    // One sum is enough, because exactly these three fields were set above, all to positive
    // numbers that cannot cancel out.
    EXPECT_EQ(kRookLesson.firstScore->total + kRookLesson.secondScore->lost + kRookLesson.secondScore->percentage, 0);
    EXPECT_EQ(kBishopLesson.first[0].value, 0) << "another lesson keeps its state";
    EXPECT_EQ(kKingLesson.firstScore->total, 4);
    // Now all six are reset, which also leaves the shared lessons restored for whichever test runs
    // next.
    for (const PieceLesson* p : kPieceLessons) p->reset();
    for (const PieceLesson* p : kPieceLessons) {
        for (const auto series : {p->first, p->second})
            for (const SeriesEntry& e : series) {
                EXPECT_EQ(e.value, 2);
                for (const int16_t f : e.exercise->found) EXPECT_EQ(f, 0);
            }
        EXPECT_EQ(p->firstScore->total + p->firstScore->lost + p->firstScore->percentage, 0);
        EXPECT_EQ(p->secondScore->total + p->secondScore->lost + p->secondScore->percentage, 0);
    }
}

// ---- Texts ----

TEST(Lesson2PiecesTexts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // One line: the names (line 1 over the exercises and the help), the labels, the blinking
    // words on line 10. Wrapped: the title from line 5, the headings from line 1 before their
    // rules from line 3, the rules above line 10.
    std::vector<TextPlace> places;
    for (const PieceLesson* p : kPieceLessons) {
        places.push_back({p->name, kPanelWidth, 1});
        places.push_back({p->label, kPanelWidth, 1});
        places.push_back({p->title, 0, 4});
    }
    for (const LangText* t : {&kLesson2gCapturing, &kLesson2gPromotion}) places.push_back({t, kPanelWidth, 1});
    for (const LangText* t : {&kLesson2bMovementOfTheKing, &kLesson2cMovementOfTheRook, &kLesson2dMovementOfTheBishop,
                              &kLesson2eMovementOfTheQueen, &kLesson2fMovementOfTheKnight, &kLesson2gMovementOfThePawn})
        places.push_back({t, 0, 2});
    for (const LangText* t : {&kLesson2bOneSquareInAnyDirection, &kLesson2cAnySpacesVerticallyOrHorizontally,
                              &kLesson2dAnySpacesDiagonally, &kLesson2eAnySpacesInAnyDirection, &kLesson2fMovesInAnL,
                              &kLesson2gOneSquareForwardNeverBack, &kLesson2gOneOrTwoSpacesOnItsFirstMove})
        places.push_back({t, 0, 7});
    for (int16_t lang = 0; lang < 5; ++lang) {
        ExpectTextsFit(places, lang);
        for (const LangText* t : kLessons2bTo2gTexts) {
            // ASSERT ends the test here, because the lines below build strings from the pointer.
            ASSERT_NE((*t)[size_t(lang)], nullptr);
            EXPECT_NE(std::string((*t)[size_t(lang)]), "");
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[size_t(lang)])) << (*t)[size_t(lang)];
            EXPECT_LE(std::string((*t)[size_t(lang)]).size(), 120u);
        }
    }
}
}  // namespace
