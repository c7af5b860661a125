// The transposition table: what the search learnt about positions it has searched, found
// again by their key (engine/position_key.h) however the position is reached: the best move
// there, and a value with the depth it was searched to and whether it is exact or a bound.
// Its size is set in megabytes (the UCI engine's Hash option); a new game clears it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/board.h"

enum class Bound : uint8_t { None = 0, Upper = 1, Lower = 2, Exact = 3 };

struct TableEntry {
    uint32_t check = 0;  // the key's low half: which position of the bucket's many it is
    ChessMove move{};    // the best move found, or kNoMove
    int16_t value = 0;   // mate values as distances from this position
    int8_t depth = 0;    // remaining plies of the search that stored it
    uint8_t boundAndAge = 0;  // Bound in bits 0..1, the search generation above
    Bound bound() const { return static_cast<Bound>(boundAndAge & 3); }
};
static_assert(sizeof(TableEntry) == 16);

constexpr size_t kDefaultTableMegabytes = 16;
constexpr size_t kMaxTableMegabytes = 4096;

// Sets the size (1 .. kMaxTableMegabytes, rounded down to a power of two) and clears it.
void SetTableSize(size_t megabytes);
size_t TableMegabytes();
// Forgets every entry.
void ClearTable();
// The next search: entries stored before it are the first to make room.
void StartTableGeneration();
// The entry of the key, or nullptr.
const TableEntry* ProbeTable(uint64_t key);
// True for an entry stored during this search; older entries are the first to make room.
bool FromThisSearch(const TableEntry& entry);
// Keeps what a search found for the position; a deeper entry of the same search is not
// replaced by a shallower one without a move.
void StoreInTable(uint64_t key, int depth, int16_t value, Bound bound, const ChessMove& move);
// How full the table is with this search's entries, per mille (of a sample).
int TableFullness();
