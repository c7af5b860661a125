// Lesson 4's data held against the rules of chess on a small board model: every checking
// square of 4.a and no other, a legal mate for every exercise of 4.c, the castling questions
// of 4.b; the line a check flashes; and every lesson-4 and exercise text in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "board/board_view.h"
#include "lessons/l04_check_castling_mate.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

// ---- A board model: pieces by the view's codes, no castling or en passant ----

enum Type { King, Queen, Bishop, Knight, Rook, Pawn };

// Held by value so that a move can be tried on a copy while the caller's position stays as it was.
// It keeps no side to move; each function is told the colour or reads it from the piece.
struct Pos {
    std::array<int16_t, 64> sq;
    Pos() { sq.fill(-1); }
};

bool IsWhite(int16_t code) { return code >= 8; }
// Codes 2 to 7 are black and 8 to 13 white in the same order, so 9 gives (9 - 2) % 6 = 1, the
// queen; the enumerators must stay in that order.
Type TypeOf(int16_t code) { return Type((code - 2) % 6); }
int File(int s) { return s % 8; }
int Rank(int s) { return s / 8; }
bool On(int f, int r) { return f >= 0 && f < 8 && r >= 0 && r < 8; }

Pos Position(std::span<const ExercisePiece> pieces) {
    Pos p;
    for (const ExercisePiece& e : pieces) {
        const int16_t s = NameToSquare(e.square);
        EXPECT_EQ(p.sq[size_t(s)], -1) << "two pieces on " << e.square;
        p.sq[size_t(s)] = e.piece;
    }
    return p;
}

// Squares the piece on `from` attacks (or, for a pawn, may capture on).
std::vector<int> Attacks(const Pos& p, int from) {
    const int16_t code = p.sq[size_t(from)];
    const int f = File(from), r = Rank(from);
    std::vector<int> out;
    auto leap = [&](std::initializer_list<std::pair<int, int>> d) {
        for (auto [df, dr] : d)
            if (On(f + df, r + dr)) out.push_back((r + dr) * 8 + f + df);
    };
    auto slide = [&](std::initializer_list<std::pair<int, int>> d) {
        for (auto [df, dr] : d)
            for (int k = 1; On(f + k * df, r + k * dr); ++k) {
                const int s = (r + k * dr) * 8 + f + k * df;
                // Recorded before the test for a blocker, so the first piece on the line is
                // included whatever its colour. InCheck needs that, as the king is itself such a
                // blocker; LegalTargets takes out the own pieces.
                out.push_back(s);
                if (p.sq[size_t(s)] != -1) break;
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
        // Both diagonals count even when empty: a pawn can attack an empty square, and the
        // castling questions ask about such squares. LegalTargets wants an enemy piece there
        // before it lets the pawn move.
        case Pawn: leap({{1, IsWhite(code) ? 1 : -1}, {-1, IsWhite(code) ? 1 : -1}}); break;
    }
    return out;
}

// Pinned pieces attack too: whether the attacker could legally move is not asked, just as the
// rules have it for checks.
bool Attacked(const Pos& p, int target, bool byWhite) {
    for (int s = 0; s < 64; ++s)
        if (p.sq[size_t(s)] != -1 && IsWhite(p.sq[size_t(s)]) == byWhite) {
            const auto a = Attacks(p, s);
            if (std::find(a.begin(), a.end(), target) != a.end()) return true;
        }
    return false;
}

int KingOf(const Pos& p, bool white) {
    for (int s = 0; s < 64; ++s)
        if (p.sq[size_t(s)] == (white ? wK : bK)) return s;
    return -1;
}

bool InCheck(const Pos& p, bool white) {
    const int k = KingOf(p, white);
    // KingOf gives -1 for a side with no king on the board; that side is then never in check, and
    // LegalTargets keeps all its candidates.
    return k >= 0 && Attacked(p, k, !white);
}

// Targets of the piece on `from` that leave its own king safe.
std::vector<int> LegalTargets(const Pos& p, int from) {
    const int16_t code = p.sq[size_t(from)];
    const bool white = IsWhite(code);
    std::vector<int> cand;
    // Pawns are treated apart because the squares ahead are no attacks, and their attacks are
    // moves only onto an enemy piece.
    if (TypeOf(code) == Pawn) {
        const int dir = white ? 8 : -8;
        // Needs a square ahead, so a pawn on its last rank must not be passed in. From e2 (12) the
        // squares are 20 (e3) and 28 (e4); the second is looked at only when the first is empty.
        if (p.sq[size_t(from + dir)] == -1) {
            cand.push_back(from + dir);
            if (Rank(from) == (white ? 1 : 6) && p.sq[size_t(from + 2 * dir)] == -1) cand.push_back(from + 2 * dir);
        }
        for (const int s : Attacks(p, from))
            if (p.sq[size_t(s)] != -1 && IsWhite(p.sq[size_t(s)]) != white) cand.push_back(s);
    } else {
        for (const int s : Attacks(p, from))
            if (p.sq[size_t(s)] == -1 || IsWhite(p.sq[size_t(s)]) != white) cand.push_back(s);
    }
    std::vector<int> out;
    for (const int to : cand) {
        // Each candidate is played on a fresh copy, and only then is the king looked for. This
        // covers pins, blocks and king moves alike: a king on e1 checked by a rook on a1 cannot
        // step to f1, as e1 is empty by then and the rook's line runs on.
        Pos q = p;
        q.sq[size_t(to)] = code;
        q.sq[size_t(from)] = -1;
        if (!InCheck(q, white)) out.push_back(to);
    }
    return out;
}

// Moves without asking whether the move is legal; whatever stood on the target square is
// overwritten, and a pawn reaching the last rank stays a pawn.
Pos Play(const Pos& p, int from, int to) {
    Pos q = p;
    q.sq[size_t(to)] = q.sq[size_t(from)];
    q.sq[size_t(from)] = -1;
    return q;
}

bool Mated(const Pos& p, bool white) {
    // Without this test a stalemate would count as mate.
    if (!InCheck(p, white)) return false;
    // One legal move of any piece is enough to refute the mate: a king step, a block or a capture
    // of the checking piece. That the model lacks castling does not matter here, as it is not
    // allowed out of check.
    for (int s = 0; s < 64; ++s)
        if (p.sq[size_t(s)] != -1 && IsWhite(p.sq[size_t(s)]) == white && !LegalTargets(p, s).empty()) return false;
    return true;
}

std::string Name(int s) { return {char('a' + File(s)), char('1' + Rank(s))}; }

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
        case bK: return &kPieceNameBlackKing;
        case bP: return &kPieceNameBlackPawn;
        default: return nullptr;
    }
}

// ---- 4.a ----

TEST(Lesson4a, TheAnswersAreEveryCheckingSquareAndNoOther) {
    for (size_t i = 0; i < lesson4a.series.size(); ++i) {
        const Exercise& ex = *lesson4a.series[i].exercise;
        SCOPED_TRACE("4.a exercise " + std::to_string(i + 1));
        const Pos p = Position(ex.pieces);
        const int from = NameToSquare(ex.pieces[0].square), king = NameToSquare(ex.pieces[1].square);
        const bool white = IsWhite(p.sq[size_t(from)]);
        ASSERT_EQ(p.sq[size_t(king)], white ? bK : wK) << "the second piece is the other side's king";
        // Were this king attacked by the framed piece, its square would be among the legal
        // targets, as a capture of the king.
        EXPECT_FALSE(InCheck(p, !white)) << "that king is not in check already";
        EXPECT_FALSE(InCheck(p, white)) << "the side to move is not in check";
        EXPECT_EQ(kLesson4aTitles[i], PieceName(p.sq[size_t(from)])) << "line 1 names the framed piece";

        std::set<std::string> checking, answers;
        for (const int to : LegalTargets(p, from)) {
            // The piece is moved first, so its old square no longer blocks a line and Attacks
            // reads the piece at its new square. Only the moved piece's own attacks are looked at,
            // so a check uncovered from a piece behind it is not counted.
            const auto a = Attacks(Play(p, from, to), to);
            if (std::find(a.begin(), a.end(), king) != a.end()) checking.insert(Name(to));
        }
        for (const SquareName& s : ex.solutions) answers.insert(Name(NameToSquare(s)));
        EXPECT_EQ(answers, checking);
    }
}

TEST(Lesson4a, TheLineOfACheck) {
    struct Case {
        const char *to, *king;
        int16_t piece;
        // The squares between piece and king, or the knight's path, then the king last; the
        // piece's own square is left out. The order counts, as vectors are compared: for d8 and d1
        // the run starts next to the king (d2 up to d7), for a3 and d6 next to the piece (b4, c5).
        std::vector<const char*> line;
        const char* why;
    };
    const Case cases[] = {
        {"d8", "d1", wR, {"d2", "d3", "d4", "d5", "d6", "d7", "d1"}, "a file, upwards from the king"},
        {"f1", "d1", wR, {"e1", "d1"}, "a rank"},
        {"f4", "h5", bN, {"g4", "h4", "h5"}, "a knight: its long leg along the rank, then the king"},
        {"e3", "d5", wN, {"e4", "e5", "d5"}, "a knight: its long leg along the file"},
        {"b3", "c4", wP, {"c4"}, "a pawn next to the king: the king alone"},
        {"a3", "d6", wQ, {"b4", "c5", "d6"}, "a diagonal"},
        {"d1", "h5", bB, {"e2", "f3", "g4", "h5"}, "the other diagonal"},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> expected;
        for (const char* n : c.line) expected.push_back(NameToSquare(n));
        EXPECT_EQ(CheckLine(NameToSquare(c.to), NameToSquare(c.king), c.piece), expected) << c.why;
    }
}

// ---- 4.b ----

TEST(Lesson4b, TheCastlingQuestions) {
    const Pos no = Position(kBlackMayNotCastlePieces);
    // The king is not in check and f8 is not attacked, so the attack on g8 is the one reason among
    // these three for the answer no.
    EXPECT_FALSE(InCheck(no, false));
    EXPECT_FALSE(Attacked(no, NameToSquare("f8"), true));
    EXPECT_TRUE(Attacked(no, NameToSquare("g8"), true)) << "the king would castle into check: no";

    const Pos yes = Position(kBlackMayCastlePieces);
    for (const char* s : {"e8", "f8", "g8"}) EXPECT_FALSE(Attacked(yes, NameToSquare(s), true)) << s;
    for (const char* s : {"f8", "g8"}) EXPECT_EQ(yes.sq[size_t(NameToSquare(s))], -1) << s;

    const Pos longCastling = Position(kWhiteCastlesLongPieces);
    EXPECT_EQ(longCastling.sq[size_t(NameToSquare("e1"))], wK);
    EXPECT_EQ(longCastling.sq[size_t(NameToSquare("a1"))], wR);
    // b1 must be empty although the king goes only from e1 to c1: the rook passes over it on its
    // way from a1 to d1.
    for (const char* s : {"b1", "c1", "d1"}) EXPECT_EQ(longCastling.sq[size_t(NameToSquare(s))], -1) << s;
}

// ---- 4.c ----

TEST(Lesson4c, EveryExerciseAndTheExampleIsALegalMateInOne) {
    auto check = [](const Exercise& ex, const LangText* title, const std::string& what) {
        SCOPED_TRACE(what);
        const Pos p = Position(ex.pieces);
        const int from = NameToSquare(ex.pieces[0].square), to = NameToSquare(ex.solutions[0]);
        const bool white = IsWhite(p.sq[size_t(from)]);
        if (title) {
            EXPECT_EQ(title, white ? &kExerciseWhiteMoves : &kExerciseBlackMoves) << "line 1 says whose move it is";
        }
        EXPECT_FALSE(InCheck(p, !white)) << "the side not to move is not in check";
        const auto targets = LegalTargets(p, from);
        // Play would accept any move, so legality is settled first. A failure returns from this
        // lambda only, and the remaining exercises are still checked.
        ASSERT_NE(std::find(targets.begin(), targets.end(), to), targets.end()) << "the move is legal";
        EXPECT_TRUE(Mated(Play(p, from, to), !white)) << "and mates";
    };
    for (size_t i = 0; i < lesson4c.series.size(); ++i)
        check(*lesson4c.series[i].exercise, kLesson4cTitles[i], "4.c exercise " + std::to_string(i + 1));
    check(lesson4cExample, nullptr, "the example shown as help");
}

TEST(Lesson4c, TheKnightOfExerciseNineDoesNotCheckTheBlackKing) {
    const Pos p = Position(lesson4c.series[8].exercise->pieces);
    EXPECT_EQ(p.sq[size_t(NameToSquare("a3"))], wN);
    EXPECT_FALSE(InCheck(p, false));
}

TEST(Lesson4, SeriesStartWithTwoPointsAndTheResetsRestoreThem) {
    for (SeriesEntry& e : lesson4a.series) e.value = 0;
    lesson4a.score.total = 5;
    lesson4a.score.lost = 15;
    lesson4a.score.percentage = 25;
    ResetLesson4a();
    for (const SeriesEntry& e : lesson4a.series) EXPECT_EQ(e.value, 2);
    EXPECT_EQ(lesson4a.score.total + lesson4a.score.lost + lesson4a.score.percentage, 0);
    lesson4c.series[3].value = 1;
    lesson4c.score.total = 1;
    ResetLesson4c();
    for (const SeriesEntry& e : lesson4c.series) EXPECT_EQ(e.value, 2);
    EXPECT_EQ(lesson4c.score.total, 0);
}

// ---- Texts ----


TEST(Lesson4Texts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // Texts on one line (written with the line writer or a single word), and wrapped texts
    // with the panel lines they may take: lines 1-8 hold the lesson texts; the last text of
    // the mate demonstration may take line 9 too, which shows no feedback there.
    const LangText* oneLine[] = {&kLesson4cLabel,
                                 &kLesson4cTitle,
                                 &kPieceNameWhiteRook,
                                 &kPieceNameWhiteKnight,
                                 &kPieceNameWhiteBishop,
                                 &kPieceNameWhiteQueen,
                                 &kPieceNameWhitePawn,
                                 &kPieceNameBlackRook,
                                 &kPieceNameBlackKnight,
                                 &kPieceNameBlackBishop,
                                 &kPieceNameBlackQueen,
                                 &kPieceNameBlackKing,
                                 &kPieceNameBlackPawn,
                                 &kExerciseWhiteMoves,
                                 &kExerciseBlackMoves,
                                 &kRightAnswerHeading,
                                 &kRightAnswerHeadingOfOtherRunners,
                                 &kGradeFair,
                                 &kGradeExcellent,
                                 &kGradeOutstanding,
                                 &kLesson4bShortCastling,
                                 &kLesson4bLongCastling,
                                 &kLesson4aKingInCheck};
    // first and last are panel lines, both included: 2 to 8 allows seven lines, 1 to 9 allows
    // nine.
    struct Wrapped {
        const LangText* text;
        int16_t first, last;
    } wrapped[] = {
        {&kLesson4aLabel, 3, 4},
        {&kLesson4aTitle, 5, 6},
        {&kLesson4bLabel, 3, 4},
        {&kLesson4bTitle, 5, 6},
        {&kLesson4aYourRookGivesCheck, 1, 8},
        {&kLesson4aYourBishopGivesCheck, 1, 8},
        {&kLesson4aTheNextMoveIsForced, 1, 8},
        {&kLesson4aExampleFromAGame, 1, 8},
        {&kLesson4aKingInCheckMustMove, 1, 8},
        {&kLesson4aShowWhereThePieceGivesCheck, 2, 8},
        {&kLesson4bNotWithTheLeftRook, 1, 8},
        {&kLesson4bNotWhileInCheck, 1, 8},
        {&kLesson4bShowIfCastlingIsLegal, 1, 8},
        {&kLesson4bNotIntoCheck, 1, 8},
        {&kLesson4bWhereTheKingGoes, 1, 8},
        {&kLesson4bAndNowWhereTheRookGoes, 1, 8},
        {&kLesson4bAdviseReviewingCastling, 1, 8},
        {&kLesson4cCheckTheKingMustMove, 1, 8},
        {&kLesson4cCheckmateNoSafeSquares, 1, 8},
        {&kLesson4cCheckmateKingCannotTakeTheRook, 1, 9},
        {&kGiveCheckmateShowThePieceAndWhere, 2, 8},
        {&kExercisesHeading, 1, 2},
        {&kPossibleSolution, 2, 8},
        {&kAndNowDoTheCorrectMove, 5, 8},
        {&kShowSquaresInOneMove, 2, 8},
        {&kShowSquaresInOneMoveIncludingCaptures, 2, 8},
        {&kAdviseReviewingTheLesson, 2, 8},
    };
    for (size_t lang = 0; lang < 5; ++lang) {
        for (const auto* tables : {&kLesson4Texts, &kExerciseTexts})
            for (const LangText* t : *tables) {
                ASSERT_NE((*t)[lang], nullptr);
                EXPECT_NE(std::string((*t)[lang]), "");
                // The English wording keeps its few hyphens, which show as blanks.
                EXPECT_TRUE(UsesOnlyFontLetters((*t)[lang])) << (*t)[lang];
            }
        // Two limits hold at once, the drawn width and the number of letters: a text of narrow
        // letters may meet the first yet break the second.
        for (const LangText* t : oneLine) {
            EXPECT_LE(PanelTextWidth((*t)[lang]), kPanelWidth) << (*t)[lang];
            EXPECT_LE(std::string((*t)[lang]).size(), kLineChars) << (*t)[lang];
        }
        // Only the number of lines the wrapped text needs is measured; where it starts is taken
        // from the table above, so a text moved to another line needs its numbers changed there as
        // well.
        for (const Wrapped& w : wrapped)
            EXPECT_LE(int(WrapLines((*w.text)[lang]).size()), w.last - w.first + 1) << (*w.text)[lang];
    }
}
}  // namespace
