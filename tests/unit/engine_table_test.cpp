// What the search remembers and how it orders captures: position keys kept up move by move
// (castling, en passant, promotion), the transposition table, the static exchange, and the
// fixed-budget search other parts of the program ask for.
#include <gtest/gtest.h>

#include <string>

#include "engine/evaluate.h"
#include "engine/exchange.h"
#include "engine/fen.h"
#include "engine/game_state.h"
#include "engine/movegen.h"
#include "engine/position_key.h"
#include "engine/search.h"
#include "engine/transposition.h"
#include "engine_front.h"

namespace {

class EngineTables : public ::testing::Test {
protected:
    void SetUp() override {
        testfront::reset();
        playingLevel = 2;
        SeedEngineRandom(1);
    }
};

// The key as the search keeps it, from the position before the move and the move alone.
// (The position's own functions read the history as the search's root does, at depth 0.)
uint64_t KeyAfter(uint64_t key, const ChessMove& m) {
    depth = 0;
    CastlingBits rights = CurrentCastlingBits();
    const int oldFile = EnPassantFile();
    key ^= KeyChangeOfMove(m, rights);
    depth = -1;
    PlayGameMove(m);
    depth = 0;
    const int newFile = EnPassantFile();
    EXPECT_EQ(rights, CurrentCastlingBits()) << MoveText(m);
    depth = -1;
    if (oldFile >= 0) key ^= EnPassantKey(oldFile);
    return newFile >= 0 ? key ^ EnPassantKey(newFile) : key;
}

uint64_t FreshKey() {
    depth = 0;
    const uint64_t key = PositionKey();
    depth = -1;
    return key;
}

// Along games through castlings, captures en passant and promotions the key kept up move by
// move is the key counted afresh; the same position reached two ways has one key.
TEST_F(EngineTables, KeysKeptUpMoveByMoveMatchFreshOnes) {
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    };
    for (const char* fen : fens) {
        SetUpPosition(fen);
        uint64_t key = FreshKey();
        for (int ply = 0; ply < 60; ++ply) {
            const std::vector<ChessMove> moves = LegalMoves();
            if (moves.empty()) break;
            // Special moves first where there are any, else a spread of the others.
            ChessMove m = moves[(ply * 7) % moves.size()];
            for (const ChessMove& c : moves)
                if (c.special) m = c;
            key = KeyAfter(key, m);
            ASSERT_EQ(key, FreshKey()) << fen << " ply " << ply << " " << MoveText(m);
        }
    }
    SetUpPosition(kStartFen);
    PlayMoves("g1f3 g8f6 b1c3");
    const uint64_t one = FreshKey();
    SetUpPosition(kStartFen);
    PlayMoves("b1c3 g8f6 g1f3");
    EXPECT_EQ(FreshKey(), one);
    SetUpPosition(kStartFen);
    PlayMoves("e2e4");  // no black pawn beside it: no en passant in the key
    const uint64_t plain = FreshKey();
    SetUpPosition("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    EXPECT_EQ(FreshKey(), plain);
}

TEST_F(EngineTables, TheTableKeepsDeepResultsAndForgetsOnClear) {
    SetTableSize(1);
    const ChessMove m{0x34, 0x14, 0, pawn, 0};
    StartTableGeneration();
    StoreInTable(42, 6, 100, Bound::Exact, m);
    const TableEntry* e = ProbeTable(42);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value, 100);
    EXPECT_EQ(e->depth, 6);
    EXPECT_TRUE(MovesEqual(e->move, m));
    EXPECT_TRUE(FromThisSearch(*e));
    // A much shallower bound of the same search does not replace it; a new search's does, and
    // keeps the move when it has none.
    StoreInTable(42, 1, -50, Bound::Upper, kNoMove);
    EXPECT_EQ(ProbeTable(42)->value, 100);
    StartTableGeneration();
    EXPECT_FALSE(FromThisSearch(*ProbeTable(42)));
    StoreInTable(42, 1, -50, Bound::Upper, kNoMove);
    EXPECT_EQ(ProbeTable(42)->value, -50);
    EXPECT_TRUE(MovesEqual(ProbeTable(42)->move, m));
    EXPECT_EQ(ProbeTable(43), nullptr);
    ClearTable();
    EXPECT_EQ(ProbeTable(42), nullptr);
    EXPECT_EQ(TableFullness(), 0);
    SetTableSize(kDefaultTableMegabytes);
}

constexpr int kPawn = kPieceValue[pawn], kKnight = kPieceValue[knight], kRook = kPieceValue[rook],
              kQueen = kPieceValue[queen];

TEST_F(EngineTables, TheStaticExchangeCountsTheRecaptures) {
    const struct {
        const char* fen;
        const char* move;
        int value;
    } cases[] = {
        {"4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", kPawn},                  // an undefended pawn
        {"4k3/8/4p3/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", kPawn - kQueen},       // defended: the queen is lost
        {"4k3/8/4p3/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", kKnight - kPawn},     // the pawn is taken back
        {"3rk3/8/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d2d5", kPawn},               // the rook behind decides
        {"3rk3/3r4/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d2d5", kPawn - kRook},     // two rooks against two
        {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8q", kQueen - kPawn},         // a promotion
    };
    for (const auto& c : cases) {
        SetUpPosition(c.fen);
        const ChessMove m = FindMoveByText(c.move);
        ASSERT_TRUE(IsMove(m)) << c.fen << " " << c.move;
        depth = 0;
        EXPECT_EQ(StaticExchange(m), c.value) << c.fen << " " << c.move;
        depth = -1;
    }
}

// The search other parts ask for: a depth or a node budget, the same answer every time, and
// the game left as it was.
TEST_F(EngineTables, ASearchWithABudgetIsReproducibleAndLeavesTheGame) {
    const char* fen = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 0 1";
    SetUpPosition(fen);
    const std::string moves = LegalMovesText();
    playingLevel = 0;
    const SearchResult mate = SearchWithBudget(3, 0);
    EXPECT_EQ(MoveText(mate.move), "f3f7");
    EXPECT_EQ(mate.value, 32000 - 128);
    EXPECT_EQ(playingLevel, 0);
    EXPECT_EQ(depth, -1);
    EXPECT_EQ(LegalMovesText(), moves);
    SetUpPosition("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    const SearchResult first = SearchWithBudget(0, 20000);
    ClearTable();
    const SearchResult again = SearchWithBudget(0, 20000);
    EXPECT_TRUE(MovesEqual(first.move, again.move));
    EXPECT_EQ(first.nodes, again.nodes);
    EXPECT_EQ(first.value, again.value);
    EXPECT_GE(first.nodes, 20000u);
    EXPECT_LT(first.nodes, 40000u);
    EXPECT_GE(first.depth, 3);
}

}  // namespace
