#include "engine/opening_book.h"

#include <cstdio>

#include "engine/movegen.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "platform/safe_file.h"

std::vector<uint8_t> libraryBytes(1, 0);
int16_t libraryNode = 0;
int16_t libraryPlyLimit = 0;
int16_t libraryFound = 0;
std::string libraryPath = "OPENING.LIB";

namespace {

int8_t libraryStartDepth = -1;  // the game's depth when FindLibraryNode began

int size() { return static_cast<int>(libraryBytes.size()); }

// Skips the node at libraryNode with its whole subtree (or runs to the end of a damaged table).
void SkipAlternative() {
    int balance = 0;
    do {
        const uint8_t b = libraryBytes[libraryNode];
        if (b & kLibraryRepliesBit) ++balance;
        if (b & kLibraryLastBit) --balance;
        ++libraryNode;
    } while (balance > 0 && libraryNode < size());
    if (balance != 0) libraryNode = static_cast<int16_t>(size());
}

// The ordinal of the move among those GenerateMoves generates, or -1.
int MoveOrdinal(const ChessMove& m) {
    GenerateMoves();
    for (int i = 0; i < bufferCount; ++i)
        if (MovesEqual(moveBuffer[i], m)) return i;
    return -1;
}

// Follows the game's move in slot depth from the node at libraryNode to its first reply.
void FollowGameIntoLibrary() {
    ++libraryNode;
    if (depth > libraryStartDepth) {
        libraryFound = 1;
        return;
    }
    const int k = MoveOrdinal(HistorySlot(depth));
    if (k < 0 || k > kLibraryOrdinalMask) return;
    while (libraryNode < size() && (libraryBytes[libraryNode] & kLibraryOrdinalMask) != k &&
           !(libraryBytes[libraryNode] & kLibraryLastBit))
        SkipAlternative();
    if (libraryNode >= size() ||
        (libraryBytes[libraryNode] & (kLibraryOrdinalMask | kLibraryRepliesBit)) != k + kLibraryRepliesBit)
        return;
    ChessMove& m = HistorySlot(depth);
    MakeMove(m);
    FollowGameIntoLibrary();
    TakeBackMove(m);
}

}  // namespace

void SetLibraryBytes(const std::vector<uint8_t>& bytes) {
    libraryBytes = bytes.size() >= 2 ? bytes : std::vector<uint8_t>(1, 0);
    if (libraryBytes.size() > kMaxLibraryBytes) libraryBytes.resize(kMaxLibraryBytes);
    libraryBytes[0] = libraryBytes.size() >= 2 ? 0xFF : 0;
}

bool LibraryStructureHolds(const std::vector<uint8_t>& file) {
    // Each byte with the replies bit opens a list, each with the last bit closes one; the root
    // list is open before the first byte and must close exactly at the last.
    int open = 1;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] & kLibraryRepliesBit) ++open;
        if (file[i] & kLibraryLastBit) --open;
        if (open == 0) return i + 1 == file.size();
    }
    return false;
}

void ReadOpeningLibrary() {
    static std::string toldPath;  // a damaged library is said once, not at every game
    std::vector<uint8_t> bytes;
    // Anything but a regular file (a FIFO, a directory) means no library, and so does one
    // larger than a library can be or whose tree does not hold together.
    const FileRead read = ReadRegularFile(libraryPath, kMaxLibraryBytes, bytes);
    const bool damaged = read == FileRead::TooLarge || (read == FileRead::Ok && !LibraryStructureHolds(bytes));
    if (damaged && toldPath != libraryPath)
        std::fprintf(stderr, "the opening library %s is damaged: the engine plays without it\n", libraryPath.c_str());
    if (damaged) toldPath = libraryPath;
    if (damaged || read != FileRead::Ok) bytes.clear();
    SetLibraryBytes(bytes);
}

bool HasLibrary() { return libraryBytes[0] == 0xFF; }

void FindLibraryNode() {
    libraryNode = 0;
    if (pliesPlayed >= libraryPlyLimit || !HasLibrary()) return;
    libraryStartDepth = depth;
    while (depth > -kHistorySlots && IsMove(HistorySlot(depth))) TakeBackMove(HistorySlot(depth));
    libraryFound = 0;
    // The slot before the game's first move is marked (captured 1) in a game from the initial
    // position.
    if (!IsMove(HistorySlot(depth)) && HistorySlot(depth).captured == 1) {
        ++depth;
        FollowGameIntoLibrary();
        --depth;
    }
    while (depth < libraryStartDepth) MakeMove(HistorySlot(depth + 1));
    if (libraryFound && libraryNode < size()) {
        libraryPlyLimit = 200;
    } else {
        libraryPlyLimit = pliesPlayed;
        libraryNode = 0;
    }
}

bool UseLibraryMove() {
    if (libraryNode <= 0 || libraryNode >= size()) return false;
    const int k = libraryBytes[libraryNode] & kLibraryOrdinalMask;
    GenerateMoves();
    if (k >= bufferCount) return false;
    const ChessMove m = moveBuffer[k];
    if (LeavesKingInCheck(m)) return false;
    bestLine[0] = m;
    bestLine[1] = kNoMove;
    bestLineValue = 0;
    iterationDepth = 0;
    rootLegalMoves = 0;
    ResetNodes(nodes);
    return true;
}

ChessMove LibraryMove() {
    FindLibraryNode();
    if (!libraryNode) return kNoMove;
    depth = 0;
    const bool found = UseLibraryMove();
    depth = -1;
    return found ? bestLine[0] : kNoMove;
}
