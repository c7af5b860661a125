// Evaluation: the material figures, the pawn structure, passed pawns, and MoveGain's
// incremental score against a full count with the same tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/evaluate.h"
#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "engine_front.h"

namespace {

// TunePositionalValues at the root of a search, the program to move.
void TuneFor(std::string_view fen) {
    SetUpPosition(fen);
    gameSideToMove = player;
    bestLineValue = 0;
    depth = 0;
    TunePositionalValues();
    depth = -1;
}

TEST(EngineEvaluation, StartPositionFigures) {
    TuneFor(kStartFen);
    EXPECT_EQ(totalMaterial, 19712);
    EXPECT_EQ(materialBalance, 0);
    EXPECT_EQ(materialLevel, 45);
    EXPECT_EQ(matingEndgame, 0);
    EXPECT_EQ(rootValue, 0);  // the tables mirror each other
}

TEST(EngineEvaluation, MatingWhenTheWeakerSideCannotResist) {
    const struct {
        const char* fen;
        int matingEndgame;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 1},   // rook against nothing
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", 1},  // a bishop is 768 >= 448
        {"4k3/8/8/8/8/8/8/3NK3 w - - 0 1", 1},
        {"4kb2/8/8/8/8/8/8/R3K3 w - - 0 1", 1},  // difference 448, weaker 768
        {"4kn2/8/8/8/8/8/8/B3K3 w - - 0 1", 0},  // no difference
        {"r3k3/8/8/8/8/8/8/RR2K3 w - - 0 1", 1}, // weaker 1216 <= 1536
        {"rr2k3/8/8/8/8/8/8/RRB1K3 w - - 0 1", 0},  // weaker 2432
        {"4k3/pppp4/8/8/8/8/8/R3K3 w - - 0 1", 0},  // difference only 192
    };
    for (const auto& c : cases) {
        TuneFor(c.fen);
        EXPECT_EQ(matingEndgame, c.matingEndgame) << c.fen;
    }
}

TEST(EngineEvaluation, PawnStructureCostsDoubledAndIsolatedFiles) {
    const struct {
        const char* fen;
        int value;
    } cases[] = {
        {"4k3/8/8/8/8/4P3/4P3/4K3 w - - 0 1", -68},    // a doubled, isolated pair: 8 + 20 + 40
        {"4k3/8/8/8/8/4P3/3PP3/4K3 w - - 0 1", -8},    // doubled only
        {"4k3/8/8/8/8/8/P3P2P/4K3 w - - 0 1", -60},    // three isolated files
        {"4k3/8/8/8/8/8/PP2PPP1/4K3 w - - 0 1", 0},
    };
    for (const auto& c : cases) {
        TuneFor(c.fen);
        EXPECT_EQ(PawnStructure(-1, white), c.value) << c.fen;
    }
}

TEST(EngineEvaluation, PassedPawnsOfTheProgramCountOnlyInTheEndgame) {
    const char* middlegame = "rnbqkbnr/pp4pp/8/8/3P4/8/PP4PP/RNBQKBNR w KQkq - 0 1";
    const int d5 = 0x43;
    TuneFor(middlegame);  // White is the program
    const int own = positionalValues[white][pawn][d5];
    gameSideToMove = black;
    depth = 0;
    TunePositionalValues();
    depth = -1;
    EXPECT_EQ(positionalValues[white][pawn][d5] - own, kPassedPawnBonus[4]);

    const char* endgame = "4k3/pp4pp/8/8/3P4/8/PP4PP/4K3 w - - 0 1";
    TuneFor(endgame);
    const int ownEndgame = positionalValues[white][pawn][d5];
    gameSideToMove = black;
    depth = 0;
    TunePositionalValues();
    depth = -1;
    EXPECT_EQ(positionalValues[white][pawn][d5], ownEndgame);
}

// The full score of a colour with the tables as they stand: pieces on squares and the pawn
// files counted afresh from the board.
int PawnFileScore(int color) {
    std::array<int, 8> count{};
    for (int s = 0; s < 120; ++s)
        if (IsOnBoard(s) && board[s].piece == pawn && board[s].color == color) ++count[s & 7];
    int doubled = 0, isolated = 0, both = 0;
    for (int f = 0; f < 8; ++f) {
        if (!count[f]) continue;
        const bool iso = (f == 0 || !count[f - 1]) && (f == 7 || !count[f + 1]);
        doubled += count[f] >= 2;
        isolated += iso;
        both += iso && count[f] >= 2;
    }
    return -(8 * doubled + 20 * isolated + 40 * both);
}

bool NoTripledPawns() {
    for (int c = white; c <= black; ++c) {
        std::array<int, 8> count{};
        for (int s = 0; s < 120; ++s)
            if (IsOnBoard(s) && board[s].piece == pawn && board[s].color == c && ++count[s & 7] > 2) return false;
    }
    return true;
}

int BishopPairScore(int color) {
    int bishops = 0;
    for (int s = 0; s < 120; ++s) bishops += IsOnBoard(s) && board[s].piece == bishop && board[s].color == color;
    return evaluationRefined && bishops >= 2 ? kBishopPair : 0;
}

int FullScore(int color) {
    int v = PawnFileScore(color) - PawnFileScore(1 - color) + BishopPairScore(color) - BishopPairScore(1 - color);
    for (int s = 0; s < 120; ++s)
        if (IsOnBoard(s) && board[s].piece)
            v += (board[s].color == color ? 1 : -1) * SquareValue(board[s].piece, board[s].color, s);
    return v;
}

// Castling short is worth 32, long 4, beyond the squares of king and rook.
int CastlingBonusOf(const ChessMove& m) { return m.special && m.piece == king ? (m.to > m.from ? 32 : 4) : 0; }

std::vector<ChessMove> PseudoLegalMoves() {
    GenerateMoves();
    return {moveBuffer.begin(), moveBuffer.begin() + bufferCount};
}

// What MoveGain adds up move by move equals the change of the full score, for every move
// and reply: captures, en passant, promotions with and without capture, castling; with the
// refined evaluation also a bishop pair broken up or made by a promotion.
TEST(EngineEvaluation, MoveGainEqualsTheChangeOfTheFullScore) {
    int checked = 0;
    for (const bool refined : {false, true})
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                            "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
                            "4k3/1P4p1/8/8/8/8/1p4P1/4K3 w - - 0 1", "1n2k3/P7/8/3b4/8/8/8/B3K3 w - - 0 1"}) {
        evaluationRefined = refined;
        TuneFor(fen);
        depth = 0;
        const int before = FullScore(player);
        for (const ChessMove& m : PseudoLegalMoves()) {
            HistorySlot(0) = m;
            const int v = MoveGain(m);
            PerformMove(m, 0);
            if (NoTripledPawns()) {
                ASSERT_EQ(v, FullScore(player) - before + CastlingBonusOf(m)) << fen << " " << MoveText(m);
                ++checked;
            }
            std::swap(player, opponent);
            depth = 1;
            const int mid = FullScore(player);
            for (const ChessMove& r : PseudoLegalMoves()) {
                HistorySlot(1) = r;
                const int w = MoveGain(r);
                PerformMove(r, 0);
                if (NoTripledPawns()) {
                    ASSERT_EQ(w, FullScore(player) - mid + CastlingBonusOf(r))
                        << fen << " " << MoveText(m) << " " << MoveText(r);
                    ++checked;
                }
                PerformMove(r, 1);
            }
            depth = 0;
            std::swap(player, opponent);
            PerformMove(m, 1);
        }
        depth = -1;
    }
    evaluationRefined = false;
    EXPECT_GT(checked, 10000);
}

// The strongest level's refined evaluation: its king behind the pawns in a corner while the
// pieces are on, in the centre in the endgame; a passed pawn worth more the further it is and
// the fewer pieces are left, for either side.
TEST(EngineEvaluation, TheRefinedEvaluationShieldsTheKingAndPushesPassedPawns) {
    evaluationRefined = true;
    TuneFor("r1bq1rk1/5ppp/2n1pn2/2pp4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 9");  // a passed a-pawn
    const auto& kings = positionalValues[white][king];
    EXPECT_GT(kings[0x06], kings[0x04]) << "g1 over e1";
    EXPECT_GT(kings[0x04], kings[0x14]) << "e1 over e2";
    EXPECT_GT(kings[0x14], kings[0x34]) << "e2 over e4";
    const int middlegamePassed = positionalValues[white][pawn][0x50] - positionalValues[white][pawn][0x40];
    TuneFor("4k3/8/8/8/8/8/P7/4K3 w - - 0 1");
    EXPECT_GT(kings[0x34], kings[0x04]) << "in the endgame e4 over e1";
    const auto& pawns = positionalValues[white][pawn];
    EXPECT_GT(pawns[0x60], pawns[0x50]);
    EXPECT_GT(pawns[0x50], pawns[0x40]);
    EXPECT_GT(pawns[0x50] - pawns[0x40], middlegamePassed) << "a passed pawn counts more in the endgame";
    evaluationRefined = false;
    TuneFor("4k3/8/8/8/8/8/P7/4K3 w - - 0 1");
    EXPECT_LT(pawns[0x60] - pawns[0x50], 40) << "the levels below play on the evaluation they were measured with";
}

// The side behind is discouraged from exchanging pieces (not pawns).
TEST(EngineEvaluation, TheSideBehindPaysForExchangingPieces) {
    TuneFor("4k3/8/8/3n4/8/4N3/8/4K3 w - - 0 1");
    depth = 0;
    const ChessMove take{0x43, 0x24, 0, knight, knight};
    const int even = MoveGain(take);
    bestLineValue = -300;  // the program (White, to move) is behind
    EXPECT_EQ(MoveGain(take), even - 32);
    bestLineValue = 300;
    EXPECT_EQ(MoveGain(take), even);
    depth = -1;
}

}  // namespace
