// Saved games: CHESS.SAV written through a temporary file, read only when it holds a valid
// position, and a refused file leaves the game exactly as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/saved_game.h"
#include "engine/opening_book.h"
#include "engine/game_state.h"
#include "game_recording_screen.h"

namespace {

// Binary mode keeps line ends and odd bytes exactly as the test wrote them.
void WriteSaveFile(const std::string& text) {
    std::ofstream f(saveFilePath, std::ios::binary);
    f << text;
}

// A missing file and an empty one both give an empty text.
std::string ReadSaveFile() {
    std::ifstream f(saveFilePath, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Files beside CHESS.SAV that a save left behind (its temporary files).
int LeftoverFiles() {
    // The dot at the end of the prefix keeps CHESS.SAV itself out of the count.
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(saveFilePath).parent_path()))
        n += e.path().filename().string().rfind("CHESS.SAV.", 0) == 0;
    return n;
}

// Everything about the game a load could change.
std::string GameText() {
    std::string t = PositionText() + " moves " + std::to_string(pliesPlayed) + " turned " +
                    std::to_string(boardTurned) + " end " + std::to_string(gameEnded) + " depth " +
                    std::to_string(depth) + " lib " + std::to_string(libraryPlyLimit) + " history";
    // Slot -1 is the latest move, so the last eight plies are compared, each with what it
    // captured.
    for (int p = -8; p <= -1; ++p) t += " " + MoveText(HistorySlot(p)) + std::to_string(HistorySlot(p).captured);
    return t;
}

class SavedGame : public testing::Test {
protected:
    void SetUp() override {
        // Must come before StartNewGame: it puts the recording screen in place and points
        // saveFilePath into the test folder.
        playfront::reset();
        StartNewGame(0);
    }
    void TearDown() override {
        // The folder is shared by the tests, so a temporary file or planted link left here would
        // be counted by the next LeftoverFiles. For a link, remove_all takes away the link and not
        // its target.
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(saveFilePath).parent_path()))
            if (e.path().filename().string().rfind("CHESS.SAV.", 0) == 0) std::filesystem::remove_all(e.path());
        std::filesystem::remove(saveFilePath);
    }
};

// Compared byte for byte, so the order of the lines matters as well: the side to move, the
// engine's side, then White's pieces and Black's. Within a kind the order differs by side, with
// White's rooks from A1 and Black's from H8.
constexpr const char* kInitialSave =
    "WHITE to play\nBLACK=Program\n"
    "WK E1\nWQ D1\nWR A1\nWR H1\nWB C1\nWB F1\nWN B1\nWN G1\n"
    "WP A2\nWP H2\nWP B2\nWP G2\nWP C2\nWP F2\nWP D2\nWP E2\n"
    "BK E8\nBQ D8\nBR H8\nBR A8\nBB F8\nBB C8\nBN G8\nBN B8\n"
    "BP H7\nBP A7\nBP G7\nBP B7\nBP F7\nBP C7\nBP E7\nBP D7\n";

}  // namespace

TEST_F(SavedGame, TheInitialPositionIsSavedLineByLine) {
    EXPECT_EQ(SaveGame(), 1);
    EXPECT_EQ(ReadSaveFile(), kInitialSave);
    EXPECT_EQ(playfront::count("comment 9 0"), 1);
    EXPECT_EQ(LeftoverFiles(), 0);
}

TEST_F(SavedGame, ARoundTripKeepsThePositionTheSideAndTheBoardsTurn) {
    struct Case {
        const char* fen;
        int16_t turn;
    };
    // Between them the cases cover both sides to move, both turns of the board, and castling
    // rights kept by one side or by neither.
    const Case cases[] = {
        {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8", 0},
        {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 8", 1},
        {"8/8/3k4/8/8/4K3/6p1/8 b - - 0 60", 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(SetUpFen(c.fen), "");
        boardTurned = c.turn;
        const std::string saved = PositionText();
        ASSERT_EQ(SaveGame(), 1);
        // The state is now made different in every respect checked below, so a value the load
        // forgot to set would show.
        StartNewGame(0);
        boardTurned = 1 - c.turn;
        pliesPlayed = 33;
        gameEnded = 1;
        ASSERT_EQ(LoadGame(), 1) << c.fen << "\n" << playfront::LogText();
        EXPECT_EQ(PositionText(), saved) << c.fen;
        EXPECT_EQ(boardTurned, c.turn);
        // The count starts afresh and only tells the side to move: the second case, Black's eighth
        // move, loads as 1 and not as 15.
        EXPECT_EQ(pliesPlayed, player == black ? 1 : 0);
        EXPECT_EQ(gameSideToMove, player);
        EXPECT_EQ(gameEnded, 0);
        EXPECT_EQ(libraryPlyLimit, 0);
        EXPECT_FALSE(IsMove(LibraryMove()));
    }
    // The initial position loaded back is a game without the library.
    SetLibraryBytes({0xFF, 1 | 0x80});
    StartNewGame(0);
    ASSERT_EQ(SaveGame(), 1);
    ASSERT_EQ(LoadGame(), 1);
    // A load leaves the limit at 0, which alone would stop the library. Raising it shows that the
    // library stays off even without that bound.
    libraryPlyLimit = 200;
    EXPECT_FALSE(IsMove(LibraryMove()));
    EXPECT_EQ(player, white);
}

TEST_F(SavedGame, AReadOnlyFileLoads) {
    std::string text = kInitialSave;
    // Both words have five letters, so only the color changes and the rest of the line stays in
    // place.
    text.replace(text.find("BLACK=Program"), 5, "WHITE");  // the engine plays White
    WriteSaveFile(text);
    ::chmod(saveFilePath.c_str(), 0444);
    EXPECT_EQ(LoadGame(), 1) << playfront::LogText();
    EXPECT_EQ(boardTurned, 1);
    EXPECT_EQ(playfront::count("comment 8 0"), 1);
}

TEST_F(SavedGame, AFailedSaveKeepsTheOldFile) {
    ASSERT_EQ(SaveGame(), 1);
    // A different position from the saved one, so that any part of a new save would show in the
    // file.
    ASSERT_EQ(SetUpFen("8/8/3k4/8/8/4K3/6p1/8 b - - 0 60"), "");
    // A disk that takes no more bytes: the new file cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    // A write beyond the file size limit raises SIGXFSZ, which ends the program by default; with
    // the signal ignored, the write fails with an error that SaveGame can report.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered, because a process may raise that again up to the hard limit
    // without privileges.
    rlimit tiny = old;
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // The limit holds for the whole process, so the result is kept and checked only after the old
    // limit is back; otherwise the test's own output to a file could fail too.
    const int16_t r = SaveGame();
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(playfront::count("msg Game not saved"), 1);
    EXPECT_EQ(ReadSaveFile(), kInitialSave);
    EXPECT_EQ(LeftoverFiles(), 0);
}

TEST_F(SavedGame, ASaveNeverFollowsAPlantedLink) {
    const std::string victim = std::filesystem::path(saveFilePath).parent_path() / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    // These are names a save might pick for its temporary file. The save must succeed beside them
    // without writing through them to the victim.
    for (const char* planted : {".new", ".tmp", ".XXXXXX"})
        std::filesystem::create_symlink(victim, saveFilePath + planted);
    ASSERT_EQ(SaveGame(), 1);
    EXPECT_EQ(ReadSaveFile(), kInitialSave);
    std::ifstream v(victim);
    std::string text;
    std::getline(v, text);
    EXPECT_EQ(text, "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(saveFilePath + ".new"));
    // A link here would mean that a planted one had been renamed into place as the save file.
    EXPECT_FALSE(std::filesystem::is_symlink(saveFilePath));
    // Its name lacks the CHESS.SAV. prefix, so TearDown would leave it behind.
    std::filesystem::remove(victim);
}

// What stands where CHESS.SAV should be is not a file: the load fails at once, says so, and
// the game is as it was.
TEST_F(SavedGame, ThingsThatAreNotFilesAreNotLoaded) {
    ASSERT_EQ(SetUpFen("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8"), "");
    const std::string before = GameText();
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    // Opening a FIFO to read normally waits for a writer, and /dev/zero never comes to an end, so
    // a load that simply opened and read would hang on these two. The link that points to itself
    // cannot be resolved at all.
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a link loop", [](const std::string& p) { std::filesystem::create_symlink(p, p); }},
        {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the one message counted below belongs to this load.
        playfront::log.clear();
        std::filesystem::remove_all(saveFilePath);
        c.make(saveFilePath);
        EXPECT_EQ(LoadGame(), 0) << c.what;
        EXPECT_EQ(playfront::count("msg Game not loaded"), 1) << c.what;
        EXPECT_EQ(GameText(), before) << c.what;
        std::filesystem::remove_all(saveFilePath);
    }
}

TEST_F(SavedGame, PieceLettersOutsideTheTableLeaveTheirSquareEmpty) {
    // Besides the unknown letter X, the text has a carriage return before one line end and a blank
    // last line, and neither may make the load fail.
    WriteSaveFile("BLACK to play\nBLACK=Program\nWK E1\nWX D4\nBK E8\r\nWP D2\n\n");
    // Set to the opposite of what BLACK=Program gives, so the 0 below must come from the file.
    boardTurned = 1;
    ASSERT_EQ(LoadGame(), 1) << playfront::LogText();
    // The high digit is the rank and the low one the file, both from 0: 0x33 is d4 and 0x13 is d2.
    EXPECT_EQ(board[0x33].piece, empty);
    EXPECT_EQ(board[0x13].piece, pawn);
    EXPECT_EQ(player, black);
    EXPECT_EQ(boardTurned, 0);
}

TEST_F(SavedGame, DamagedFilesAreRefusedAndTheGameGoesOn) {
    const std::string head = "WHITE to play\nBLACK=Program\n";
    const std::string kings = "WK E1\nBK E8\n";
    std::string seventeen = head + kings;
    // Sixteen pawns fill the second and third ranks, for example B3 at i = 9, and with the king
    // Black has seventeen pieces.
    for (int i = 0; i < 16; ++i) seventeen += std::string("BP ") + char('A' + i % 8) + char('2' + i / 8) + "\n";
    std::string garbage;
    // As 37 is odd, 256 steps run through every byte value once; the bytes are the same in each
    // run, so a failure can be repeated.
    for (int i = 0; i < 600; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
    struct Case {
        const char* what;
        std::string text;  // "-" for no file
    };
    // Most texts start from a valid head and both kings and add one fault. In the check case White
    // is to play while the rook on E5 already attacks the king on E8.
    const Case cases[] = {
        {"no file", "-"},
        {"empty", ""},
        {"one line", "WHITE to play\n"},
        {"no pieces", head},
        {"no black king", head + "WK E1\n"},
        {"two white kings", head + kings + "WK A1\n"},
        {"seventeen black pieces", seventeen},
        {"the side not to move in check", head + kings + "WR E5\n"},
        {"a pawn on the last rank", head + kings + "WP A8\n"},
        {"a pawn on the first rank", head + kings + "BP H1\n"},
        {"rank 9", head + "WK E9\nBK E8\n"},
        {"file I", head + kings + "WQ I4\n"},
        {"small letters", head + "wk e1\nbk e8\n"},
        {"no blank", head + "WKE1\nBK E8\n"},
        {"a long line", head + kings + "WQ D4 and more\n"},
        {"a short line", head + kings + "W\n"},
        {"bytes", garbage},
        {"too long", head + kings + std::string(5000, '\n')},
    };
    ASSERT_EQ(SetUpFen("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8"), "");
    // A played move gives the history something to lose. The FEN's move 8 with White to play
    // stands for 14 plies, and this one makes 15.
    PlayGameMove(FindMoveByText("a2a3"));
    ASSERT_EQ(pliesPlayed, 15);
    // Neither value is what a new game has, so a refused load that had reset the game would be
    // noticed in GameText.
    boardTurned = 1;
    gameEnded = 1;
    const std::string before = GameText();
    // The game is not set up again between cases, so damage done by one refused file would also
    // show in those after it.
    for (const Case& c : cases) {
        playfront::log.clear();
        std::filesystem::remove(saveFilePath);
        if (c.text != "-") WriteSaveFile(c.text);
        EXPECT_EQ(LoadGame(), 0) << c.what;
        EXPECT_EQ(playfront::count("msg Game not loaded"), 1) << c.what;
        EXPECT_EQ(GameText(), before) << c.what;
    }
}

TEST_F(SavedGame, TheDriversSaveAndLoadCommands) {
    ASSERT_EQ(SetUpFen("8/8/3k4/8/8/4K3/6p1/8 b - - 0 60"), "");
    // The first code saves and the second loads. The third read finds the queue empty and answers
    // 110, which lets RunGame return.
    playfront::inputs = {{0x4100, ""}, {0x4200, ""}};
    RunGame(playfront::Screen(), {.newGame = false, .reportLines = kLesson13Lines});  // goes on with the game
    EXPECT_EQ(playfront::count("comment 9 0"), 1);
    EXPECT_EQ(playfront::count("comment 8 0"), 1);
    EXPECT_EQ(playfront::count("board"), 2) << playfront::LogText();  // on entry and after the load
    EXPECT_EQ(player, black);

    // A load that fails draws nothing and keeps the game.
    std::filesystem::remove(saveFilePath);
    playfront::log.clear();
    const std::string before = GameText();
    playfront::inputs = {{0x4200, ""}};
    RunGame(playfront::Screen(), {.newGame = false, .reportLines = kLesson13Lines});  // goes on with the game
    // The one drawing is that on entry; a second would mean that the failed load had redrawn the
    // board.
    EXPECT_EQ(playfront::count("board"), 1);
    EXPECT_EQ(playfront::count("msg Game not loaded"), 1);
    EXPECT_EQ(GameText(), before);
}
