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

std::string squarename(int s) { return {static_cast<char>('a' + (s & 7)), static_cast<char>('1' + (s >> 4))}; }

std::string slots(int color) {
    std::string text;
    for (int i = 0; i <= pawnno[color]; ++i)
        text += " KQRBNP"[piecetab[color][i].piece] + squarename(piecetab[color][i].square) + " ";
    return text;
}

TEST(EngineBoard, PieceTableSlotsFollowTheVisitingOrder) {
    setup(startfen);
    EXPECT_EQ(slots(white), "Ke1 Qd1 Ra1 Rh1 Bc1 Bf1 Nb1 Ng1 Pa2 Ph2 Pb2 Pg2 Pc2 Pf2 Pd2 Pe2 ");
    EXPECT_EQ(slots(black), "Ke8 Qd8 Rh8 Ra8 Bf8 Bc8 Ng8 Nb8 Ph7 Pa7 Pg7 Pb7 Pf7 Pc7 Pe7 Pd7 ");
    EXPECT_EQ(officierno[white], 7);
    EXPECT_EQ(pawnno[white], 15);
    for (int s = 0; s < 120; ++s)
        if (onboard(s) && board[s].piece) {
            EXPECT_EQ(piecetab[board[s].color][board[s].index].square, s);
        }
}

TEST(EngineBoard, APositionWithMoreThanSixteenPiecesASideIsRefused) {
    EXPECT_NE(setupfen("QQQQQQQQ/QQQQQQQQ/8/8/8/8/8/K6k w - - 0 1"), "");
    EXPECT_NE(setupfen("8/8/8/8/8/8/8/K7 w - - 0 1"), "");              // no black king
    EXPECT_NE(setupfen("kR6/8/8/8/8/8/8/K7 w - - 0 1"), "");            // the side not to move in check
    EXPECT_NE(setupfen("k7/8/8/8/8/8/8/K6P w - - 0 1"), "");            // pawn on the first rank
    EXPECT_NE(setupfen("k7/8/8/8/8/8/8/K7 w - e3 0 1"), "");            // no pawn passed e3
    EXPECT_NE(setupfen("k7/8/8/8/8/8/8/K7 w XY - 0 1"), "");
}

// Making and taking back every move of a position, and of the replies, leaves the board and
// the piece table exactly as they were.
TEST(EngineBoard, MakeAndUnmakeRestoreBoardAndSlots) {
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                            "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3"}) {
        setup(fen);
        depth = 0;
        const auto boardbefore = board;
        const auto tablebefore = piecetab;
        initmovgen();
        const std::vector<ChessMove> moves(buffer.begin(), buffer.begin() + bufcount);
        for (const ChessMove& m : moves) {
            slot(0) = m;
            perform(m, 0);
            std::swap(player, opponent);
            depth = 1;
            const auto boardmid = board;
            const auto tablemid = piecetab;
            initmovgen();
            const std::vector<ChessMove> replies(buffer.begin(), buffer.begin() + bufcount);
            for (const ChessMove& r : replies) {
                slot(1) = r;
                perform(r, 0);
                perform(r, 1);
                ASSERT_EQ(0, std::memcmp(&board, &boardmid, sizeof board)) << movetext(m) << " " << movetext(r);
                ASSERT_EQ(0, std::memcmp(&piecetab, &tablemid, sizeof piecetab)) << movetext(m) << " " << movetext(r);
            }
            depth = 0;
            std::swap(player, opponent);
            perform(m, 1);
            ASSERT_EQ(0, std::memcmp(&board, &boardbefore, sizeof board)) << movetext(m);
            ASSERT_EQ(0, std::memcmp(&piecetab, &tablebefore, sizeof piecetab)) << movetext(m);
        }
        depth = -1;
    }
}

// Castling rights as the side to move sees them in the game position.
uint8_t castling(int color) {
    ++depth;
    const uint8_t bits = calccastling(color);
    --depth;
    return bits;
}

TEST(EngineBoard, CastlingRightsComeFromTheBoardTheHistoryAndTheFen) {
    setup("r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1");
    EXPECT_EQ(castling(white), 2);  // short only
    EXPECT_EQ(castling(black), 1);  // long only

    // A king that walked away and back has lost both rights.
    setup("rn2k1nr/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    play("e1f1 b8c6 f1e1 c6b8");
    EXPECT_EQ(castling(white), 0);
    EXPECT_EQ(castling(black), 3);

    // A rook taken on its corner and replaced by the other rook: the right is gone.
    setup("4k3/8/8/8/7R/8/6b1/4K2R b K - 0 1");
    EXPECT_EQ(castling(white), 2);
    play("g2h1 h4h1");
    EXPECT_EQ(castling(white), 0);
}

// The history keeps 103 game moves; a king's walk that has left it must not bring the
// castling rights back.
TEST(EngineBoard, CastlingRightsDoNotReturnWhenOldMovesLeaveTheHistory) {
    setup("1n2k1n1/8/8/8/8/8/8/RN2K2R w KQ - 0 1");
    play("e1f1 b8c6 f1e1");
    EXPECT_EQ(castling(white), 0);
    for (int i = 0; i < 28; ++i) play("g8f6 b1c3 f6g8 c3b1");
    EXPECT_FALSE(ismove(slot(-104)));
    for (int p = -103; p <= -1; ++p) EXPECT_NE(slot(p).to, 0x04) << "the king's move back is still in the history";
    EXPECT_EQ(castling(white), 0);
    EXPECT_EQ(fiftymovecnt(), 103);  // the whole history, no more
}

TEST(EngineBoard, FiftyMoveCountStopsAtPawnMovesCapturesAndCastling) {
    setup("r3k2r/p7/8/8/8/8/P7/R3K2R w KQkq - 0 1");
    play("a1b1 a8b8 b1a1");
    EXPECT_EQ(fiftymovecnt(), 3);
    play("a7a6");
    EXPECT_EQ(fiftymovecnt(), 0);
    play("e1g1 b8b1");
    EXPECT_EQ(fiftymovecnt(), 1);  // castling counts as irreversible
    play("a1b1");
    EXPECT_EQ(fiftymovecnt(), 0);
}

TEST(EngineBoard, RepetitionCountsTheKnightShuffle) {
    setup(startfen);
    play("g1f3 g8f6 f3g1");
    EXPECT_EQ(repetition(0), 1);
    play("f6g8");
    EXPECT_EQ(repetition(0), 2);
    EXPECT_EQ(repetition(1), 2);
    play("g1f3 g8f6 f3g1 f6g8");
    EXPECT_EQ(repetition(0), 3);
    play("b1c3");
    EXPECT_EQ(repetition(1), 1);
}

// The history walk agrees with a plain count of the positions since the last irreversible
// move, along walks of quiet moves that often come back to where they were.
TEST(EngineBoard, RepetitionAgreesWithCountingPositions) {
    auto key = [] {
        std::string k(1, static_cast<char>('0' + player));
        for (int s = 0; s < 120; ++s)
            if (onboard(s)) k += static_cast<char>('a' + board[s].piece + 7 * board[s].color);
        return k;
    };
    uint32_t rnd = 12345;
    for (const char* fen : {"4k3/8/8/8/8/8/8/RN2K3 w - - 0 1", "1n2k3/8/8/8/8/8/8/1N2K3 w - - 0 1",
                            "r3k3/8/8/8/8/8/8/R3K3 w - - 0 1"}) {
        for (int walk = 0; walk < 20; ++walk) {
            setup(fen);
            std::vector<std::string> seen = {key()};
            for (int ply = 0; ply < 40; ++ply) {
                std::vector<ChessMove> quiet;
                for (const ChessMove& m : legalmovelist())
                    if (reversible(m)) quiet.push_back(m);
                if (quiet.empty()) break;
                rnd = rnd * 1103515245 + 12345;
                // Few moves to choose from, so positions come back often.
                const ChessMove m = quiet[(rnd >> 16) % std::min<size_t>(quiet.size(), 3)];
                playgamemove(m);
                seen.push_back(key());
                const int n = static_cast<int>(std::count(seen.begin(), seen.end(), seen.back()));
                ASSERT_EQ(repetition(0), n) << fen << " walk " << walk << " ply " << ply;
                const bool fourago = seen.size() >= 5 && seen[seen.size() - 5] == seen.back();
                ASSERT_EQ(repetition(1), fourago ? 2 : 1) << fen << " walk " << walk << " ply " << ply;
            }
        }
    }
}

}  // namespace
