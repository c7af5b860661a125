#include "book.h"

#include <algorithm>
#include <sstream>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/opening_book.h"
#include "engine/game_state.h"

namespace {

int16_t piecefromsan(char c) {
    switch (c) {
    case 'K': return king;
    case 'Q': return queen;
    case 'R': return rook;
    case 'B': return bishop;
    case 'N': return knight;
    default: return empty;
    }
}

// The ordinal of a move among initmovgen's moves in the game position, or -1.
int gameordinal(const ChessMove& m) {
    ++depth;
    initmovgen();
    int k = -1;
    for (int i = 0; i < bufcount && k < 0; ++i)
        if (eqmove(buffer[i], m)) k = i;
    --depth;
    return k;
}

struct Node {
    uint8_t ordinal;
    std::vector<Node> replies;
};

void emit(const std::vector<Node>& list, std::vector<uint8_t>& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Node& n = list[i];
        out.push_back(static_cast<uint8_t>(n.ordinal | (n.replies.empty() ? 0 : libreplies) |
                                           (i + 1 == list.size() ? liblast : 0)));
        emit(n.replies, out);
    }
}

// Walks the list starting at pos in the position on the board; pos ends after the list.
bool walk(const std::vector<uint8_t>& bytes, size_t& pos, std::vector<std::string>& path,
          std::vector<std::vector<std::string>>& lines, std::string& error, int level) {
    if (level > maxply) {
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
        initmovgen();
        const int k = b & libordinal;
        const ChessMove m = k < bufcount ? buffer[k] : zeromove;
        --depth;
        if (!ismove(m) || leavesincheck(m)) {
            error = "byte " + std::to_string(pos - 1) + " names no legal move";
            return false;
        }
        path.push_back(movetext(m));
        slot(depth + 1) = m;
        makemove(slot(depth + 1));
        bool ok = true;
        if (b & libreplies)
            ok = walk(bytes, pos, path, lines, error, level + 1);
        else
            lines.push_back(path);
        takebackmove(slot(depth));
        path.pop_back();
        if (!ok) return false;
        if (b & liblast) return true;
    }
}

}  // namespace

ChessMove sanmove(std::string_view san, std::string& error) {
    std::string s(san);
    while (!s.empty() && (s.back() == '+' || s.back() == '#' || s.back() == '!' || s.back() == '?')) s.pop_back();
    const std::vector<ChessMove> legal = legalmovelist();
    if (s == "O-O" || s == "O-O-O" || s == "0-0" || s == "0-0-0") {
        const bool shortside = s.size() == 3;
        for (const ChessMove& m : legal)
            if (m.special && m.piece == king && (m.to > m.from) == shortside) return m;
        error = "castling is not legal here: " + std::string(san);
        return zeromove;
    }
    int16_t promotion = empty;
    if (s.size() >= 2 && piecefromsan(s.back()) >= queen && piecefromsan(s.back()) <= knight &&
        (s[s.size() - 2] == '=' || (s[s.size() - 2] >= '1' && s[s.size() - 2] <= '8'))) {
        promotion = piecefromsan(s.back());
        s.pop_back();
        if (s.back() == '=') s.pop_back();
    }
    const int16_t mover = s.empty() ? int16_t{empty} : piecefromsan(s[0]) ? piecefromsan(s[0]) : int16_t{pawn};
    std::string rest = mover == pawn ? s : s.substr(1);
    if (rest.size() < 2) {
        error = "not a move: " + std::string(san);
        return zeromove;
    }
    const char file = rest[rest.size() - 2], rank = rest[rest.size() - 1];
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') {
        error = "not a move: " + std::string(san);
        return zeromove;
    }
    const int to = 16 * (rank - '1') + (file - 'a');
    rest.resize(rest.size() - 2);
    bool capture = false;
    if (!rest.empty() && rest.back() == 'x') {
        capture = true;
        rest.pop_back();
    }
    int fromfile = -1, fromrank = -1;
    for (char c : rest) {
        if (c >= 'a' && c <= 'h' && fromfile < 0)
            fromfile = c - 'a';
        else if (c >= '1' && c <= '8' && fromrank < 0)
            fromrank = c - '1';
        else {
            error = "not a move: " + std::string(san);
            return zeromove;
        }
    }
    if (mover == pawn && !capture && fromfile >= 0) {
        error = "a pawn capture needs its x: " + std::string(san);
        return zeromove;
    }
    std::vector<ChessMove> found;
    for (const ChessMove& m : legal) {
        const bool ispromotion = m.special && m.piece >= queen && m.piece <= knight;
        const int16_t piece = ispromotion || (m.special && m.piece == pawn) ? int16_t{pawn} : m.piece;
        if (m.special && m.piece == king) continue;  // castling is written as such
        if (m.to != to || piece != mover) continue;
        if ((ispromotion ? m.piece : int16_t{empty}) != promotion) continue;
        if (fromfile >= 0 && (m.from & 7) != fromfile) continue;
        if (fromrank >= 0 && (m.from >> 4) != fromrank) continue;
        found.push_back(m);
    }
    if (found.empty()) {
        error = "illegal move: " + std::string(san);
        return zeromove;
    }
    if (found.size() > 1) {
        error = "ambiguous move: " + std::string(san);
        return zeromove;
    }
    const bool takes = found[0].captured || (found[0].special && found[0].piece == pawn);
    if (takes != capture) {
        error = std::string(takes ? "a capture needs its x: " : "no capture: ") + std::string(san);
        return zeromove;
    }
    return found[0];
}

bool readbook(std::string_view text, std::vector<BookLine>& lines, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string row;
    int lineno = 0;
    while (std::getline(in, row)) {
        ++lineno;
        if (const auto hash = row.find('#'); hash != std::string::npos) row.resize(hash);
        std::istringstream words(row);
        std::string word;
        BookLine line;
        line.lineno = lineno;
        setupfen(startfen);
        slot(-1).captured = 1;
        while (words >> word) {
            // Move numbers: "1." or "12..." alone or in front of the move.
            const auto dot = word.find_last_of('.');
            if (dot != std::string::npos && std::all_of(word.begin(), word.begin() + dot, [](char c) {
                    return (c >= '0' && c <= '9') || c == '.';
                }))
                word.erase(0, dot + 1);
            if (word.empty()) continue;
            std::string why;
            const ChessMove m = sanmove(word, why);
            if (!ismove(m)) {
                error = "line " + std::to_string(lineno) + ": " + why;
                return false;
            }
            const int k = gameordinal(m);
            if (k < 0 || k > libordinal) {
                error = "line " + std::to_string(lineno) + ": " + word + " is move " + std::to_string(k) +
                        " of its position, beyond the library's 63";
                return false;
            }
            if (line.moves.size() >= maxply) {
                error = "line " + std::to_string(lineno) + ": more than " + std::to_string(maxply) + " moves";
                return false;
            }
            line.moves.push_back(movetext(m));
            line.ordinals.push_back(static_cast<uint8_t>(k));
            playgamemove(m);
        }
        if (!line.moves.empty()) lines.push_back(line);
    }
    return true;
}

std::vector<uint8_t> encodebook(const std::vector<BookLine>& lines) {
    std::vector<Node> root;
    for (const BookLine& line : lines) {
        std::vector<Node>* list = &root;
        for (uint8_t k : line.ordinals) {
            auto it = std::find_if(list->begin(), list->end(), [k](const Node& n) { return n.ordinal == k; });
            if (it == list->end()) {
                list->push_back({k, {}});
                it = list->end() - 1;
            }
            list = &it->replies;
        }
    }
    std::vector<uint8_t> out(1, 0xFF);
    emit(root, out);
    return out;
}

bool decodebook(const std::vector<uint8_t>& bytes, std::vector<std::vector<std::string>>& lines,
                std::string& error) {
    lines.clear();
    setupfen(startfen);
    if (bytes.size() < 2) {
        error = "no moves";
        return false;
    }
    size_t pos = 1;
    std::vector<std::string> path;
    if (!walk(bytes, pos, path, lines, error, 0)) return false;
    if (pos != bytes.size()) {
        error = "bytes after the end of the tree";
        return false;
    }
    return true;
}
