// Move generation: the fixed order the opening library counts in, promotions, double steps,
// the buffer's room, the pseudo-legal test, and perft against the published counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/perft.h"
#include "engine_front.h"

namespace {

std::string GeneratedText() {
    ++depth;
    GenerateMoves();
    std::string text;
    for (NextBufferedMove(); IsMove(nextMove); NextBufferedMove())
        text += (text.empty() ? "" : " ") + MoveText(nextMove);
    --depth;
    return text;
}

int OrdinalOf(std::string_view move) {
    ++depth;
    GenerateMoves();
    int n = 0;
    for (NextBufferedMove(); IsMove(nextMove); NextBufferedMove(), ++n)
        if (MoveText(nextMove) == move) break;
    --depth;
    return IsMove(nextMove) ? n : -1;
}

TEST(EngineMoveGen, StartPositionOrderIsPawnsFromTheHighestSlotThenKnights) {
    SetUpPosition(kStartFen);
    EXPECT_EQ(GeneratedText(),
              "e2e3 e2e4 d2d3 d2d4 f2f3 f2f4 c2c3 c2c4 g2g3 g2g4 b2b3 b2b4 h2h3 h2h4 a2a3 a2a4 "
              "g1h3 g1f3 b1c3 b1a3");
    // The ordinals the opening library is written in.
    EXPECT_EQ(OrdinalOf("e2e4"), 1);
    EXPECT_EQ(OrdinalOf("d2d4"), 3);
    EXPECT_EQ(OrdinalOf("c2c4"), 7);
    EXPECT_EQ(OrdinalOf("g1f3"), 17);
    PlayMoves("e2e4");
    EXPECT_EQ(OrdinalOf("c7c5"), 5);  // black's pawns from slot 15 down: d7, e7, c7 ...
}

TEST(EngineMoveGen, CapturesByVictimThenCastlingThenQuietMovesThenEnPassant) {
    // The rook on a1 has the lower slot; castling long is refused (c8 is attacked by the pawn).
    SetUpPosition("r3k2r/1P6/8/8/2pP4/8/8/R3K2R b KQkq d3 0 1");
    const std::string moves = GeneratedText();
    EXPECT_EQ(moves.substr(0, 20), "a8a1 h8h1 e8g8 c4c3 ");
    EXPECT_EQ(moves.substr(moves.size() - 5), " c4d3");
    // Promotions: queen, rook, bishop, knight; the capture first.
    SetUpPosition("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(GeneratedText().substr(0, 47), "b7a8q b7a8r b7a8b b7a8n b7b8q b7b8r b7b8b b7b8n");
}

TEST(EngineMoveGen, EnPassantComesLastAndOnlyRightAfterTheDoubleStep) {
    SetUpPosition("4k3/8/8/8/2p5/8/3P4/4K3 w - - 0 1");
    PlayMoves("d2d4");
    const std::string moves = GeneratedText();
    EXPECT_EQ(moves.substr(moves.size() - 4), "c4d3");
    PlayMoves("e8d8 e1d1");
    EXPECT_EQ(GeneratedText().find("c4d3"), std::string::npos);
    // Generated, but not legal: it would open the fourth rank to the queen.
    SetUpPosition("8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1");
    EXPECT_NE(GeneratedText().find("e4d3"), std::string::npos);
    EXPECT_EQ(LegalMovesText().find("e4d3"), std::string::npos);
    EXPECT_EQ(Perft(1), 6u);
}

// A pawn steps two squares only from its own second rank, never after a promotion step.
TEST(EngineMoveGen, DoubleStepOnlyFromTheOwnSecondRank) {
    SetUpPosition("4k3/P7/8/8/8/8/p7/4K3 w - - 0 1");
    EXPECT_EQ(GeneratedText(), "a7a8q a7a8r a7a8b a7a8n e1d2 e1f2 e1e2 e1d1 e1f1");
    SetUpPosition("4k3/P7/8/8/8/8/p7/4K3 b - - 0 1");
    EXPECT_EQ(GeneratedText(), "a2a1q a2a1r a2a1b a2a1n e8f7 e8d7 e8e7 e8d8 e8f8");
    SetUpPosition("4k3/8/8/8/8/P7/8/4K3 w - - 0 1");
    EXPECT_EQ(GeneratedText().substr(0, 5), "a3a4 ");
    for (int i = 0; i < bufferCount; ++i) EXPECT_TRUE(IsOnBoard(moveBuffer[i].to));
}

// The position with the most legal moves known: 218, every one in the buffer.
TEST(EngineMoveGen, BufferHoldsEveryMove) {
    SetUpPosition("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    EXPECT_EQ(LegalMoves().size(), 218u);
    EXPECT_GE(bufferCount, 218);
    EXPECT_EQ(Perft(1), 218u);
}

TEST(EngineMoveGen, PseudoLegalTestAcceptsOnlyMovesOfTheSideToMove) {
    SetUpPosition("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    depth = 0;
    const ChessMove whiteShort{6, 4, 1, king, 0}, blackShort{118, 116, 1, king, 0};
    EXPECT_TRUE(IsPseudoLegal(whiteShort));
    EXPECT_FALSE(IsPseudoLegal(blackShort));                       // the other side's castling
    EXPECT_FALSE(IsPseudoLegal(ChessMove{0x50, 0x70, 0, rook, 0}));  // the other side's rook
    EXPECT_TRUE(IsPseudoLegal(ChessMove{0x50, 0x00, 0, rook, 0}));
    EXPECT_FALSE(IsPseudoLegal(ChessMove{0x70, 0x00, 0, rook, 0}));  // captured field does not match
    EXPECT_TRUE(IsPseudoLegal(ChessMove{0x70, 0x00, 0, rook, rook}));
    EXPECT_FALSE(IsPseudoLegal(ChessMove{0x24, 0x14, 0, pawn, 0}));  // no pawn there
    depth = -1;
    // Castling through an attacked square, or out of check, is refused.
    SetUpPosition("r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1");
    depth = 0;
    EXPECT_FALSE(IsPseudoLegal(whiteShort));
    EXPECT_TRUE(IsPseudoLegal(ChessMove{2, 4, 1, king, 0}));
    depth = -1;
    SetUpPosition("r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1");
    depth = 0;
    EXPECT_FALSE(IsPseudoLegal(ChessMove{2, 4, 1, king, 0}));
    depth = -1;
    // A pawn's double step with the square between taken, and an en passant without one.
    SetUpPosition("4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1");
    depth = 0;
    EXPECT_FALSE(IsPseudoLegal(ChessMove{0x34, 0x14, 0, pawn, 0}));
    EXPECT_FALSE(IsPseudoLegal(ChessMove{0x23, 0x14, 1, pawn, 0}));
    depth = -1;
}

struct PerftCase {
    const char* name;
    const char* fen;
    int n;
    uint64_t nodes;
};

// The published counts, at depths that run in a second or two here; the perft tool takes the
// deeper ones (start 6: 119060324, Kiwipete 5: 193690690, position 3 6: 11030083,
// position 4 5: 15833292, position 5 5: 89941194, position 6 5: 164075551).
const PerftCase kPerftCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"position 4 mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422333},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
};

TEST(EngineMoveGen, PerftMatchesThePublishedCounts) {
    for (const PerftCase& c : kPerftCases) {
        SetUpPosition(c.fen);
        EXPECT_EQ(Perft(c.n), c.nodes) << c.name;
    }
}

// Each node of every legal line to the depth: the search's shortcuts against the full
// answers. Its captures produced piece by piece are the captures produced victim by victim;
// a move MayExposeKing passes over leaves its king safe; GivesCheck says whether the move
// checks. Returns the first disagreement, or "".
std::string FirstShortcutFault(int plies) {
    auto sorted = [](std::vector<ChessMove> v) {
        std::sort(v.begin(), v.end(), [](const ChessMove& a, const ChessMove& b) {
            return std::tie(a.from, a.to, a.piece, a.captured) < std::tie(b.from, b.to, b.piece, b.captured);
        });
        return v;
    };
    std::vector<ChessMove> byVictim, byTaker;
    ChessMove m{};
    auto into = [&](std::vector<ChessMove>& v) {
        return [&] {
            v.push_back(m);
            return false;
        };
    };
    for (int i = 0; i <= lastUsedSlot[opponent]; ++i) {
        const PieceEntry& p = pieceTable[opponent][i];
        if (p.piece != 0 && p.piece != king) ProduceCaptures(p.square, m, into(byVictim));
    }
    for (int i = 0; i <= lastUsedSlot[player]; ++i)
        if (pieceTable[player][i].piece) ProduceCapturesFrom(pieceTable[player][i].square, m, into(byTaker));
    const auto a = sorted(byVictim), b = sorted(byTaker);
    if (a.size() != b.size() || !std::equal(a.begin(), a.end(), b.begin(), MovesEqual))
        return std::to_string(a.size()) + " captures by victim, " + std::to_string(b.size()) + " by taker";
    if (plies == 0) return "";
    const bool inCheck = AttacksSquare(opponent, KingSquare(player)) != 0;
    GenerateMoves();
    const std::vector<ChessMove> moves(moveBuffer.begin(), moveBuffer.begin() + bufferCount);
    for (const ChessMove& move : moves) {
        std::string fault;
        HistorySlot(depth) = move;
        PerformMove(move, 0);
        const bool attacked = AttacksSquare(opponent, KingSquare(player)) != 0;
        if (attacked && !MayExposeKing(move, inCheck)) fault = MoveText(move) + " leaves its king attacked";
        if (!attacked && fault.empty()) {
            std::swap(player, opponent);
            ++depth;
            if (GivesCheck(move) != (AttacksSquare(opponent, KingSquare(player)) != 0))
                fault = MoveText(move) + " checks, or not, unlike GivesCheck";
            else
                fault = FirstShortcutFault(plies - 1);
            --depth;
            std::swap(player, opponent);
        }
        PerformMove(move, 1);
        if (!fault.empty()) return fault;
    }
    return "";
}

TEST(EngineMoveGen, TheSearchShortcutsAgreeWithTheFullAttackTest) {
    for (const PerftCase& c : kPerftCases) {
        SetUpPosition(c.fen);
        ++depth;  // the game's last move stays in the slot before
        EXPECT_EQ(FirstShortcutFault(3), "") << c.name;
        --depth;
    }
    // Pins, discovered checks, en passant on the king's rank, promotions with check.
    for (const char* fen : {"8/8/8/KPp4r/8/8/8/7k w - c6 0 2", "8/4b3/8/2pP4/8/K7/8/7k w - c6 0 2",
                            "4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1",
                            "4k3/1P6/8/8/8/8/8/4K2R w K - 0 1", "r3k3/8/8/3B4/8/8/8/R3K3 w Qq - 0 1"}) {
        SetUpPosition(fen);
        ++depth;
        EXPECT_EQ(FirstShortcutFault(3), "") << fen;
        --depth;
    }
}

TEST(EngineMoveGen, DivideSplitsThePerftCountByRootMove) {
    SetUpPosition("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    uint64_t total = 0;
    const auto split = PerftDivide(2);
    for (const auto& [move, count] : split) total += count;
    EXPECT_EQ(split.size(), 48u);
    EXPECT_EQ(total, 2039u);
}

}  // namespace
