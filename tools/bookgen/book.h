// The opening library as text and as the engine's tree of move ordinals. The text has one
// variation a line, in standard algebraic notation from the initial position ("e4 e5 Nf3
// Nc6"); move numbers ("1." "1...") are skipped, "#" starts a comment. At each branch the
// line that reaches it first gives the preferred move, which the engine plays.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

struct BookLine {
    int lineNumber = 0;
    std::vector<std::string> moves;  // as MoveText writes them ("e2e4")
    std::vector<uint8_t> ordinals;   // each move's place among GenerateMoves's moves
};

// Reads the variations; false with "line N: what is wrong" for a move that is illegal,
// ambiguous or badly written, or whose ordinal does not fit the library's six bits.
bool ReadBookText(std::string_view text, std::vector<BookLine>& lines, std::string& error);
// The library's bytes: byte 0 for the root, then the tree in preorder.
std::vector<uint8_t> EncodeBook(const std::vector<BookLine>& lines);
// Every variation of a library from the root to a leaf, as move texts, in the library's
// order; false with the reason when the bytes are not a well-formed tree of legal moves.
bool DecodeBook(const std::vector<uint8_t>& bytes, std::vector<std::vector<std::string>>& lines,
                std::string& error);
// The move a SAN text names in the game position, or kNoMove with the reason.
ChessMove ParseSanMove(std::string_view san, std::string& error);
