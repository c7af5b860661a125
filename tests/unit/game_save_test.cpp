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
#include "game_front.h"

namespace {

void writefile(const std::string& text) {
    std::ofstream f(savefilename, std::ios::binary);
    f << text;
}

std::string readfile() {
    std::ifstream f(savefilename, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Files beside CHESS.SAV that a save left behind (its temporary files).
int leftovers() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(savefilename).parent_path()))
        n += e.path().filename().string().rfind("CHESS.SAV.", 0) == 0;
    return n;
}

// Everything about the game a load could change.
std::string gametext() {
    std::string t = positiontext() + " moves " + std::to_string(moveno) + " turned " + std::to_string(turned) +
                    " end " + std::to_string(EndGame) + " depth " + std::to_string(depth) + " lib " +
                    std::to_string(uselib) + " history";
    for (int p = -8; p <= -1; ++p) t += " " + movetext(slot(p)) + std::to_string(slot(p).captured);
    return t;
}

class SavedGame : public testing::Test {
protected:
    void SetUp() override {
        playfront::reset();
        newgame(0);
    }
    void TearDown() override {
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(savefilename).parent_path()))
            if (e.path().filename().string().rfind("CHESS.SAV.", 0) == 0) std::filesystem::remove_all(e.path());
        std::filesystem::remove(savefilename);
    }
};

constexpr const char* initialsave =
    "WHITE to play\nBLACK=Program\n"
    "WK E1\nWQ D1\nWR A1\nWR H1\nWB C1\nWB F1\nWN B1\nWN G1\n"
    "WP A2\nWP H2\nWP B2\nWP G2\nWP C2\nWP F2\nWP D2\nWP E2\n"
    "BK E8\nBQ D8\nBR H8\nBR A8\nBB F8\nBB C8\nBN G8\nBN B8\n"
    "BP H7\nBP A7\nBP G7\nBP B7\nBP F7\nBP C7\nBP E7\nBP D7\n";

}  // namespace

TEST_F(SavedGame, TheInitialPositionIsSavedLineByLine) {
    EXPECT_EQ(saveit(), 1);
    EXPECT_EQ(readfile(), initialsave);
    EXPECT_EQ(playfront::count("comment 9 0"), 1);
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(SavedGame, ARoundTripKeepsThePositionTheSideAndTheBoardsTurn) {
    struct Case {
        const char* fen;
        int16_t turn;
    };
    const Case cases[] = {
        {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8", 0},
        {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 8", 1},
        {"8/8/3k4/8/8/4K3/6p1/8 b - - 0 60", 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(setupfen(c.fen), "");
        turned = c.turn;
        const std::string saved = positiontext();
        ASSERT_EQ(saveit(), 1);
        newgame(0);
        turned = 1 - c.turn;
        moveno = 33;
        EndGame = 1;
        ASSERT_EQ(loadit(), 1) << c.fen << "\n" << playfront::logtext();
        EXPECT_EQ(positiontext(), saved) << c.fen;
        EXPECT_EQ(turned, c.turn);
        EXPECT_EQ(moveno, player == black ? 1 : 0);
        EXPECT_EQ(programcolor, player);
        EXPECT_EQ(EndGame, 0);
        EXPECT_EQ(uselib, 0);
        EXPECT_FALSE(ismove(librarymove()));
    }
    // The initial position loaded back is a game without the library.
    setopenings({0xFF, 1 | 0x80});
    newgame(0);
    ASSERT_EQ(saveit(), 1);
    ASSERT_EQ(loadit(), 1);
    uselib = 200;
    EXPECT_FALSE(ismove(librarymove()));
    EXPECT_EQ(player, white);
}

TEST_F(SavedGame, AReadOnlyFileLoads) {
    std::string text = initialsave;
    text.replace(text.find("BLACK=Program"), 5, "WHITE");  // the engine plays White
    writefile(text);
    ::chmod(savefilename.c_str(), 0444);
    EXPECT_EQ(loadit(), 1) << playfront::logtext();
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(playfront::count("comment 8 0"), 1);
}

TEST_F(SavedGame, AFailedSaveKeepsTheOldFile) {
    ASSERT_EQ(saveit(), 1);
    ASSERT_EQ(setupfen("8/8/3k4/8/8/4K3/6p1/8 b - - 0 60"), "");
    // A disk that takes no more bytes: the new file cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const int16_t r = saveit();
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(playfront::count("msg Game not saved"), 1);
    EXPECT_EQ(readfile(), initialsave);
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(SavedGame, ASaveNeverFollowsAPlantedLink) {
    const std::string victim = std::filesystem::path(savefilename).parent_path() / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    for (const char* planted : {".new", ".tmp", ".XXXXXX"})
        std::filesystem::create_symlink(victim, savefilename + planted);
    ASSERT_EQ(saveit(), 1);
    EXPECT_EQ(readfile(), initialsave);
    std::ifstream v(victim);
    std::string text;
    std::getline(v, text);
    EXPECT_EQ(text, "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(savefilename + ".new"));
    EXPECT_FALSE(std::filesystem::is_symlink(savefilename));
    std::filesystem::remove(victim);
}

// What stands where CHESS.SAV should be is not a file: the load fails at once, says so, and
// the game is as it was.
TEST_F(SavedGame, ThingsThatAreNotFilesAreNotLoaded) {
    ASSERT_EQ(setupfen("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8"), "");
    const std::string before = gametext();
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a link loop", [](const std::string& p) { std::filesystem::create_symlink(p, p); }},
        {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        playfront::log.clear();
        std::filesystem::remove_all(savefilename);
        c.make(savefilename);
        EXPECT_EQ(loadit(), 0) << c.what;
        EXPECT_EQ(playfront::count("msg Game not loaded"), 1) << c.what;
        EXPECT_EQ(gametext(), before) << c.what;
        std::filesystem::remove_all(savefilename);
    }
}

TEST_F(SavedGame, PieceLettersOutsideTheTableLeaveTheirSquareEmpty) {
    writefile("BLACK to play\nBLACK=Program\nWK E1\nWX D4\nBK E8\r\nWP D2\n\n");
    turned = 1;
    ASSERT_EQ(loadit(), 1) << playfront::logtext();
    EXPECT_EQ(board[0x33].piece, empty);
    EXPECT_EQ(board[0x13].piece, pawn);
    EXPECT_EQ(player, black);
    EXPECT_EQ(turned, 0);
}

TEST_F(SavedGame, DamagedFilesAreRefusedAndTheGameGoesOn) {
    const std::string head = "WHITE to play\nBLACK=Program\n";
    const std::string kings = "WK E1\nBK E8\n";
    std::string seventeen = head + kings;
    for (int i = 0; i < 16; ++i) seventeen += std::string("BP ") + char('A' + i % 8) + char('2' + i / 8) + "\n";
    std::string garbage;
    for (int i = 0; i < 600; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
    struct Case {
        const char* what;
        std::string text;  // "-" for no file
    };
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
    ASSERT_EQ(setupfen("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8"), "");
    playgamemove(findmovetext("a2a3"));
    ASSERT_EQ(moveno, 15);
    turned = 1;
    EndGame = 1;
    const std::string before = gametext();
    for (const Case& c : cases) {
        playfront::log.clear();
        std::filesystem::remove(savefilename);
        if (c.text != "-") writefile(c.text);
        EXPECT_EQ(loadit(), 0) << c.what;
        EXPECT_EQ(playfront::count("msg Game not loaded"), 1) << c.what;
        EXPECT_EQ(gametext(), before) << c.what;
    }
}

TEST_F(SavedGame, TheDriversSaveAndLoadCommands) {
    ASSERT_EQ(setupfen("8/8/3k4/8/8/4K3/6p1/8 b - - 0 60"), "");
    playfront::inputs = {{0x4100, ""}, {0x4200, ""}};
    MainPlay(2, 0, 1, initialboard(), 0, allallowed, lesson13lines, 0);
    EXPECT_EQ(playfront::count("comment 9 0"), 1);
    EXPECT_EQ(playfront::count("comment 8 0"), 1);
    EXPECT_EQ(playfront::count("board"), 2) << playfront::logtext();  // on entry and after the load
    EXPECT_EQ(player, black);

    // A load that fails draws nothing and keeps the game.
    std::filesystem::remove(savefilename);
    playfront::log.clear();
    const std::string before = gametext();
    playfront::inputs = {{0x4200, ""}};
    MainPlay(2, 0, 1, initialboard(), 0, allallowed, lesson13lines, 0);
    EXPECT_EQ(playfront::count("board"), 1);
    EXPECT_EQ(playfront::count("msg Game not loaded"), 1);
    EXPECT_EQ(gametext(), before);
}
