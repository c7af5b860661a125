/*
 * Turns opening lines written in standard algebraic notation into a compact byte tree, and reads
 * such a tree back into lines. ReadBookText plays each line from the start position and records
 * every move as its place in GenerateMoves's output. EncodeBook merges common beginnings and
 * writes the tree, and DecodeBook replays it on the board to recover the moves. A change in the
 * order in which moves are generated therefore changes what existing bytes mean. Reading and
 * decoding work on the engine's global position and replace whatever was set up there.
 */
#include "book.h"

#include <algorithm>
#include <sstream>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/opening_book.h"
#include "engine/game_state.h"

namespace {

int16_t PieceFromSanLetter(char c) {
    switch (c) {
    case 'K': return king;
    case 'Q': return queen;
    case 'R': return rook;
    case 'B': return bishop;
    case 'N': return knight;
    default: return empty;
    }
}

// The ordinal of a move among GenerateMoves's moves in the game position, or -1.
int GameMoveOrdinal(const ChessMove& m) {
    // The number indexes GenerateMoves's buffer, not the list from LegalMoves, because WalkTree
    // looks it up in that same buffer. Both raise depth around the call and must go on doing it
    // alike.
    ++depth;
    GenerateMoves();
    int k = -1;
    for (int i = 0; i < bufferCount && k < 0; ++i)
        if (MovesEqual(moveBuffer[i], m)) k = i;
    --depth;
    return k;
}

struct Node {
    uint8_t ordinal;
    std::vector<Node> replies;
};

// Writes a move, then its whole list of replies, then the next move of the same list. If move 5
// has the replies 7 and 9, the bytes are 5 with both flags, 7 plain, and 9 with the last flag. An
// empty list writes nothing.
void EmitNodes(const std::vector<Node>& list, std::vector<uint8_t>& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Node& n = list[i];
        out.push_back(static_cast<uint8_t>(n.ordinal | (n.replies.empty() ? 0 : kLibraryRepliesBit) |
                                           (i + 1 == list.size() ? kLibraryLastBit : 0)));
        EmitNodes(n.replies, out);
    }
}

// Walks the list starting at pos in the position on the board; pos ends after the list.
bool WalkTree(const std::vector<uint8_t>& bytes, size_t& pos, std::vector<std::string>& path,
          std::vector<std::vector<std::string>>& lines, std::string& error, int level) {
    if (level > kMaxPly) {
        error = "a variation is deeper than the history of a search";
        return false;
    }
    for (;;) {
        if (pos >= bytes.size()) {
            error = "the tree ends inside a list of moves";
            return false;
        }
        const uint8_t b = bytes[pos++];
        ++depth;
        GenerateMoves();
        const int k = b & kLibraryOrdinalMask;
        // The bytes may name a number past the generated moves, which becomes kNoMove and is
        // refused below. The move is copied out because deeper levels refill moveBuffer.
        const ChessMove m = k < bufferCount ? moveBuffer[k] : kNoMove;
        --depth;
        if (!IsMove(m) || LeavesKingInCheck(m)) {
            error = "byte " + std::to_string(pos - 1) + " names no legal move";
            return false;
        }
        path.push_back(MoveText(m));
        HistorySlot(depth + 1) = m;
        MakeMove(HistorySlot(depth + 1));
        bool ok = true;
        // Only a move without replies completes a line; path then holds the moves from the root
        // down to it.
        if (b & kLibraryRepliesBit)
            ok = WalkTree(bytes, pos, path, lines, error, level + 1);
        else
            lines.push_back(path);
        // The move is taken back before ok is tested, so a failure deeper down still unwinds the
        // board and path level by level.
        TakeBackMove(HistorySlot(depth));
        path.pop_back();
        if (!ok) return false;
        if (b & kLibraryLastBit) return true;
    }
}

}  // namespace

ChessMove ParseSanMove(std::string_view san, std::string& error) {
    std::string s(san);
    while (!s.empty() && (s.back() == '+' || s.back() == '#' || s.back() == '!' || s.back() == '?')) s.pop_back();
    const std::vector<ChessMove> legal = LegalMoves();
    if (s == "O-O" || s == "O-O-O" || s == "0-0" || s == "0-0-0") {
        // Three characters mean the short side, where the king moves to a higher square number.
        const bool shortSide = s.size() == 3;
        for (const ChessMove& m : legal)
            if (m.special && m.piece == king && (m.to > m.from) == shortSide) return m;
        error = "castling is not legal here: " + std::string(san);
        return kNoMove;
    }
    int16_t promotion = empty;
    // A piece letter at the end counts as a promotion only after '=' or a rank digit, so both e8=Q
    // and e8Q are accepted.
    if (s.size() >= 2 && PieceFromSanLetter(s.back()) >= queen && PieceFromSanLetter(s.back()) <= knight &&
        (s[s.size() - 2] == '=' || (s[s.size() - 2] >= '1' && s[s.size() - 2] <= '8'))) {
        promotion = PieceFromSanLetter(s.back());
        s.pop_back();
        if (s.back() == '=') s.pop_back();
    }
    const int16_t mover = s.empty()                  ? int16_t{empty}
                          : PieceFromSanLetter(s[0]) ? PieceFromSanLetter(s[0])
                                                     : int16_t{pawn};
    std::string rest = mover == pawn ? s : s.substr(1);
    if (rest.size() < 2) {
        error = "not a move: " + std::string(san);
        return kNoMove;
    }
    // The target is read from the end, since what stands before it varies. Nbxd7 leaves bxd7 here:
    // the target is d7, square 16 * 6 + 3 = 99, then x marks the capture and b is the file it
    // comes from.
    const char file = rest[rest.size() - 2], rank = rest[rest.size() - 1];
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') {
        error = "not a move: " + std::string(san);
        return kNoMove;
    }
    const int to = 16 * (rank - '1') + (file - 'a');
    rest.resize(rest.size() - 2);
    bool capture = false;
    if (!rest.empty() && rest.back() == 'x') {
        capture = true;
        rest.pop_back();
    }
    int fromFile = -1, fromRank = -1;
    // At most one file and one rank may remain, as in Nbd2, R1a3 or Qh4e1.
    for (char c : rest) {
        if (c >= 'a' && c <= 'h' && fromFile < 0)
            fromFile = c - 'a';
        else if (c >= '1' && c <= '8' && fromRank < 0)
            fromRank = c - '1';
        else {
            error = "not a move: " + std::string(san);
            return kNoMove;
        }
    }
    if (mover == pawn && !capture && fromFile >= 0) {
        error = "a pawn capture needs its x: " + std::string(san);
        return kNoMove;
    }
    std::vector<ChessMove> found;
    for (const ChessMove& m : legal) {
        // A promotion carries the new piece in m.piece, so it has to be turned back into a pawn
        // move before it is compared with the mover.
        const bool isPromotion = m.special && m.piece >= queen && m.piece <= knight;
        const int16_t piece = isPromotion || (m.special && m.piece == pawn) ? int16_t{pawn} : m.piece;
        if (m.special && m.piece == king) continue;  // castling is written as such
        if (m.to != to || piece != mover) continue;
        // This also turns down a pawn reaching the last rank with no piece named: promotion is
        // empty there and matches none of the promotions.
        if ((isPromotion ? m.piece : int16_t{empty}) != promotion) continue;
        if (fromFile >= 0 && (m.from & 7) != fromFile) continue;
        if (fromRank >= 0 && (m.from >> 4) != fromRank) continue;
        found.push_back(m);
    }
    if (found.empty()) {
        error = "illegal move: " + std::string(san);
        return kNoMove;
    }
    // Only legal moves are counted, so a second knight that is pinned does not make Nd2 ambiguous.
    if (found.size() > 1) {
        error = "ambiguous move: " + std::string(san);
        return kNoMove;
    }
    // En passant is a special pawn move and counts as a capture even when captured is empty.
    const bool takes = found[0].captured || (found[0].special && found[0].piece == pawn);
    if (takes != capture) {
        error = std::string(takes ? "a capture needs its x: " : "no capture: ") + std::string(san);
        return kNoMove;
    }
    return found[0];
}

bool ReadBookText(std::string_view text, std::vector<BookLine>& lines, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string row;
    int lineNumber = 0;
    while (std::getline(in, row)) {
        ++lineNumber;
        // The mate sign starts a comment too: Qh4# is read as Qh4, and the rest of the row is
        // dropped.
        if (const auto hash = row.find('#'); hash != std::string::npos) row.resize(hash);
        std::istringstream words(row);
        std::string word;
        BookLine line;
        line.lineNumber = lineNumber;
        SetUpFen(kStartFen);
        HistorySlot(-1).captured = 1;
        while (words >> word) {
            // Move numbers: "1." or "12..." alone or in front of the move.
            const auto dot = word.find_last_of('.');
            // Cuts up to the last dot if only digits and dots stand before it: 12...Nf6 becomes
            // Nf6, and 1. becomes empty and is skipped. A number without a dot stays and is
            // refused as a move.
            if (dot != std::string::npos && std::all_of(word.begin(), word.begin() + dot, [](char c) {
                    return (c >= '0' && c <= '9') || c == '.';
                }))
                word.erase(0, dot + 1);
            if (word.empty()) continue;
            std::string why;
            const ChessMove m = ParseSanMove(word, why);
            if (!IsMove(m)) {
                error = "line " + std::to_string(lineNumber) + ": " + why;
                return false;
            }
            const int k = GameMoveOrdinal(m);
            // The number shares its byte with the two flags, so it must fit the mask.
            if (k < 0 || k > kLibraryOrdinalMask) {
                error = "line " + std::to_string(lineNumber) + ": " + word + " is move " + std::to_string(k) +
                        " of its position, beyond the library's 63";
                return false;
            }
            // A line of kMaxPly moves takes WalkTree down to level kMaxPly - 1, within its own
            // limit.
            if (line.moves.size() >= kMaxPly) {
                error = "line " + std::to_string(lineNumber) + ": more than " + std::to_string(kMaxPly) + " moves";
                return false;
            }
            // Text and number belong to the position before the move, so both are taken before
            // PlayGameMove.
            line.moves.push_back(MoveText(m));
            line.ordinals.push_back(static_cast<uint8_t>(k));
            PlayGameMove(m);
        }
        // Rows that are blank or hold only a comment add no line but still count in lineNumber.
        // After an error, the lines read so far stay in the list.
        if (!line.moves.empty()) lines.push_back(line);
    }
    return true;
}

std::vector<uint8_t> EncodeBook(const std::vector<BookLine>& lines) {
    std::vector<Node> root;
    for (const BookLine& line : lines) {
        std::vector<Node>* list = &root;
        for (uint8_t k : line.ordinals) {
            // Lines with the same beginning share nodes. A repeated line adds nothing, and one
            // that is merely the start of another leaves no mark, so decoding does not return it
            // separately.
            auto it = std::find_if(list->begin(), list->end(), [k](const Node& n) { return n.ordinal == k; });
            if (it == list->end()) {
                list->push_back({k, {}});
                // push_back may move the nodes, so the iterator is taken afresh. The pointer list
                // stays good, because only the vector it points to grows during this step.
                it = list->end() - 1;
            }
            list = &it->replies;
        }
    }
    // The tree begins at index 1, where DecodeBook starts reading. A book without lines is this
    // byte alone, which DecodeBook reports as having no moves.
    std::vector<uint8_t> out(1, 0xFF);
    EmitNodes(root, out);
    return out;
}

bool DecodeBook(const std::vector<uint8_t>& bytes, std::vector<std::vector<std::string>>& lines,
                std::string& error) {
    lines.clear();
    SetUpFen(kStartFen);
    if (bytes.size() < 2) {
        error = "no moves";
        return false;
    }
    size_t pos = 1;
    std::vector<std::string> path;
    if (!WalkTree(bytes, pos, path, lines, error, 0)) return false;
    // The last flag of the root list ends the walk, so anything left over means the bytes are not
    // one whole tree.
    if (pos != bytes.size()) {
        error = "bytes after the end of the tree";
        return false;
    }
    return true;
}
