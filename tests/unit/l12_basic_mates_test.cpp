// Lesson 12's data held against the engine's rules: each demonstration a legal game that
// ends in mate, each exercise a legal start with White to move; the tables handed to the
// game driver; when the restart question comes and its three answers; every text in its place.
#include <gtest/gtest.h>

#include <string>

#include "text_fit.h"
#include "board/board_view.h"
#include "engine/board.h"
#include "engine/fen.h"
#include "lessons/l12_basic_mates.h"
#include "play/play_screen.h"
#include "panel/panel.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

// The FEN letter of a board-view piece code.
char FenLetter(int16_t code) { return "..kqbnrpKQBNRP"[code]; }

// Writes the piece placement from rank 8 down to rank 1, as FEN asks, while the board array starts
// at a1 (index rank * 8 + file). The two-rook exercise gives "8/8/8/k7/8/8/4K3/6RR w - - 0 1". The
// castling and en passant fields are always "-", which suits positions with only kings and rooks.
std::string Fen(const std::array<int8_t, 64>& board, char side) {
    std::string f;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const int8_t c = board[size_t(rank * 8 + file)];
            if (c < 0) {
                ++empty;
                continue;
            }
            // The run of empty squares has to be written before the piece that ends it; line h's
            // run has no such piece and is written after the loop.
            if (empty) f += char('0' + empty);
            empty = 0;
            f += FenLetter(c);
        }
        if (empty) f += char('0' + empty);
        if (rank) f += '/';
    }
    return f + ' ' + side + " - - 0 1";
}

std::array<int8_t, 64> BoardOf(std::span<const ExercisePiece> pieces) {
    std::array<int8_t, 64> b{};
    // Empty must be -1: a zero left by the initialiser would pass for a piece in Fen, which counts
    // only negative codes as empty.
    b.fill(-1);
    for (const ExercisePiece& p : pieces) b[size_t(NameToSquare(p.square))] = int8_t(p.piece);
    return b;
}

std::string Move(const char* from, const char* to) { return std::string(from) + to; }

// Looks from the side about to move, so after PlayGameMove it tells whether the move just played
// gives check.
bool SideToMoveInCheck() { return AttacksSquare(opponent, KingSquare(player)) != 0; }

}  // namespace

// Plays both sides' moves from one running position, so each step is judged legal in the position
// left by the steps before it.
TEST(Lesson12, EachDemonstrationIsALegalGameEndingInMate) {
    for (const MateDemo* demo : {&kTwoRooksMateDemo, &kRookMateDemo}) {
        SCOPED_TRACE((*demo->title)[1]);
        ASSERT_EQ(SetUpFen(Fen(BoardOf(demo->pieces), 'w')), "");
        for (const DemoStep& s : demo->steps) {
            const ChessMove m = FindMoveByText(Move(s.from, s.to));
            ASSERT_NE(m.piece, 0) << Move(s.from, s.to) << " is not a legal move";
            PlayGameMove(m);
            // A step that leaves no reply would end the game before the mating move, which the
            // demonstration holds apart from its steps.
            EXPECT_FALSE(LegalMoves().empty()) << "no move left after " << Move(s.from, s.to);
        }
        const ChessMove mate = FindMoveByText(Move(demo->mateFrom, demo->mateTo));
        ASSERT_NE(mate.piece, 0);
        PlayGameMove(mate);
        EXPECT_TRUE(LegalMoves().empty());
        // An empty move list alone could also be stalemate; the check makes it mate.
        EXPECT_TRUE(SideToMoveInCheck());
    }
}

TEST(Lesson12, TheExercisesStartFromTheirPositionsWithWhiteToMove) {
    struct Case {
        const MateExercise* ex;
        std::vector<std::pair<const char*, int16_t>> pieces;
        int16_t maxPly;
    } cases[] = {
        {&kTwoRooksMateExercise, {{"g1", wR}, {"h1", wR}, {"e2", wK}, {"a5", bK}}, 16},
        {&kRookMateExercise, {{"d4", wK}, {"h4", wR}, {"a6", bK}}, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxPly);
        int count = 0;
        for (const int8_t code : c.ex->board) count += code >= 0;
        // The total together with the square-by-square look below rules out a stray extra piece as
        // well as a missing one.
        EXPECT_EQ(count, int(c.pieces.size()));
        for (const auto& [name, code] : c.pieces) EXPECT_EQ(c.ex->board[size_t(NameToSquare(name))], code) << name;
        EXPECT_EQ(c.ex->maxPly, c.maxPly);
        ASSERT_EQ(SetUpFen(Fen(c.ex->board, 'w')), "");
        EXPECT_FALSE(SideToMoveInCheck());
        EXPECT_FALSE(LegalMoves().empty());
    }
}

TEST(Lesson12, TheGameDriverGetsOnlyTheMoveAndFourReports) {
    EXPECT_EQ(kMateExerciseInput, (PlaySwitches{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The non-zero entries 6, 7, 8 and 10 all lie below the exercise's prompt, which the text test
    // at the end holds to five lines.
    EXPECT_EQ(kMateExerciseOutput, (PlayReportLines{0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0}));
}

// The calls depend on their order, since a true answer also moves the limit. The limit itself must
// be passed, not just reached: 16 is not due, 17 is. It then doubles from its own value and not
// from the ply asked about: 40 turns 32 into 64, not 80.
TEST(Lesson12, TheRestartQuestionComesOnceAGameRunsPastItsPliesThenTwiceAsFar) {
    restartQuestionPly = 16;
    EXPECT_FALSE(Lesson12RestartDue(16));
    EXPECT_TRUE(Lesson12RestartDue(17));
    EXPECT_EQ(restartQuestionPly, 32);
    EXPECT_FALSE(Lesson12RestartDue(30));
    EXPECT_TRUE(Lesson12RestartDue(40));
    EXPECT_EQ(restartQuestionPly, 64);
}

class Lesson12Screen : public FedTest {};

TEST_F(Lesson12Screen, TheRestartQuestionAnswersYesNoOrTheMenuAndPutsThePanelBack) {
    struct Case {
        int16_t key;
        // The Alt+M row stands last, so the menu request it leaves set meets no later row of this
        // loop.
        int16_t answer;
    } cases[] = {{'y', in::kYes}, {'N', in::kNo}, {'x', in::kNo}, {key::kAltM, in::kMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LessonScreen(false);
        ClearPanel();
        // Gives the question something to cover, so that the checks can see the panel's text go
        // and come back.
        WriteWrappedText(10, "It's your move");
        if (c.key == 'x') feed::Key('x');  // means nothing: the question waits on
        // Queued input is used up in order while the question waits, so these checks run with it
        // on screen; in the 'x' row they run after the ignored key and show that the question is
        // still there.
        feed::Do([] {
            EXPECT_TRUE(Visible("Do you want"));
            EXPECT_FALSE(Visible("It's your move"));
        });
        // The 'x' row is answered by this 'n', which is why it expects No.
        feed::Key(c.key == 'x' ? 'n' : c.key);
        EXPECT_EQ(AskLesson12Restart(), c.answer);
        EXPECT_TRUE(Visible("It's your move"));
        EXPECT_FALSE(Visible("Do you want"));
        // Alt+M stays a menu request for the lesson to see.
        EXPECT_EQ(menuRequested, c.answer == in::kMenu ? 1 : 0);
    }
}

TEST_F(Lesson12Screen, EveryTextFitsWhereItIsShown) {
    struct Place {
        const LangText* text;
        size_t lines;
    };
    // The titles share the panel with each other; the exercise's prompt stays on lines 1-5
    // above the game's reports (line 6 on); the rest have the panel down to line 12.
    std::vector<Place> places = {
        {&kLesson12aLabel, 1}, {&kLesson12bLabel, 1}, {&kLesson12Title, 10}, {&kLesson12TryTheStrategy, 5}};
    for (const LangText* t :
         {&kLesson12KingAndTwoRooksAgainstKing, &kLesson12ForceTheKingToTheEdge, &kLesson12RookBlocksTheEscape,
          &kLesson12BlackMakesHisMove, &kLesson12CheckKingForcedToTheEdge, &kLesson12BlackHasOnlyTheLastColumn,
          &kLesson12StrategyCompleted, &kLesson12StartFromTheOriginalPosition, &kLesson12KingAndRookAgainstKing,
          &kLesson12KingHelpsTheRook, &kLesson12WhiteKingPreventsEscape, &kLesson12RookForcesTheKingToTheEdge,
          &kLesson12BlackKingTriesToEscape, &kLesson12WhiteKingPursuesHim})
        places.push_back({t, 12});
    // Four places above and fourteen here make 18; a text added to the lesson's table without a
    // place here breaks the match.
    EXPECT_EQ(places.size(), kLesson12Texts.size());
    for (size_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLesson12Texts) {
            // Must stop the test on a null pointer, because the next line builds a std::string
            // from it.
            ASSERT_NE((*t)[lang], nullptr);
            EXPECT_NE(std::string((*t)[lang]), "");
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[lang])) << (*t)[lang];
        }
        for (const Place& p : places) EXPECT_LE(WrapLines((*p.text)[lang]).size(), p.lines) << (*p.text)[lang];
    }
}
