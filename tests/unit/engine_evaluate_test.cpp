// Evaluation: the material figures, the pawn structure, passed pawns, and statevalu's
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

// calcpvtable at the root of a search, the program to move.
void tune(std::string_view fen) {
    setup(fen);
    programcolor = player;
    mainevalu = 0;
    depth = 0;
    calcpvtable();
    depth = -1;
}

TEST(EngineEvalu, StartPositionFigures) {
    tune(startfen);
    EXPECT_EQ(totalmaterial, 19712);
    EXPECT_EQ(material, 0);
    EXPECT_EQ(materiallevel, 45);
    EXPECT_EQ(mating, 0);
    EXPECT_EQ(rootvalue, 0);  // the tables mirror each other
}

TEST(EngineEvalu, MatingWhenTheWeakerSideCannotResist) {
    const struct {
        const char* fen;
        int mating;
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
        tune(c.fen);
        EXPECT_EQ(mating, c.mating) << c.fen;
    }
}

TEST(EngineEvalu, PawnStructureCostsDoubledAndIsolatedFiles) {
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
        tune(c.fen);
        EXPECT_EQ(pawnstructure(-1, white), c.value) << c.fen;
    }
}

TEST(EngineEvalu, PassedPawnsOfTheProgramCountOnlyInTheEndgame) {
    const char* middlegame = "rnbqkbnr/pp4pp/8/8/3P4/8/PP4PP/RNBQKBNR w KQkq - 0 1";
    const int d5 = 0x43;
    tune(middlegame);  // White is the program
    const int own = pvtable[white][pawn][d5];
    programcolor = black;
    depth = 0;
    calcpvtable();
    depth = -1;
    EXPECT_EQ(pvtable[white][pawn][d5] - own, passpawnrank[4]);

    const char* endgame = "4k3/pp4pp/8/8/3P4/8/PP4PP/4K3 w - - 0 1";
    tune(endgame);
    const int ownend = pvtable[white][pawn][d5];
    programcolor = black;
    depth = 0;
    calcpvtable();
    depth = -1;
    EXPECT_EQ(pvtable[white][pawn][d5], ownend);
}

// The full score of a colour with the tables as they stand: pieces on squares and the pawn
// files counted afresh from the board.
int pawnfiles(int color) {
    std::array<int, 8> count{};
    for (int s = 0; s < 120; ++s)
        if (onboard(s) && board[s].piece == pawn && board[s].color == color) ++count[s & 7];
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

bool notripled() {
    for (int c = white; c <= black; ++c) {
        std::array<int, 8> count{};
        for (int s = 0; s < 120; ++s)
            if (onboard(s) && board[s].piece == pawn && board[s].color == c && ++count[s & 7] > 2) return false;
    }
    return true;
}

int fullscore(int color) {
    int v = pawnfiles(color) - pawnfiles(1 - color);
    for (int s = 0; s < 120; ++s)
        if (onboard(s) && board[s].piece) v += (board[s].color == color ? 1 : -1) * squarevalue(board[s].piece, board[s].color, s);
    return v;
}

// Castling short is worth 32, long 4, beyond the squares of king and rook.
int bonus(const ChessMove& m) { return m.special && m.piece == king ? (m.to > m.from ? 32 : 4) : 0; }

std::vector<ChessMove> pseudolegal() {
    initmovgen();
    return {buffer.begin(), buffer.begin() + bufcount};
}

// What statevalu adds up move by move equals the change of the full score, for every move
// and reply: captures, en passant, promotions with and without capture, castling.
TEST(EngineEvalu, StatevaluEqualsTheChangeOfTheFullScore) {
    int checked = 0;
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                            "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
                            "4k3/1P4p1/8/8/8/8/1p4P1/4K3 w - - 0 1"}) {
        tune(fen);
        depth = 0;
        const int before = fullscore(player);
        for (const ChessMove& m : pseudolegal()) {
            slot(0) = m;
            const int v = statevalu(m);
            perform(m, 0);
            if (notripled()) {
                ASSERT_EQ(v, fullscore(player) - before + bonus(m)) << fen << " " << movetext(m);
                ++checked;
            }
            std::swap(player, opponent);
            depth = 1;
            const int mid = fullscore(player);
            for (const ChessMove& r : pseudolegal()) {
                slot(1) = r;
                const int w = statevalu(r);
                perform(r, 0);
                if (notripled()) {
                    ASSERT_EQ(w, fullscore(player) - mid + bonus(r)) << fen << " " << movetext(m) << " " << movetext(r);
                    ++checked;
                }
                perform(r, 1);
            }
            depth = 0;
            std::swap(player, opponent);
            perform(m, 1);
        }
        depth = -1;
    }
    EXPECT_GT(checked, 5000);
}

// The side behind is discouraged from exchanging pieces (not pawns).
TEST(EngineEvalu, TheSideBehindPaysForExchangingPieces) {
    tune("4k3/8/8/3n4/8/4N3/8/4K3 w - - 0 1");
    depth = 0;
    const ChessMove take{0x43, 0x24, 0, knight, knight};
    const int even = statevalu(take);
    mainevalu = -300;  // the program (White, to move) is behind
    EXPECT_EQ(statevalu(take), even - 32);
    mainevalu = 300;
    EXPECT_EQ(statevalu(take), even);
    depth = -1;
}

}  // namespace
