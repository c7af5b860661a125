// The review of a game: the user's moves judged at a fixed depth (the engine's never), the
// kinds of mistake and what they name, a second try judged against the best, the findings as
// annotations in the record (once however often it is reviewed), and the engine's PGN reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/game_review.h"
#include "engine/game_state.h"
#include "engine/pgn.h"

namespace {

// Plays the game from the position and records it; the moves prefixed "u:" are the user's.
void Play(std::string_view fen, const std::vector<std::string>& moves) {
    ASSERT_EQ(SetUpFen(fen), "");
    StartGameRecord();
    for (std::string m : moves) {
        const bool user = m.rfind("u:", 0) == 0;
        if (user) m = m.substr(2);
        const ChessMove legal = FindMoveByText(m);
        ASSERT_TRUE(IsMove(legal)) << m;
        PlayGameMove(legal);
        if (user) MarkUserMove();
        else MarkEngineMove();
        SyncGameRecord();
    }
}

GameReview Review() {
    return ReviewGame([](int, int) { return true; });
}

int8_t Square(const char* name) { return int8_t((name[1] - '1') * 16 + (name[0] - 'a')); }

// A legal move of a reviewed position by its text.
ChessMove MoveOf(const ReviewedMove& r, std::string_view text) {
    for (const RootScore& s : r.scores)
        if (MoveText(s.move) == text) return s.move;
    return kNoMove;
}

// White's knight can be left to the queen on a7, and the rook can leave the back rank open.
constexpr std::string_view kKnightAndRook = "6k1/q4pp1/7p/8/8/2N5/5PPP/1R4K1 w - - 0 1";
const std::vector<std::string> kLostGame = {"u:c3a4", "a7a4", "u:b1b7", "a4d1"};

struct KindCase {
    std::string_view fen;
    std::vector<std::string> moves;
    MistakeKind kind;
    uint8_t nag;
    const char* shows;
};
const KindCase kKinds[] = {
    {kKnightAndRook, {"u:c3a4"}, MistakeKind::PieceLost, 4, "a knight left where the queen takes it"},
    {"6k1/5pp1/7p/8/q7/8/5PPP/1R4K1 w - - 0 1", {"u:b1b7"}, MistakeKind::MateAllowed, 4, "the back rank left open"},
    {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", {"u:h2h3"}, MistakeKind::MateMissed, 4, "Rd8 mate not played"},
    {"6k1/5ppp/8/q7/8/2N5/5PPP/1R4K1 w - - 0 1", {"u:c3a4"}, MistakeKind::MateMissed, 2, "Rb8+ and mate missed"},
};

}  // namespace

TEST(Review, EachKindOfMistakeIsFound) {
    for (const KindCase& c : kKinds) {
        Play(c.fen, c.moves);
        const GameReview r = Review();
        ASSERT_EQ(r.mistakes.size(), 1u) << c.shows;
        EXPECT_EQ(r.mistakes[0].kind, c.kind) << c.shows;
        EXPECT_EQ(r.mistakes[0].nag, c.nag) << c.shows;
    }
    Play(kKinds[2].fen, kKinds[2].moves);
    EXPECT_EQ(Review().mistakes[0].mateMoves, 1);
    Play(kKinds[3].fen, kKinds[3].moves);
    EXPECT_EQ(Review().mistakes[0].mateMoves, 2);
}

TEST(Review, AMistakeSaysWhatWasLostAndTheBetterMove) {
    Play(kKnightAndRook, kLostGame);
    const GameReview r = Review();
    EXPECT_EQ(r.userMoves, 2);
    EXPECT_EQ(r.looked, 2);
    ASSERT_EQ(r.mistakes.size(), 2u);
    const ReviewedMove& knight = r.mistakes[0];
    EXPECT_EQ(knight.index, 0);
    EXPECT_EQ(knight.moveNumber, 1);
    EXPECT_EQ(knight.lostSquare, Square("a4"));
    EXPECT_EQ(knight.lostPiece, int16_t{pawn - 1});  // the knight
    EXPECT_EQ(knight.position[8 * 2 + 2], 11) << "the position before the move: the knight still on c3";
    EXPECT_EQ(knight.position[8 * 6], 3) << "and the queen on a7";
    EXPECT_EQ(r.mistakes[1].index, 2);
    EXPECT_EQ(r.mistakes[1].kind, MistakeKind::MateAllowed);
    EXPECT_EQ(r.mistakes[1].bestSan, "Rb8+");
    // The second try: as good as the best within the margin, or not; a move that is not legal
    // there never is.
    EXPECT_TRUE(AsGoodAsBest(knight, knight.best));
    EXPECT_TRUE(AsGoodAsBest(knight, MoveOf(knight, "h2h3")));
    EXPECT_FALSE(AsGoodAsBest(knight, knight.played));
    EXPECT_FALSE(AsGoodAsBest(r.mistakes[1], MoveOf(r.mistakes[1], "b1b2")));
    EXPECT_TRUE(AsGoodAsBest(r.mistakes[1], MoveOf(r.mistakes[1], "b1e1")));
    EXPECT_FALSE(AsGoodAsBest(knight, ChessMove{Square("a4"), Square("a7"), 0, queen, 0}));
}

TEST(Review, TheFiveWorstAreKeptInTheOrderPlayed) {
    // Once the knight has left the a-file, Ra8 mates at each of the user's six turns, and the
    // king shuffles instead: five of the six are kept, the first five.
    Play("7k/1pp3pp/8/8/8/8/N4PPP/R5K1 w - - 0 1",
         {"u:a2b4", "c7c5", "u:g1f1", "b7b6", "u:f1g1", "b6b5", "u:g1f1", "c5c4", "u:f1g1", "c4c3",
          "u:g1f1", "c3c2", "u:f1g1"});
    const GameReview r = Review();
    EXPECT_EQ(r.looked, 7);
    std::vector<int> kept;
    for (const ReviewedMove& m : r.mistakes) {
        kept.push_back(m.index);
        EXPECT_EQ(m.kind, MistakeKind::MateMissed);
    }
    EXPECT_EQ(kept, (std::vector<int>{2, 4, 6, 8, 10}));
}

TEST(Review, OnlyTheUsersMovesAreJudgedAndTheGameStandsAfterwards) {
    // The same knight move made by the engine (a slip of a low level) is no mistake of the user's.
    Play(kKnightAndRook, {"c3a4", "a7a4", "u:g1h1"});
    const std::string before = GameFen();
    const int16_t level = playingLevel;
    const GameReview r = Review();
    EXPECT_EQ(r.userMoves, 1);
    EXPECT_TRUE(r.mistakes.empty());
    EXPECT_EQ(GameFen(), before);
    EXPECT_EQ(playingLevel, level);
}

TEST(Review, AReviewCutShortKeepsWhatItFound) {
    Play(kKnightAndRook, kLostGame);
    std::vector<int> asked;
    const GameReview r = ReviewGame([&](int done, int total) {
        asked.push_back(done * 10 + total);
        return done < 1;
    });
    EXPECT_EQ(asked, (std::vector<int>{2, 12}));
    EXPECT_EQ(r.looked, 1);
    ASSERT_EQ(r.mistakes.size(), 1u);
    EXPECT_EQ(r.mistakes[0].index, 0);
}

TEST(Review, TheFindingsAreAnnotatedOnceAndReadBack) {
    Play(kKnightAndRook, kLostGame);
    PgnHeader h;
    h.white = "child";
    h.black = "Quarnelith";
    const auto annotate = [] {
        AnnotateGameRecord(ReviewAnnotations(Review(), [](const std::string& san) { return "Better was " + san; }));
    };
    annotate();
    const std::string once = GameRecordPgn(h);
    EXPECT_NE(once.find("1. Na4 $4 {Better was Nd5 [%eval -4.21]} Qxa4 2. Rb7 $4 {Better was Rb8+\n"
                        "[%eval #-1]} Qd1# 0-1\n"),
              std::string::npos)
        << once;
    annotate();
    EXPECT_EQ(GameRecordPgn(h), once) << "a game reviewed twice is annotated once";

    const std::vector<PgnGame> games = ReadPgnGames(once);
    ASSERT_EQ(games.size(), 1u);
    const PgnGame& g = games[0];
    EXPECT_EQ(g.error, "");
    EXPECT_EQ(g.result, "0-1");
    ASSERT_EQ(g.moves.size(), 4u);
    EXPECT_EQ(MoveText(g.moves[2]), "b1b7");
    EXPECT_EQ(g.nags[0], std::vector<uint8_t>{4});
    EXPECT_EQ(g.comments[0], "Better was Nd5 [%eval -4.21]");
    EXPECT_EQ(g.comments[2], "Better was Rb8+ [%eval #-1]");
    EXPECT_TRUE(g.nags[1].empty());

    // A move taken back loses its annotation; the earlier ones stay.
    for (int k = 0; k < 2; ++k) TakeBackMove(HistorySlot(-1 - k));
    DropTakenBackMoves();
    SyncGameRecord();
    const std::string shorter = GameRecordPgn(h);
    EXPECT_NE(shorter.find("1. Na4 $4 {Better was Nd5 [%eval -4.21]} Qxa4 *"), std::string::npos) << shorter;

    // The next game begins without them, and its moves are the engine's until marked.
    Play(kKnightAndRook, {"c3a4", "a7a4"});
    EXPECT_NE(GameRecordPgn(h).find("1. Na4 Qxa4 *"), std::string::npos);
    EXPECT_EQ(Review().userMoves, 0);
}

TEST(Review, EvaluationsAreWrittenFromWhitesSide) {
    struct {
        int16_t value, mover;
        const char* text;
    } const cases[] = {
        {256, white, "1.00"}, {-1078, white, "-4.21"}, {-1078, black, "4.21"}, {64, black, "-0.25"},
        {32000 - 3 * 128, white, "#1"},  // the mover mates with its next move
        {2 * 128 - 32000, black, "#1"},  // Black's move lets White mate at once
        {4 * 128 - 32000, white, "#-2"},
    };
    for (const auto& c : cases) EXPECT_EQ(PgnEvalText(c.value, c.mover), c.text) << c.value;
}

TEST(PgnReader, ReadsImportFormatAndRefusesWhatIsNotAGame) {
    const std::vector<PgnGame> games = ReadPgnGames(
        "% an escaped line\n"
        "[Event \"one\"]\n[White \"a \\\"quoted\\\" name\"]\n\n"
        "1.e4 e5!? 2. Nf3 (2. f4 exf4 {a gambit}) 2... Nc6 ; the knight\n"
        "3. Bb5?! $14 {Spanish} {Opening} a6 1-0\n\n"
        "[Event \"two\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\n\n1... Kd7 2. e4 *\n"
        "[Event \"three\"]\n\n1. e4 e5 2. Ke3 *\n"
        "[Event \"four\"]\n\n1. d4\n");
    ASSERT_EQ(games.size(), 4u);
    const PgnGame& a = games[0];
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.tags.at("White"), "a \"quoted\" name");
    ASSERT_EQ(a.moves.size(), 6u) << "the variation is not part of the game";
    EXPECT_EQ(MoveText(a.moves[4]), "f1b5");
    EXPECT_EQ(a.nags[1], std::vector<uint8_t>{5});
    EXPECT_EQ(a.nags[4], (std::vector<uint8_t>{6, 14}));
    EXPECT_EQ(a.comments[3], "the knight");
    EXPECT_EQ(a.comments[4], "Spanish Opening");
    EXPECT_EQ(a.result, "1-0");
    EXPECT_EQ(games[1].error, "");
    EXPECT_EQ(games[1].moves.size(), 2u) << "from the FEN's position, Black to move";
    EXPECT_EQ(games[2].error, "move 3 (Ke3) is not legal");
    EXPECT_EQ(games[3].error, "the game has no result");
}
