// The engine's fixed tables: directions on the 0x88 board, castling squares, piece bits and
// the attack table that tells, for any two squares, which piece types can reach one from the
// other on an empty board.
#pragma once
#include <array>
#include <cstdint>

// A square is 16 x rank + file; it is on the board exactly when (square AND 0x88) is 0.
constexpr bool IsOnBoard(int square) { return (square & 0x88) == 0; }
// The value that stands for no square.
constexpr int8_t kOffBoardSquare = 8;

// Piece types and colours.
enum : int16_t { empty = 0, king = 1, queen = 2, rook = 3, bishop = 4, knight = 5, pawn = 6 };
enum : int16_t { white = 0, black = 1 };

// Entries 0..3 straight, 4..7 diagonal.
constexpr std::array<int16_t, 8> kDirections = {1, -1, 16, -16, 17, -17, 15, -15};
constexpr std::array<int16_t, 8> kKnightSteps = {14, -14, 18, -18, 31, -31, 33, -33};
constexpr std::array<int16_t, 2> kPawnStep = {16, -16};

// The king's to and from square of each castling, per colour; index 0 long, 1 short.
struct CastlingKingMove {
    int8_t to, from;
};
constexpr std::array<std::array<CastlingKingMove, 2>, 2> kCastlingKingMoves = {
    {{{{2, 4}, {6, 4}}}, {{{114, 116}, {118, 116}}}}};

// One bit per piece type.
constexpr std::array<uint8_t, 7> kPieceBits = {0, 1, 2, 4, 8, 16, 32};

// The first square of White's and Black's seventh rank.
constexpr std::array<int8_t, 2> kSeventhRankStart = {0x60, 0x10};

struct AttackEntry {
    uint8_t reachingTypes;  // kPieceBits bits of the types that reach the target (pawns excluded)
    int16_t direction;      // the step from origin towards target
};

// Indexed by (target - origin) + 119.
constexpr std::array<AttackEntry, 239> BuildAttackTable() {
    std::array<AttackEntry, 239> t{};
    for (int i = 0; i < 8; ++i) {
        for (int k = 1; k <= 7; ++k) {
            AttackEntry& e = t[kDirections[i] * k + 119];
            e.reachingTypes = kPieceBits[queen] | (i < 4 ? kPieceBits[rook] : kPieceBits[bishop]);
            e.direction = kDirections[i];
        }
        t[kDirections[i] + 119].reachingTypes |= kPieceBits[king];
        t[kKnightSteps[i] + 119] = {kPieceBits[knight], kKnightSteps[i]};
    }
    return t;
}
inline constexpr std::array<AttackEntry, 239> kAttackTable = BuildAttackTable();

inline const AttackEntry& AttackEntryFor(int origin, int target) { return kAttackTable[target - origin + 119]; }

// The attack table is built when the program is compiled; the call remains for the start-up
// sequence of a game, which names it.
inline void InitAttackTable() {}
