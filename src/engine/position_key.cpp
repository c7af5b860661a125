/*
 * Builds tables of fixed mixed numbers at compile time and combines them into position keys by
 * exclusive or, where adding a term twice removes it. PositionKey reads the whole board;
 * KeyChangeOfMove gives just the difference a move makes, read from the board before the move.
 * Both use the same look-ups, so a term changed in one must change in the other, or carried and
 * counted keys disagree.
 */
#include "engine/position_key.h"

#include <cstdlib>

namespace {

// splitmix64: a fixed stream of well-mixed numbers, the same in every build.
constexpr uint64_t Mix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct KeyTables {
    std::array<std::array<std::array<uint64_t, 128>, 7>, 2> pieces{};  // [colour][type][square]
    std::array<uint64_t, 16> castling{};
    std::array<uint64_t, 8> enPassant{};
    uint64_t blackToMove = 0;
};

constexpr KeyTables BuildKeyTables() {
    KeyTables t;
    uint64_t state = 0x5061776E5363686Full;  // any fixed seed
    for (auto& side : t.pieces)
        for (int type = king; type <= pawn; ++type)
            for (auto& k : side[type]) k = Mix(state);
    // A set of rights is the sum of its single rights, so that losing one is one change.
    std::array<uint64_t, 4> single{};
    for (auto& k : single) k = Mix(state);
    // Entry 0 stays zero, and entry 3 is single[0] ^ single[1].
    for (int bits = 0; bits < 16; ++bits)
        for (int b = 0; b < 4; ++b)
            if (bits & (1 << b)) t.castling[bits] ^= single[b];
    for (auto& k : t.enPassant) k = Mix(state);
    t.blackToMove = Mix(state);
    return t;
}
constexpr KeyTables kKeys = BuildKeyTables();

constexpr std::array<CastlingBits, 128> BuildCastlingKeep() {
    std::array<CastlingBits, 128> keep{};
    keep.fill(15);
    keep[0x04] = 15 & ~3;  // White's king
    keep[0x00] = 15 & ~1;
    keep[0x07] = 15 & ~2;
    keep[0x74] = 15 & ~12;  // Black's king
    keep[0x70] = 15 & ~4;
    keep[0x77] = 15 & ~8;
    return keep;
}
constexpr std::array<CastlingBits, 128> kCastlingKeep = BuildCastlingKeep();

}  // namespace

// The mask keeps only the square within the table; colour and piece must be valid indices.
uint64_t PieceKey(int color, int piece, int square) { return kKeys.pieces[color][piece][square & 127]; }
uint64_t CastlingKey(CastlingBits bits) { return kKeys.castling[bits & 15]; }
uint64_t EnPassantKey(int file) { return kKeys.enPassant[file & 7]; }
uint64_t BlackToMoveKey() { return kKeys.blackToMove; }

CastlingBits CastlingKeptBy(int square) { return kCastlingKeep[square & 127]; }

CastlingBits CurrentCastlingBits() {
    return static_cast<CastlingBits>(CastlingRights(white) | (CastlingRights(black) << 2));
}

int EnPassantFile() {
    const ChessMove& last = HistorySlot(depth - 1);
    // Squares are rank * 16 + file, so a double step such as 0x14 to 0x34 differs by 32.
    if (last.piece != pawn || last.special || std::abs(last.to - last.from) != 32) return -1;
    // IsOnBoard drops the neighbour beyond the edge: beside 0x37, 0x38 is no square.
    for (int side : {last.to - 1, last.to + 1})
        if (IsOnBoard(side) && board[side].piece == pawn && board[side].color == player) return last.to & 7;
    return -1;
}

uint64_t PositionKey() {
    uint64_t key = 0;
    for (int s = 0; s < 120; ++s)
        if (IsOnBoard(s) && board[s].piece) key ^= PieceKey(board[s].color, board[s].piece, s);
    if (player == black) key ^= BlackToMoveKey();
    key ^= CastlingKey(CurrentCastlingBits());
    const int file = EnPassantFile();
    if (file >= 0) key ^= EnPassantKey(file);
    return key;
}

uint64_t KeyChangeOfMove(const ChessMove& m, CastlingBits& rights) {
    const int mover = board[m.from].piece;
    // On a promotion m.piece is the new piece, so the pawn's number leaves and the new piece's
    // enters.
    uint64_t change = PieceKey(player, mover, m.from) ^ PieceKey(player, m.piece, m.to) ^ BlackToMoveKey();
    if (m.captured) change ^= PieceKey(opponent, m.captured, m.to);
    // The pawn taken en passant stands on the mover's rank and the target's file: 0x44 to 0x53
    // removes the one on 0x43.
    if (m.special && m.piece == pawn) change ^= PieceKey(opponent, pawn, (m.from & 0x70) + (m.to & 7));
    if (m.special && m.piece == king) {
        int rookTo, rookFrom;
        CastlingRookSquares(m.to, rookTo, rookFrom);
        change ^= PieceKey(player, rook, rookFrom) ^ PieceKey(player, rook, rookTo);
    }
    // Both squares count: a rook going from 0x07 to capture on 0x77 turns 15 into 15 & 13 & 7 = 5.
    const CastlingBits after = static_cast<CastlingBits>(rights & CastlingKeptBy(m.from) & CastlingKeptBy(m.to));
    change ^= CastlingKey(rights) ^ CastlingKey(after);
    rights = after;
    return change;
}
