#include "engine/pgn.h"

#include <tuple>
#include <vector>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/game_state.h"

namespace {

char filechar(int square) { return static_cast<char>('a' + (square & 7)); }
char rankchar(int square) { return static_cast<char>('1' + (square >> 4)); }

// Everything replaying a game on the engine's board changes, to be put back afterwards: the
// record is written at the user's turn, also while the engine thinks ahead.
auto enginestate() {
    return std::tie(board, piecetab, officierno, pawnno, player, opponent, programcolor, moveno, depth, movtab,
                    landedearlier, buffer, next, bufcount, bufpnt);
}
template <class... T>
std::tuple<T...> copyof(const std::tuple<T&...>& state) {
    return std::tuple<T...>(state);
}

bool incheck() { return attacks(opponent, kingsquare(player)) != 0; }

// The move's text without its check sign: what the reader compares.
std::string sanbody(const ChessMove& m) {
    const int16_t mover = board[m.from].piece;
    if (m.special && mover == king) return (m.to & 7) == 6 ? "O-O" : "O-O-O";
    const bool promotion = m.special && mover == pawn && onlastrank(m.to);
    const bool enpassant = m.special && mover == pawn && !promotion;
    const bool capture = m.captured != 0 || enpassant;
    std::string t;
    if (mover == pawn) {
        if (capture) t += filechar(m.from);
    } else {
        t += pieceletter[mover];
        bool samefile = false, samerank = false, other = false;
        for (const ChessMove& o : legalmovelist()) {
            if (o.to != m.to || o.from == m.from || board[o.from].piece != mover) continue;
            other = true;
            samefile |= (o.from & 7) == (m.from & 7);
            samerank |= (o.from >> 4) == (m.from >> 4);
        }
        if (other && (!samefile || samerank)) t += filechar(m.from);
        if (other && samefile) t += rankchar(m.from);
    }
    if (capture) t += 'x';
    t += filechar(m.to);
    t += rankchar(m.to);
    if (promotion) t += {'=', pieceletter[m.piece]};
    return t;
}

// The record.
std::string startposition{startfen};
int16_t startply = 0;
std::vector<ChessMove> moves;
uint32_t serial = 0;
bool lost = false;

}  // namespace

std::string gamefen() {
    std::string f;
    for (int r = 7; r >= 0; --r) {
        int gap = 0;
        for (int c = 0; c < 8; ++c) {
            const BoardEntry& e = board[16 * r + c];
            if (!e.piece) {
                ++gap;
                continue;
            }
            if (gap) f += static_cast<char>('0' + gap);
            gap = 0;
            const char letter = pieceletter[e.piece];
            f += e.color == white ? letter : static_cast<char>(letter | 0x20);
        }
        if (gap) f += static_cast<char>('0' + gap);
        if (r) f += '/';
    }
    f += player == white ? " w " : " b ";
    const uint8_t w = calccastling(white), b = calccastling(black);
    std::string castling;
    if (w & 2) castling += 'K';
    if (w & 1) castling += 'Q';
    if (b & 2) castling += 'k';
    if (b & 1) castling += 'q';
    f += castling.empty() ? "-" : castling;
    // The square a double step just passed, as FEN has it after any double step.
    const ChessMove& last = slot(depth);
    if (last.piece == pawn && !last.special && (last.to - last.from == 32 || last.from - last.to == 32))
        f += std::string(" ") + filechar((last.to + last.from) / 2) + rankchar((last.to + last.from) / 2);
    else
        f += " -";
    f += " " + std::to_string(fiftymovecnt()) + " " + std::to_string(moveno / 2 + 1);
    return f;
}

std::string sanmove(const ChessMove& m) {
    std::string t = sanbody(m);
    slot(depth + 1) = m;
    makemove(slot(depth + 1));
    if (incheck()) t += legalmovelist().empty() ? '#' : '+';
    takebackmove(slot(depth));
    return t;
}

ChessMove findsan(std::string_view text) {
    while (!text.empty() && (text.back() == '+' || text.back() == '#' || text.back() == '!' || text.back() == '?'))
        text.remove_suffix(1);
    std::string want(text);
    if (want == "0-0") want = "O-O";
    if (want == "0-0-0") want = "O-O-O";
    if (want.empty()) return zeromove;
    for (const ChessMove& m : legalmovelist())
        if (sanbody(m) == want) return m;
    return zeromove;
}

void recordstart() {
    startposition = gamefen();
    startply = moveno;
    moves.clear();
    lost = false;
    ++serial;
}

void recordsync() {
    const int n = moveno - startply;
    if (n < 0) {
        lost = true;
        return;
    }
    // The last plies stand in the history, the newest in slot depth; older ones were taken
    // in at an earlier look.
    int held = 0;
    while (held < n && depth - held >= -historyslots && ismove(slot(depth - held))) ++held;
    if (n - held > static_cast<int>(moves.size())) lost = true;
    moves.resize(static_cast<size_t>(n));
    for (int k = 0; k < held; ++k) moves[static_cast<size_t>(n - 1 - k)] = slot(depth - k);
}

uint32_t recordserial() { return serial; }
int recordlength() { return static_cast<int>(moves.size()); }

std::string recordpgn(const PgnHeader& h) {
    if (lost) return "";
    const auto before = copyof(enginestate());
    std::string body, result = "*";
    bool whole = setupfen(startposition).empty();
    std::string line;
    auto add = [&](const std::string& word) {
        // Export lines stay within 80 characters.
        if (!line.empty() && line.size() + 1 + word.size() > 79) {
            body += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    };
    for (size_t i = 0; whole && i < moves.size(); ++i) {
        const ChessMove m = findmovetext(movetext(moves[i]));
        if (!ismove(m)) {
            whole = false;
            break;
        }
        if (player == white)
            add(std::to_string(moveno / 2 + 1) + ".");
        else if (i == 0)
            add(std::to_string(moveno / 2 + 1) + "...");
        add(sanmove(m));
        playgamemove(m);
    }
    if (whole) {
        if (legalmovelist().empty())
            result = incheck() ? (player == white ? "0-1" : "1-0") : "1/2-1/2";
        else if (fiftymovecnt() >= 100 || repetition(0) >= 3)
            result = "1/2-1/2";
    }
    enginestate() = before;
    if (!whole) return "";
    add(result);
    body += line + "\n";

    auto tag = [](const char* name, const std::string& value) {
        std::string v;
        for (char c : value) {
            if (c == '"' || c == '\\') v += '\\';
            if (c >= ' ' && c <= '~') v += c;
        }
        return std::string("[") + name + " \"" + v + "\"]\n";
    };
    std::string text = tag("Event", h.event) + tag("Site", h.site) + tag("Date", h.date) + tag("Round", h.round) +
                       tag("White", h.white) + tag("Black", h.black) + tag("Result", result) +
                       tag("Level", std::to_string(h.level));
    if (startposition != startfen) text += tag("SetUp", "1") + tag("FEN", startposition);
    text += tag("Termination", result == "*" ? "unterminated" : "normal");
    return text + "\n" + body + "\n";
}
