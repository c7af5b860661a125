// Games as PGN: the moves in algebraic notation, the position as FEN, the record of the game
// read back move by move with the engine's own move reader, and games.pgn written safely.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <map>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/pgn.h"
#include "engine/game_state.h"
#include "play/games_pgn.h"
#include "texts/texts.h"
#include "text_fit.h"
#include "user_feed.h"

namespace {

struct SanCase {
    const char* fen;
    const char* move;
    const char* san;
    const char* shows;
};
const SanCase kSan[] = {
    {kStartFen.data(), "g1f3", "Nf3", "a knight's move"},
    {kStartFen.data(), "e2e4", "e4", "a pawn's double step"},
    {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "e5f6", "exf6", "en passant"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O", "short castling"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O", "long castling"},
    {"1r5k/P7/8/8/8/8/8/K7 w - - 0 1", "a7b8q", "axb8=Q+", "a promotion capturing, with check"},
    {"8/P6k/8/8/8/8/8/K7 w - - 0 1", "a7a8n", "a8=N", "an underpromotion"},
    {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2", "two knights: the file tells them apart"},
    {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3", "two rooks on a file: the rank"},
    {"4k3/8/8/8/8/Q1Q5/8/Q1Q1K3 w - - 0 1", "a1b2", "Qa1b2", "four queens: file and rank"},
    {"4k3/4r3/8/8/8/8/2N1N3/4K3 w - - 0 1", "c2d4", "Nd4", "a pinned knight does not count"},
    {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2", "d8h4", "Qh4#", "checkmate"},
    {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d8", "Qd8+", "a capture-free check"},
};

TEST(Pgn, EachMoveIsWrittenInAlgebraicNotationAndReadBack) {
    for (const SanCase& c : kSan) {
        ASSERT_EQ(SetUpFen(c.fen), "") << c.fen;
        const ChessMove m = FindMoveByText(c.move);
        ASSERT_TRUE(IsMove(m)) << c.move;
        EXPECT_EQ(SanText(m), c.san) << c.shows;
        EXPECT_EQ(MoveText(MoveFromSan(c.san)), c.move) << c.shows;
    }
    // The reader takes castling with zeros and a move without its check sign, and nothing that
    // is not a legal move.
    SetUpFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    EXPECT_EQ(MoveText(MoveFromSan("0-0-0")), "e1c1");
    SetUpFen("1r5k/P7/8/8/8/8/8/K7 w - - 0 1");
    EXPECT_EQ(MoveText(MoveFromSan("axb8=Q")), "a7b8q");
    EXPECT_FALSE(IsMove(MoveFromSan("b8=Q")));  // a capture needs its x and its file
    EXPECT_FALSE(IsMove(MoveFromSan("Ke1")));
    EXPECT_FALSE(IsMove(MoveFromSan("")));
}

TEST(Pgn, ThePositionIsWrittenAsFen) {
    for (const char* fen : {kStartFen.data(), "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
                            "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 12", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1"}) {
        ASSERT_EQ(SetUpFen(fen), "");
        EXPECT_EQ(GameFen(), fen);
    }
    SetUpFen(kStartFen);
    for (const char* m : {"g1f3", "g8f6", "f3g1"}) PlayGameMove(FindMoveByText(m));
    EXPECT_EQ(GameFen(), "rnbqkb1r/pppppppp/5n2/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 3 2");
}

// One PGN game read back: its tags, and its moves replayed with the engine's reader from the
// position its FEN tag (or the initial one) gives, each checked against the moves played.
struct ReadBack {
    std::map<std::string, std::string> tags;
    std::vector<std::string> played;  // coordinates, as the engine writes them
    std::string result;
    bool legal = true;
};
ReadBack Read(const std::string& pgn) {
    ReadBack r;
    std::istringstream in(pgn);
    std::string line, moves;
    while (std::getline(in, line)) {
        if (line.rfind("[", 0) == 0) {
            const size_t sp = line.find(' ');
            r.tags[line.substr(1, sp - 1)] = line.substr(sp + 2, line.size() - sp - 4);
        } else {
            moves += line + " ";
        }
    }
    SetUpFen(r.tags.count("FEN") ? r.tags["FEN"] : std::string(kStartFen));
    std::istringstream words(moves);
    std::string w;
    while (words >> w) {
        if (w == "*" || w == "1-0" || w == "0-1" || w == "1/2-1/2") {
            r.result = w;
            break;
        }
        if (std::isdigit(static_cast<unsigned char>(w[0]))) continue;  // a move number
        const ChessMove m = MoveFromSan(w);
        if (!IsMove(m)) {
            r.legal = false;
            break;
        }
        r.played.push_back(MoveText(m));
        PlayGameMove(m);
    }
    return r;
}

// Plays the moves (coordinates) from the game position, the record looking at every turn.
void Play(const std::vector<std::string>& moves) {
    for (const std::string& m : moves) {
        const ChessMove legal = FindMoveByText(m);
        ASSERT_TRUE(IsMove(legal)) << m;
        PlayGameMove(legal);
        SyncGameRecord();
    }
}

PgnHeader Header() {
    PgnHeader h;
    h.event = "Pawn School game";
    h.site = "?";
    h.date = "2026.12.25";
    h.round = "-";
    h.white = "child";
    h.black = "Quarnelith";
    h.level = 3;
    return h;
}

TEST(Pgn, AGameIsWrittenWithItsTagsAndReadBackMoveByMove) {
    SetUpFen(kStartFen);
    StartGameRecord();
    // Captures, an en passant capture, a promotion, a check and castling.
    const std::vector<std::string> game = {"e2e4", "f7f5", "e4f5", "g7g6", "f5g6", "g8f6", "g6h7",
                                           "h8g8", "h7g8q", "f6g8", "g1f3", "d7d5", "f1b5", "c7c6",
                                           "e1g1", "d5d4", "c2c4", "d4c3", "d2c3"};
    Play(game);
    const std::string board = GameFen();
    const std::string pgn = GameRecordPgn(Header());
    EXPECT_EQ(GameFen(), board) << "the game position is left as it was";
    EXPECT_EQ(pgn,
              "[Event \"Pawn School game\"]\n[Site \"?\"]\n[Date \"2026.12.25\"]\n[Round \"-\"]\n"
              "[White \"child\"]\n[Black \"Quarnelith\"]\n[Result \"*\"]\n[Level \"3\"]\n"
              "[Termination \"unterminated\"]\n\n"
              "1. e4 f5 2. exf5 g6 3. fxg6 Nf6 4. gxh7 Rg8 5. hxg8=Q Nxg8 6. Nf3 d5 7. Bb5+ c6\n"
              "8. O-O d4 9. c4 dxc3 10. dxc3 *\n\n");
    const ReadBack r = Read(pgn);
    EXPECT_TRUE(r.legal);
    EXPECT_EQ(r.played, game);
    EXPECT_EQ(r.result, "*");
}

TEST(Pgn, TheResultIsThatOfTheLastPosition) {
    SetUpFen(kStartFen);
    StartGameRecord();
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    std::string pgn = GameRecordPgn(Header());
    EXPECT_NE(pgn.find("[Result \"0-1\"]"), std::string::npos);
    EXPECT_NE(pgn.find("[Termination \"normal\"]"), std::string::npos);
    EXPECT_NE(pgn.find("1. f3 e5 2. g4 Qh4# 0-1\n"), std::string::npos);

    SetUpFen("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1");
    StartGameRecord();
    Play({"f1f7"});
    EXPECT_EQ(Read(GameRecordPgn(Header())).result, "1/2-1/2") << "stalemate";

    // Knights out and back, thirty times: far past the history the engine keeps, and drawn
    // by repetition.
    SetUpFen(kStartFen);
    StartGameRecord();
    std::vector<std::string> shuffle;
    for (int i = 0; i < 30; ++i)
        for (const char* m : {"g1f3", "g8f6", "f3g1", "f6g8"}) shuffle.push_back(m);
    Play(shuffle);
    pgn = GameRecordPgn(Header());
    const ReadBack r = Read(pgn);
    EXPECT_EQ(r.played, shuffle);
    EXPECT_EQ(r.result, "1/2-1/2");
    std::istringstream lines(pgn);
    for (std::string l; std::getline(lines, l);) EXPECT_LE(l.size(), 79u) << l;
}

TEST(Pgn, ASetUpGameCarriesItsPositionAndATakeBackIsUndone) {
    ASSERT_EQ(SetUpFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1"), "");
    StartGameRecord();
    Play({"e8d7", "e2e4", "d7d6"});
    // The last move taken back, another played.
    TakeBackMove(HistorySlot(-1));
    DropTakenBackMoves();
    SyncGameRecord();
    Play({"d7c6"});
    const std::string pgn = GameRecordPgn(Header());
    EXPECT_NE(pgn.find("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\n"), std::string::npos);
    EXPECT_NE(pgn.find("\n1... Kd7 2. e4 Kc6 *\n"), std::string::npos);
    const ReadBack r = Read(pgn);
    EXPECT_EQ(r.played, (std::vector<std::string>{"e8d7", "e2e4", "d7c6"}));
}

TEST(Pgn, ARecordThatMissedMovesIsNotWritten) {
    SetUpFen(kStartFen);
    StartGameRecord();
    // More moves than the history holds, and no look in between.
    for (int i = 0; i < 30; ++i)
        for (const char* m : {"g1f3", "g8f6", "f3g1", "f6g8"}) PlayGameMove(FindMoveByText(m));
    SyncGameRecord();
    EXPECT_EQ(GameRecordPgn(Header()), "");
}

// ---- games.pgn ----

class GamesFile : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::string path;
    void SetUp() override {
        char t[] = "/tmp/pawn_pgn_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
        path = (dir / "sub" / "games.pgn").string();
        GameLogReset();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Contents() const {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    size_t Files() const {
        size_t n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir / "sub")) n += e.is_regular_file();
        return n;
    }
};

TEST_F(GamesFile, GamesAreAddedAndAGameTakenUpAgainIsReplacedInPlace) {
    std::string why;
    ASSERT_TRUE(GameLogWrite(path, "[Event \"a\"]\n\n1. e4 *\n\n", 1, why)) << why;
    EXPECT_EQ(Contents(), "[Event \"a\"]\n\n1. e4 *\n\n");
    // The same game, further on: its record is replaced.
    ASSERT_TRUE(GameLogWrite(path, "[Event \"a\"]\n\n1. e4 e5 *\n\n", 1, why));
    EXPECT_EQ(Contents(), "[Event \"a\"]\n\n1. e4 e5 *\n\n");
    // Another game is added after it.
    ASSERT_TRUE(GameLogWrite(path, "[Event \"b\"]\n\n1. d4 *\n\n", 2, why));
    EXPECT_EQ(Contents(), "[Event \"a\"]\n\n1. e4 e5 *\n\n[Event \"b\"]\n\n1. d4 *\n\n");
    // Someone else added to the file meanwhile (without the blank line): the game goes on
    // after their text and nothing of it is replaced.
    { std::ofstream(path, std::ios::app) << "[Event \"c\"]\n\n1. c4 *"; }
    ASSERT_TRUE(GameLogWrite(path, "[Event \"b\"]\n\n1. d4 d5 *\n\n", 2, why));
    EXPECT_EQ(Contents(), "[Event \"a\"]\n\n1. e4 e5 *\n\n[Event \"b\"]\n\n1. d4 *\n\n[Event \"c\"]\n\n1. c4 *\n\n"
                          "[Event \"b\"]\n\n1. d4 d5 *\n\n");
    EXPECT_EQ(Files(), 1u) << "no temporary file is left";
}

TEST_F(GamesFile, AFailedWriteKeepsEveryEarlierGame) {
    std::string why;
    const std::string earlier = "[Event \"a\"]\n\n1. e4 *\n\n";
    ASSERT_TRUE(GameLogWrite(path, earlier, 1, why));
    // The disk fills up in the middle of the new file.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = earlier.size() + 8;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = GameLogWrite(path, std::string(200, 'x') + "\n\n", 2, why);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, handler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(why, "writing it failed");
    EXPECT_EQ(Contents(), earlier);
    EXPECT_EQ(Files(), 1u) << "the unfinished file is removed";

    // A games file that is a folder, or that cannot be made, is refused, the folder untouched.
    std::filesystem::create_directories(dir / "sub" / "folder.pgn");
    EXPECT_FALSE(GameLogWrite((dir / "sub" / "folder.pgn").string(), earlier, 3, why));
    EXPECT_EQ(why, "it is not a regular file");
    EXPECT_FALSE(GameLogWrite((dir / "sub" / "games.pgn" / "x.pgn").string(), earlier, 4, why));
    EXPECT_EQ(Contents(), earlier);
}

TEST(GamesFolder, TheUsersDataFolderIsTheXdgOneElseTheHomeOne) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string keepXdg = xdg ? xdg : "", keepHome = home ? home : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    setenv("HOME", "/home/child", 1);
    EXPECT_EQ(GameLogUserFile(), "/data/home/pawnschool/games.pgn");
    setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    EXPECT_EQ(GameLogUserFile(), "/home/child/.local/share/pawnschool/games.pgn");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(GameLogUserFile(), "/home/child/.local/share/pawnschool/games.pgn");
    if (xdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    if (home) setenv("HOME", keepHome.c_str(), 1);
}

TEST(GamesTexts, TheMessageFitsItsBoxInEveryLanguage) {
    StartHeadlessGame();
    for (size_t lang = 0; lang < 5; ++lang) {
        EXPECT_TRUE(UsesOnlyFontLetters(kPlayGameNotWrittenToGamesPgn[lang])) << kPlayGameNotWrittenToGamesPgn[lang];
        // The message box is centred on the screen with 20 pixels each side.
        EXPECT_LE(PanelTextWidth(kPlayGameNotWrittenToGamesPgn[lang]), 280) << kPlayGameNotWrittenToGamesPgn[lang];
    }
}

}  // namespace
