// The engine's board: piece slots, making and taking back, castling rights, the fifty-move
// count and repetitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/game_state.h"
#include "engine_front.h"

namespace {

std::string SquareName(int s) { return {static_cast<char>('a' + (s & 7)), static_cast<char>('1' + (s >> 4))}; }

std::string SlotsText(int color) {
    std::string text;
    for (int i = 0; i <= lastUsedSlot[color]; ++i)
        text += " KQRBNP"[pieceTable[color][i].piece] + SquareName(pieceTable[color][i].square) + " ";
    return text;
}

TEST(EngineBoard, PieceTableSlotsFollowTheVisitingOrder) {
    SetUpPosition(kStartFen);
    EXPECT_EQ(SlotsText(white), "Ke1 Qd1 Ra1 Rh1 Bc1 Bf1 Nb1 Ng1 Pa2 Ph2 Pb2 Pg2 Pc2 Pf2 Pd2 Pe2 ");
    EXPECT_EQ(SlotsText(black), "Ke8 Qd8 Rh8 Ra8 Bf8 Bc8 Ng8 Nb8 Ph7 Pa7 Pg7 Pb7 Pf7 Pc7 Pe7 Pd7 ");
    EXPECT_EQ(lastNonPawnSlot[white], 7);
    EXPECT_EQ(lastUsedSlot[white], 15);
    for (int s = 0; s < 120; ++s)
        if (IsOnBoard(s) && board[s].piece) {
            EXPECT_EQ(pieceTable[board[s].color][board[s].index].square, s);
        }
}

TEST(EngineBoard, APositionWithMoreThanSixteenPiecesASideIsRefused) {
    EXPECT_NE(SetUpFen("QQQQQQQQ/QQQQQQQQ/8/8/8/8/8/K6k w - - 0 1"), "");
    EXPECT_NE(SetUpFen("8/8/8/8/8/8/8/K7 w - - 0 1"), "");              // no black king
    EXPECT_NE(SetUpFen("kR6/8/8/8/8/8/8/K7 w - - 0 1"), "");            // the side not to move in check
    EXPECT_NE(SetUpFen("k7/8/8/8/8/8/8/K6P w - - 0 1"), "");            // pawn on the first rank
    EXPECT_NE(SetUpFen("k7/8/8/8/8/8/8/K7 w - e3 0 1"), "");            // no pawn passed e3
    EXPECT_NE(SetUpFen("k7/8/8/8/8/8/8/K7 w XY - 0 1"), "");
}

// Making and taking back every move of a position, and of the replies, leaves the board and
// the piece table exactly as they were.
TEST(EngineBoard, MakeAndUnmakeRestoreBoardAndSlots) {
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                            "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3"}) {
        SetUpPosition(fen);
        depth = 0;
        const auto boardBefore = board;
        const auto tableBefore = pieceTable;
        GenerateMoves();
        const std::vector<ChessMove> moves(moveBuffer.begin(), moveBuffer.begin() + bufferCount);
        for (const ChessMove& m : moves) {
            HistorySlot(0) = m;
            PerformMove(m, 0);
            std::swap(player, opponent);
            depth = 1;
            const auto boardMid = board;
            const auto tableMid = pieceTable;
            GenerateMoves();
            const std::vector<ChessMove> replies(moveBuffer.begin(), moveBuffer.begin() + bufferCount);
            for (const ChessMove& r : replies) {
                HistorySlot(1) = r;
                PerformMove(r, 0);
                PerformMove(r, 1);
                ASSERT_EQ(0, std::memcmp(&board, &boardMid, sizeof board)) << MoveText(m) << " " << MoveText(r);
                ASSERT_EQ(0, std::memcmp(&pieceTable, &tableMid, sizeof pieceTable))
                    << MoveText(m) << " " << MoveText(r);
            }
            depth = 0;
            std::swap(player, opponent);
            PerformMove(m, 1);
            ASSERT_EQ(0, std::memcmp(&board, &boardBefore, sizeof board)) << MoveText(m);
            ASSERT_EQ(0, std::memcmp(&pieceTable, &tableBefore, sizeof pieceTable)) << MoveText(m);
        }
        depth = -1;
    }
}

// Castling rights as the side to move sees them in the game position.
uint8_t CastlingOf(int color) {
    ++depth;
    const uint8_t bits = CastlingRights(color);
    --depth;
    return bits;
}

TEST(EngineBoard, CastlingRightsComeFromTheBoardTheHistoryAndTheFen) {
    SetUpPosition("r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1");
    EXPECT_EQ(CastlingOf(white), 2);  // short only
    EXPECT_EQ(CastlingOf(black), 1);  // long only

    // A king that walked away and back has lost both rights.
    SetUpPosition("rn2k1nr/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    PlayMoves("e1f1 b8c6 f1e1 c6b8");
    EXPECT_EQ(CastlingOf(white), 0);
    EXPECT_EQ(CastlingOf(black), 3);

    // A rook taken on its corner and replaced by the other rook: the right is gone.
    SetUpPosition("4k3/8/8/8/7R/8/6b1/4K2R b K - 0 1");
    EXPECT_EQ(CastlingOf(white), 2);
    PlayMoves("g2h1 h4h1");
    EXPECT_EQ(CastlingOf(white), 0);
}

// The history keeps 103 game moves; a king's walk that has left it must not bring the
// castling rights back.
TEST(EngineBoard, CastlingRightsDoNotReturnWhenOldMovesLeaveTheHistory) {
    SetUpPosition("1n2k1n1/8/8/8/8/8/8/RN2K2R w KQ - 0 1");
    PlayMoves("e1f1 b8c6 f1e1");
    EXPECT_EQ(CastlingOf(white), 0);
    for (int i = 0; i < 28; ++i) PlayMoves("g8f6 b1c3 f6g8 c3b1");
    EXPECT_FALSE(IsMove(HistorySlot(-104)));
    for (int p = -103; p <= -1; ++p)
        EXPECT_NE(HistorySlot(p).to, 0x04) << "the king's move back is still in the history";
    EXPECT_EQ(CastlingOf(white), 0);
    EXPECT_EQ(FiftyMoveCount(), 103);  // the whole history, no more
}

TEST(EngineBoard, FiftyMoveCountStopsAtPawnMovesCapturesAndCastling) {
    SetUpPosition("r3k2r/p7/8/8/8/8/P7/R3K2R w KQkq - 0 1");
    PlayMoves("a1b1 a8b8 b1a1");
    EXPECT_EQ(FiftyMoveCount(), 3);
    PlayMoves("a7a6");
    EXPECT_EQ(FiftyMoveCount(), 0);
    PlayMoves("e1g1 b8b1");
    EXPECT_EQ(FiftyMoveCount(), 1);  // castling counts as irreversible
    PlayMoves("a1b1");
    EXPECT_EQ(FiftyMoveCount(), 0);
}

TEST(EngineBoard, RepetitionCountsTheKnightShuffle) {
    SetUpPosition(kStartFen);
    PlayMoves("g1f3 g8f6 f3g1");
    EXPECT_EQ(RepetitionCount(0), 1);
    PlayMoves("f6g8");
    EXPECT_EQ(RepetitionCount(0), 2);
    EXPECT_EQ(RepetitionCount(1), 2);
    PlayMoves("g1f3 g8f6 f3g1 f6g8");
    EXPECT_EQ(RepetitionCount(0), 3);
    PlayMoves("b1c3");
    EXPECT_EQ(RepetitionCount(1), 1);
}

// The history walk agrees with a plain count of the positions since the last irreversible
// move, along walks of quiet moves that often come back to where they were.
TEST(EngineBoard, RepetitionAgreesWithCountingPositions) {
    auto key = [] {
        std::string k(1, static_cast<char>('0' + player));
        for (int s = 0; s < 120; ++s)
            if (IsOnBoard(s)) k += static_cast<char>('a' + board[s].piece + 7 * board[s].color);
        return k;
    };
    uint32_t rnd = 12345;
    for (const char* fen : {"4k3/8/8/8/8/8/8/RN2K3 w - - 0 1", "1n2k3/8/8/8/8/8/8/1N2K3 w - - 0 1",
                            "r3k3/8/8/8/8/8/8/R3K3 w - - 0 1"}) {
        for (int walk = 0; walk < 20; ++walk) {
            SetUpPosition(fen);
            std::vector<std::string> seen = {key()};
            for (int ply = 0; ply < 40; ++ply) {
                std::vector<ChessMove> quiet;
                for (const ChessMove& m : LegalMoves())
                    if (IsReversible(m)) quiet.push_back(m);
                if (quiet.empty()) break;
                rnd = rnd * 1103515245 + 12345;
                // Few moves to choose from, so positions come back often.
                const ChessMove m = quiet[(rnd >> 16) % std::min<size_t>(quiet.size(), 3)];
                PlayGameMove(m);
                seen.push_back(key());
                const int n = static_cast<int>(std::count(seen.begin(), seen.end(), seen.back()));
                ASSERT_EQ(RepetitionCount(0), n) << fen << " walk " << walk << " ply " << ply;
                const bool fourPliesAgo = seen.size() >= 5 && seen[seen.size() - 5] == seen.back();
                ASSERT_EQ(RepetitionCount(1), fourPliesAgo ? 2 : 1) << fen << " walk " << walk << " ply " << ply;
            }
        }
    }
}

}  // namespace
