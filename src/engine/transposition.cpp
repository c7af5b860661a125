/*
 * Keeps search results in an array of four-entry buckets, picked by the upper half of a position
 * key and told apart inside by the lower half. The array is created by the first probe or store,
 * or when the size is set. A generation number is packed beside the bound of each stored entry,
 * and replacement and the fullness estimate use it to tell this search's entries from older ones.
 */
#include "engine/transposition.h"

#include <vector>

namespace {

constexpr int kBucketEntries = 4;  // one 64-byte cache line
struct Bucket {
    TableEntry entries[kBucketEntries];
};

std::vector<Bucket> buckets;
size_t megabytes = kDefaultTableMegabytes;
uint8_t generation = 0;  // bits 2..7 of boundAndAge

void Allocate() {
    // A bucket is 64 bytes, so a megabyte holds 16,384. The count is a power of two because
    // megabytes is one, and the mask in BucketOf relies on that.
    const size_t count = megabytes * 1024 * 1024 / sizeof(Bucket);
    buckets.assign(count, Bucket{});
}

Bucket& BucketOf(uint64_t key) {
    if (buckets.empty()) Allocate();
    return buckets[(key >> 32) & (buckets.size() - 1)];
}

uint8_t AgeOf(const TableEntry& e) { return e.boundAndAge & 0xFC; }

}  // namespace

void SetTableSize(size_t mb) {
    mb = mb < 1 ? 1 : mb > kMaxTableMegabytes ? kMaxTableMegabytes : mb;
    size_t power = 1;
    while (power * 2 <= mb) power *= 2;
    megabytes = power;
    buckets.clear();
    Allocate();
}

size_t TableMegabytes() { return megabytes; }

void ClearTable() {
    if (buckets.empty()) return;  // allocated clean on first use
    for (Bucket& b : buckets) b = Bucket{};
    generation = 0;
}

// Steps by 4 to keep the two bound bits zero; after 252 it wraps to 0.
void StartTableGeneration() { generation = static_cast<uint8_t>(generation + 4); }

// The result points into the table, so a later store may overwrite it and a resize invalidates it.
const TableEntry* ProbeTable(uint64_t key) {
    Bucket& b = BucketOf(key);
    const uint32_t check = static_cast<uint32_t>(key);
    for (const TableEntry& e : b.entries)
        if (e.check == check && e.bound() != Bound::None) return &e;
    return nullptr;
}

bool FromThisSearch(const TableEntry& e) { return AgeOf(e) == generation; }

void StoreInTable(uint64_t key, int depth, int16_t value, Bound bound, const ChessMove& move) {
    Bucket& b = BucketOf(key);
    const uint32_t check = static_cast<uint32_t>(key);
    // The position's own entry, else the one worth least: empty, from an older search, shallow.
    TableEntry* slot = &b.entries[0];
    int worst = 1 << 30;
    for (TableEntry& e : b.entries) {
        if (e.check == check && e.bound() != Bound::None) {
            slot = &e;
            break;
        }
        // An old entry of depth 10 scores -246 and gives way before a current one of depth -1,
        // which scores -1; an empty one goes before both.
        const int worth = e.bound() == Bound::None ? -1000 : e.depth - (AgeOf(e) != generation ? 256 : 0);
        if (worth < worst) {
            worst = worth;
            slot = &e;
        }
    }
    if (slot->check == check && slot->bound() != Bound::None && AgeOf(*slot) == generation && bound != Bound::Exact &&
        depth < slot->depth - 2)
        return;  // a much deeper result of this search stays
    // A result without a move must not wipe out the move already known for the same position.
    const ChessMove keep = slot->check == check ? slot->move : kNoMove;
    slot->check = check;
    slot->move = IsMove(move) ? move : keep;
    slot->value = value;
    slot->depth = static_cast<int8_t>(depth < -1 ? -1 : depth > 127 ? 127 : depth);
    slot->boundAndAge = static_cast<uint8_t>(static_cast<uint8_t>(bound) | generation);
}

int TableFullness() {
    if (buckets.empty()) return 0;
    const size_t sample = buckets.size() < 250 ? buckets.size() : 250;
    int used = 0;
    for (size_t i = 0; i < sample; ++i)
        for (const TableEntry& e : buckets[i].entries)
            if (e.bound() != Bound::None && AgeOf(e) == generation) ++used;
    return static_cast<int>(used * 1000 / (sample * kBucketEntries));
}
