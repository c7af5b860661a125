// The opening library: the built OPENING.LIB against its text, following it in a game, and
// libraries that are damaged or not ours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "book.h"
#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/opening_book.h"
#include "engine/game_state.h"
#include "game_recording_screen.h"

namespace {

std::string ReadText(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// EXPECT_TRUE records a bad text but does not stop here, so the lines read up to the mistake are
// still encoded and the test goes on.
std::vector<uint8_t> LibraryBytes(std::string_view text) {
    std::vector<BookLine> lines;
    std::string error;
    EXPECT_TRUE(ReadBookText(text, lines, error)) << error;
    return EncodeBook(lines);
}

// The limit is set after StartNewGame so that 200 stands whatever the start of a game leaves in
// it. No test here plays near 200 plies, so the limit matters only once leaving the library has
// lowered it.
void NewLibraryGame() {
    StartNewGame(0);
    libraryPlyLimit = 200;
}

std::string BookReply() { return MoveText(LibraryMove()); }

// ASSERT_TRUE returns from this helper only. An unknown move is recorded as a failure, is not
// played, and the calling test carries on one ply short.
void PlayText(std::string_view m) {
    const ChessMove move = FindMoveByText(m);
    ASSERT_TRUE(IsMove(move)) << m;
    PlayGameMove(move);
}

}  // namespace

TEST(OpeningLibrary, TheBuiltLibraryDecodesToItsTextLines) {
    playfront::reset();
    std::vector<BookLine> lines;
    std::string error;
    ASSERT_TRUE(ReadBookText(ReadText(PAWN_OPENINGS), lines, error)) << error;
    const std::string bytes = ReadText(PAWN_LIBRARY);
    const std::vector<uint8_t> file(bytes.begin(), bytes.end());
    // Every byte must match a fresh encoding, so a changed text fails here until its library is
    // built again.
    EXPECT_EQ(file, EncodeBook(lines));
    EXPECT_LE(file.size(), size_t{kMaxLibraryBytes});

    std::vector<std::vector<std::string>> decoded;
    ASSERT_TRUE(DecodeBook(file, decoded, error)) << error;
    // A decoded line runs to the end of its branch. If the text has both "e4 e5" and "e4 e5 Nf3",
    // only the longer one comes back, so lines that begin a longer line are left out of the check
    // below.
    std::set<std::vector<std::string>> leaves(decoded.begin(), decoded.end());
    for (const BookLine& l : lines) {
        // The strict size comparison keeps a line from counting as its own beginning, and since it
        // is tested first, std::equal cannot read past the end of o.moves.
        const bool prefix = std::any_of(lines.begin(), lines.end(), [&](const BookLine& o) {
            return o.moves.size() > l.moves.size() && std::equal(l.moves.begin(), l.moves.end(), o.moves.begin());
        });
        if (!prefix) {
            EXPECT_EQ(leaves.count(l.moves), 1u) << "line " << l.lineNumber;
        }
    }
    EXPECT_EQ(decoded[0], lines[0].moves);  // the preferred moves are the first line's
    // A text cut short would still agree with a library built from it; this lower bound catches
    // that.
    EXPECT_GT(lines.size(), 200u);
}

TEST(OpeningLibrary, TheGameFollowsItWhileItStaysInIt) {
    playfront::reset();
    SetLibraryBytes(LibraryBytes("e4 e5 Nf3 Nc6 Bb5\ne4 c5 Nf3 d6\ne4 e6 d4\nd4 d5 c4\n"));
    NewLibraryGame();
    EXPECT_EQ(BookReply(), "e2e4");
    EXPECT_EQ(libraryNode, 1);
    // Asking for a reply plays nothing: e2e4 was only the answer, so White can still play d2d4 and
    // follow the other branch.
    PlayText("d2d4");
    EXPECT_EQ(BookReply(), "d7d5");
    PlayText("d7d5");
    EXPECT_EQ(BookReply(), "c2c4");

    NewLibraryGame();
    PlayText("e2e4");
    PlayText("e7e6");
    EXPECT_EQ(BookReply(), "d2d4");
    PlayText("d2d3");  // out of the library
    EXPECT_EQ(BookReply(), "0000");
    // e4, e6 and d3 make three plies, and the limit has come down from 200 to that count.
    EXPECT_EQ(libraryPlyLimit, 3);
    PlayText("d7d5");
    PlayText("d3d4");  // back in a known position by another road: still out
    EXPECT_EQ(BookReply(), "0000");

    // Moves taken back below that point let it be asked again.
    for (int i = 0; i < 3; ++i) TakeBackMove(HistorySlot(depth));
    // Five plies less the three taken back leave e4 e6. Two plies are under the limit of 3, so the
    // library answers again.
    DropTakenBackMoves();
    EXPECT_EQ(pliesPlayed, 2);
    EXPECT_EQ(BookReply(), "d2d4");

    // A game that did not begin at the initial position never asks it.
    SetUpFen(kStartFen);
    // Raised again so that the refusal below comes from how the game began and not from a limit
    // left low.
    libraryPlyLimit = 200;
    EXPECT_EQ(BookReply(), "0000");
}

TEST(OpeningLibrary, DamagedOrForeignLibrariesOnlyMeanTheSearchPlays) {
    playfront::reset();
    // Moves are counted from 0, so 63 asks for a 64th move and 40 for a 41st, while each side has
    // only 20 to choose from at its first turn.
    const std::vector<std::vector<uint8_t>> tables = {
        {},
        {0xFF},
        {0xFF, 63 | 0x80},               // no 64th move at the start
        {0xFF, 1 | 0x40},                // replies promised, none there
        {0xFF, 1 | 0x40, 40 | 0x80},     // a reply beyond Black's moves
        {0xFF, 0x40, 0x40, 0x40, 0x40},  // a tree that never closes
        {0xFF, 1, 1, 1, 1},
    };
    // Either no move or a legal one will do. e2e4 is played whatever the answer was, so the second
    // question reaches one ply deeper into the table.
    for (const auto& t : tables) {
        SetLibraryBytes(t);
        NewLibraryGame();
        const std::string first = BookReply();
        EXPECT_TRUE(first == "0000" || IsMove(FindMoveByText(first))) << first;
        PlayText("e2e4");
        const std::string reply = BookReply();
        EXPECT_TRUE(reply == "0000" || IsMove(FindMoveByText(reply))) << reply;
    }
    // Random bytes, asked along a game: every move the library gives is legal.
    std::mt19937 rng(99);
    // The fixed seed gives the same 300 tables on every run, so a failure can be repeated. Each
    // table has 1 to 64 bytes.
    for (int n = 0; n < 300; ++n) {
        std::vector<uint8_t> t(1 + rng() % 64);
        for (uint8_t& b : t) b = static_cast<uint8_t>(rng());
        SetLibraryBytes(t);
        NewLibraryGame();
        for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6"}) {
            const std::string answer = BookReply();
            ASSERT_TRUE(answer == "0000" || IsMove(FindMoveByText(answer))) << answer;
            PlayText(m);
        }
    }
}

TEST(OpeningLibrary, AFileWhoseTreeDoesNotHoldTogetherIsNoLibraryAndIsSaidOnce) {
    playfront::reset();
    const std::string built = ReadText(PAWN_LIBRARY);
    // The process number keeps test programs running at the same time from writing over each
    // other's files.
    const std::string path = ::testing::TempDir() + "pawn-book-" + std::to_string(::getpid()) + ".lib";
    // libraryPath is shared by the whole program. The checks below are all EXPECTs, which do not
    // leave the test early, so the lines that restore it at the end are reached.
    const std::string savedPath = libraryPath;
    libraryPath = path;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"the first 10 bytes", built.substr(0, 10)},
        {"all but the last byte", built.substr(0, built.size() - 1)},
        {"a byte after the tree", built + '\x01'},
        {"a tree that never closes", std::string(8, '\x40')},
        {"nothing", ""},
        {"larger than a library can be", std::string(kMaxLibraryBytes + 1, '\x81')},
    };
    for (const Case& c : cases) {
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before it is renamed.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        libraryPath = path + c.what;  // each its own file, told once
        std::rename(path.c_str(), libraryPath.c_str());
        testing::internal::CaptureStderr();
        // Read twice, with one line expected for both: the second reading of the same path must
        // stay quiet.
        ReadOpeningLibrary();
        ReadOpeningLibrary();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "the opening library " + libraryPath + " is damaged: the engine plays without it\n")
            << c.what;
        EXPECT_FALSE(HasLibrary()) << c.what;
        std::remove(libraryPath.c_str());
    }
    // The plain path has not been read yet, as each case was renamed first, so silence here means
    // the file was accepted and not merely reported before.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << built;
    libraryPath = path;
    testing::internal::CaptureStderr();
    ReadOpeningLibrary();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(HasLibrary());
    std::remove(path.c_str());
    libraryPath = savedPath;
    // Replaces the library just read, so that later tests do not start with it.
    SetLibraryBytes({});
}

TEST(OpeningLibrary, BookgenRefusesWhatTheLibraryCannotHold) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"e4 e5\ne4 e5 Ke3\n", "line 2: illegal move: Ke3"},
        {"# comment\n\nd4 d5 Nf3 Nf6 Nd2\n", "line 3: ambiguous move: Nd2"},
        {"e4 d5 ed5\n", "line 1: a pawn capture needs its x: ed5"},
        {"e4 e5 Nf3 Nc6 Bb5 a6 Bc6\n", "line 1: a capture needs its x: Bc6"},
        // The king's move is the 65th of its position.
        {"e3 c6 Qg4 a5 Bd3 f5 Nc3 Qc7 Bc4 h5 b4 d5 a4 d4 Bb2 e5 Nf3 b5 Ke2 f4 Qf5 g6 Ke1\n",
         "line 1: Ke1 is move 64 of its position, beyond the library's 63"},
    };
    for (const Case& c : cases) {
        std::vector<BookLine> lines;
        std::string error;
        EXPECT_FALSE(ReadBookText(c.text, lines, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::vector<BookLine> lines;
    std::string error;
    // Move numbers are accepted with or without a space after the dot, and the words after # are
    // not taken for moves.
    ASSERT_TRUE(ReadBookText("1. e4 e5 2. Nf3 Nc6 3.Bb5 a6 4. Ba4 Nf6 5. O-O Be7 # Ruy Lopez\n1.d4 d5 2.c4 dxc4\n",
                             lines, error))
        << error;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].moves.size(), 10u);
    // Index 8 is the ninth ply, White's fifth move: castling is kept as the king's own step from
    // e1 to g1.
    EXPECT_EQ(lines[0].moves[8], "e1g1");
    EXPECT_EQ(lines[1].moves[3], "d5c4");
    EXPECT_EQ(lines[0].ordinals[0], 1);  // e4 is the second move of the initial position
}
