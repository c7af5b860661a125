// The opening library: a tree of opening lines, one byte per move, in which a move is its
// ordinal among the moves GenerateMoves generates in that position (bits 0..5), bit 6 says the
// node's replies follow at once, bit 7 marks the last alternative of a list. Byte 0 stands
// for the root (0xFF once a library is read); the tree is written in preorder from byte 1.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/board.h"

constexpr int kMaxLibraryBytes = 32000;       // bytes read from the file
constexpr uint8_t kLibraryOrdinalMask = 0x3F;
constexpr uint8_t kLibraryRepliesBit = 0x40;
constexpr uint8_t kLibraryLastBit = 0x80;

extern std::vector<uint8_t> libraryBytes;  // byte 0 the root, then the file's bytes from 1
extern int16_t libraryNode;                // the current node; after FindLibraryNode the first alternative, 0 for none
extern int16_t libraryPlyLimit;            // the library is consulted while pliesPlayed < libraryPlyLimit
extern int16_t libraryFound;
extern std::string libraryPath;        // the file ReadOpeningLibrary reads

// Reads the library (at most kMaxLibraryBytes bytes); without one the engine searches. A file
// whose tree does not hold together is none, said once on stderr.
void ReadOpeningLibrary();
// Whether a library file's bytes (without the root) are one whole tree: every list of
// alternatives closed, the root's at the very last byte.
bool LibraryStructureHolds(const std::vector<uint8_t>& file);
// Uses the bytes given as the library (byte 0 is ignored); an empty table is none.
void SetLibraryBytes(const std::vector<uint8_t>& bytes);
// 1 when a library was read.
bool HasLibrary();
// With the game position on the board (depth -1): libraryNode is the first alternative the
// library lists for it, or 0; libraryPlyLimit follows whether the game is still in the library.
void FindLibraryNode();
// After a successful FindLibraryNode, at depth 0: bestLine[0] is the library's move, found by no
// search. False (nothing changed) when the library's byte names no legal move there.
bool UseLibraryMove();
// The library's move for the game position, or kNoMove: FindLibraryNode and the move it finds.
ChessMove LibraryMove();
