// The engine's picture of the game: the 0x88 board, the per-colour piece table, the move
// record, the history of moves (game and search line), making and unmaking a move, attack
// tests, castling rights, the fifty-move count and repetitions.
#pragma once
#include <array>
#include <cstdint>

#include "engine/tables.h"

// The unit of every move list, line and history; 8 bytes.
struct ChessMove {
    int8_t to = kOffBoardSquare;
    int8_t from = kOffBoardSquare;
    int16_t special = 0;   // 1 for castling, en passant and promotion
    int16_t piece = 0;     // the mover's type; for a promotion the type promoted to; 0: no move
    int16_t captured = 0;  // the type standing on `to` before the move
};
static_assert(sizeof(ChessMove) == 8);

inline constexpr ChessMove kNoMove{};
// 1 when the two records agree in every field.
inline int16_t MovesEqual(const ChessMove& a, const ChessMove& b) {
    return a.to == b.to && a.from == b.from && a.special == b.special && a.piece == b.piece &&
           a.captured == b.captured;
}
inline bool IsMove(const ChessMove& m) { return m.piece != 0; }

struct BoardEntry {
    int16_t piece;  // 0 when empty
    int16_t color;
    uint8_t index;  // the piece's slot in pieceTable[color]; an emptied square keeps the old one
};

struct PieceEntry {
    int8_t square;
    int16_t piece;  // 0 when the slot is free
};

// Slots per colour; a position never holds more pieces of one colour.
constexpr int kPieceSlots = 16;

extern std::array<BoardEntry, 120> board;
extern std::array<std::array<PieceEntry, kPieceSlots>, 2> pieceTable;
extern std::array<int8_t, 2> lastNonPawnSlot;  // highest slot holding a non-pawn, -1 for none
extern std::array<int8_t, 2> lastUsedSlot;     // highest slot in use, -1 for none
extern int16_t player, opponent;
extern int8_t depth;

// The history: slot p (p = -104..63) is moveHistory[104 + p]. Between game moves depth is -1 and
// slot -1 holds the last game move; during a search the move of ply d is in slot d (a null
// move, kNoMove, where the search let the other side move twice).
constexpr int kHistorySlots = 104;
constexpr int kMaxPly = 63;
extern std::array<ChessMove, kHistorySlots + kMaxPly + 1> moveHistory;
inline ChessMove& HistorySlot(int p) { return moveHistory[kHistorySlots + p]; }
// A slot for readers that may ask beyond the history (the move list): kNoMove there.
inline const ChessMove& HistorySlotOrNoMove(int p) {
    return p >= -kHistorySlots && p <= kMaxPly ? HistorySlot(p) : kNoMove;
}

// Squares on which a move landed that has since left the history. Castling rights are read
// from the history; a king or rook that left its corner long ago must not regain them when
// that move is dropped, so the history hands the move's square over to this table.
extern std::array<uint8_t, 120> landedEarlier;
// Called for each game move that falls out of the history.
void ForgetMove(const ChessMove& m);

// Empties every square (index bytes untouched).
void ClearEngineBoard();
// Clears the whole history, with the squares of forgotten moves.
void ClearHistory();
// Rebuilds pieceTable, lastNonPawnSlot, lastUsedSlot and the index bytes from the board: per
// colour the king in slot 0, then queens, rooks, bishops, knights, pawns. Pieces beyond the 16
// slots of a colour are taken off the board; the result is the number taken off (0 for any real
// game).
int BuildPieceTable();
// The square a slot's piece stands on, for the king of a colour.
inline int KingSquare(int color) { return pieceTable[color][0].square; }

// The rook's squares of a castling whose king lands on kingTo.
void CastlingRookSquares(int kingTo, int& rookTo, int& rookFrom);
// Makes the move (takeBack 0) or takes it back (1). Never swaps player and opponent; when
// taking back, they must be as they were when the move was made.
void PerformMove(const ChessMove& move, int16_t takeBack);
// Gives the piece on the square a new type.
void ChangePieceType(int16_t piece, int square);

// 1 when that piece of that colour on origin attacks target.
int16_t PieceAttacksSquare(int piece, int color, int origin, int target);
// 1 when any piece of the colour attacks the square.
int16_t AttacksSquare(int color, int square);
// Bit 0: long castling still allowed for the colour; bit 1: short.
uint8_t CastlingRights(int color);
// A move that can be repeated: not a pawn move, no capture, nothing special.
bool IsReversible(const ChessMove& m);
// Consecutive reversible moves ending at slot depth.
uint8_t FiftyMoveCount();
// How many times the position after slot depth has occurred (with recentOnly 1 the search looks
// back four plies only).
uint8_t RepetitionCount(int16_t recentOnly);
