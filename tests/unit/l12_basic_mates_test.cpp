// Lesson 12's data held against the engine's rules: each demonstration a legal game that
// ends in mate, each exercise a legal start with White to move; the tables handed to the
// game driver; the restart question's three answers; every text in its place.
#include <gtest/gtest.h>

#include <string>

#include "text_fit.h"
#include "board/board_view.h"
#include "engine/board.h"
#include "engine/fen.h"
#include "lessons/l12_basic_mates.h"
#include "play/play_screen.h"
#include "panel/panel.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

// The FEN letter of a board-view piece code.
char FenLetter(int16_t code) { return "..kqbnrpKQBNRP"[code]; }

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
            if (empty) f += char('0' + empty);
            empty = 0;
            f += FenLetter(c);
        }
        if (empty) f += char('0' + empty);
        if (rank) f += '/';
    }
    return f + ' ' + side + " - - 0 1";
}

std::array<int8_t, 64> BoardOf(std::span<const ExPiece> pieces) {
    std::array<int8_t, 64> b{};
    b.fill(-1);
    for (const ExPiece& p : pieces) b[size_t(NameToSquare(p.square))] = int8_t(p.piece);
    return b;
}

std::string Move(const char* from, const char* to) { return std::string(from) + to; }

bool SideToMoveInCheck() { return attacks(opponent, kingsquare(player)) != 0; }

}  // namespace

TEST(Lesson12, EachDemonstrationIsALegalGameEndingInMate) {
    for (const MateDemo* demo : {&L12Demo1, &L12Demo1b}) {
        SCOPED_TRACE((*demo->title)[1]);
        ASSERT_EQ(setupfen(Fen(BoardOf(demo->pieces), 'w')), "");
        for (const DemoStep& s : demo->steps) {
            const ChessMove m = findmovetext(Move(s.from, s.to));
            ASSERT_NE(m.piece, 0) << Move(s.from, s.to) << " is not a legal move";
            playgamemove(m);
            EXPECT_FALSE(legalmovelist().empty()) << "no move left after " << Move(s.from, s.to);
        }
        const ChessMove mate = findmovetext(Move(demo->mateFrom, demo->mateTo));
        ASSERT_NE(mate.piece, 0);
        playgamemove(mate);
        EXPECT_TRUE(legalmovelist().empty());
        EXPECT_TRUE(SideToMoveInCheck());
    }
}

TEST(Lesson12, TheExercisesStartFromTheirPositionsWithWhiteToMove) {
    struct Case {
        const MateExercise* ex;
        std::vector<std::pair<const char*, int16_t>> pieces;
        int16_t maxPly;
    } cases[] = {
        {&L12Ex1, {{"g1", wR}, {"h1", wR}, {"e2", wK}, {"a5", bK}}, 16},
        {&L12Ex1b, {{"d4", wK}, {"h4", wR}, {"a6", bK}}, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxPly);
        int count = 0;
        for (const int8_t code : c.ex->board) count += code >= 0;
        EXPECT_EQ(count, int(c.pieces.size()));
        for (const auto& [name, code] : c.pieces) EXPECT_EQ(c.ex->board[size_t(NameToSquare(name))], code) << name;
        EXPECT_EQ(c.ex->maxPly, c.maxPly);
        ASSERT_EQ(setupfen(Fen(c.ex->board, 'w')), "");
        EXPECT_FALSE(SideToMoveInCheck());
        EXPECT_FALSE(legalmovelist().empty());
    }
}

TEST(Lesson12, TheGameDriverGetsOnlyTheMoveAndFourReports) {
    EXPECT_EQ(L12TabInput, (PlayInput{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(L12TabOutput, (PlayOutput{0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0}));
}

class Lesson12Screen : public FedTest {};

TEST_F(Lesson12Screen, TheRestartQuestionAnswersYesNoOrTheMenuAndPutsThePanelBack) {
    struct Case {
        int16_t key;
        int16_t answer;
    } cases[] = {{'y', in::kYes}, {'N', in::kNo}, {'x', in::kNo}, {key::kAltM, in::kMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LessonScreen(false);
        ClearTable();
        MyTxt(10, "It's your move");
        if (c.key == 'x') feed::Key('x');  // means nothing: the question waits on
        feed::Do([] {
            EXPECT_TRUE(Visible("Do you want"));
            EXPECT_FALSE(Visible("It's your move"));
        });
        feed::Key(c.key == 'x' ? 'n' : c.key);
        EXPECT_EQ(ReqLess12Repeat(), c.answer);
        EXPECT_TRUE(Visible("It's your move"));
        EXPECT_FALSE(Visible("Do you want"));
        // Alt+M stays a menu request for the lesson to see.
        EXPECT_EQ(MenuReq, c.answer == in::kMenu ? 1 : 0);
    }
}

TEST_F(Lesson12Screen, EveryTextFitsWhereItIsShown) {
    struct Place {
        const LangText* text;
        size_t lines;
    };
    // The titles share the panel with each other; the exercise's prompt stays on lines 1-5
    // above the game's reports (line 6 on); the rest have the panel down to line 12.
    std::vector<Place> places = {{&L_12, 1}, {&L_12b, 1}, {&L_12_00, 10}, {&L12_11, 5}};
    for (const LangText* t : {&L12_02, &L12_03, &L12_04, &L12_05, &L12_06, &L12_09, &L12_10, &L12_12, &L12_13,
                              &L12_14, &L12_15, &L12_16, &L12_17, &L12_18})
        places.push_back({t, 12});
    EXPECT_EQ(places.size(), L12Texts.size());
    for (size_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : L12Texts) {
            ASSERT_NE((*t)[lang], nullptr);
            EXPECT_NE(std::string((*t)[lang]), "");
            EXPECT_TRUE(FontLetters((*t)[lang])) << (*t)[lang];
        }
        for (const Place& p : places) EXPECT_LE(WrapLines((*p.text)[lang]).size(), p.lines) << (*p.text)[lang];
    }
}
