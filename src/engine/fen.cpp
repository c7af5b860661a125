#include "engine/fen.h"

#include <algorithm>
#include <sstream>

#include "engine/movegen.h"
#include "engine/game_state.h"

namespace {

int squarefromtext(std::string_view t) {
    if (t.size() != 2 || t[0] < 'a' || t[0] > 'h' || t[1] < '1' || t[1] > '8') return -1;
    return 16 * (t[1] - '1') + (t[0] - 'a');
}

int16_t piecefromletter(char c) {
    switch (c | 0x20) {
    case 'k': return king;
    case 'q': return queen;
    case 'r': return rook;
    case 'b': return bishop;
    case 'n': return knight;
    case 'p': return pawn;
    default: return empty;
    }
}

void clearposition() {
    clearboard();
    clearmovtab();
    calcpiecetab();
    depth = -1;
}

std::string readboard(std::string_view field) {
    int rank = 7, file = 0;
    for (char c : field) {
        if (c == '/') {
            if (file != 8 || rank == 0) return "a rank of the board is not 8 squares";
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) return "a rank of the board is not 8 squares";
        } else {
            const int16_t piece = piecefromletter(c);
            if (!piece || file > 7) return std::string("not a piece letter: ") + c;
            board[16 * rank + file] = {piece, static_cast<int16_t>(c >= 'a' ? black : white), 0};
            ++file;
        }
    }
    if (rank != 0 || file != 8) return "the board does not have 8 ranks of 8 squares";
    return "";
}

std::string checkpieces() {
    int count[2] = {0, 0}, kings[2] = {0, 0};
    for (int s = 0; s < 120; ++s) {
        if (!onboard(s) || !board[s].piece) continue;
        ++count[board[s].color];
        if (board[s].piece == king) ++kings[board[s].color];
        if (board[s].piece == pawn && onlastrank(s)) return "a pawn stands on the first or last rank";
    }
    for (int c = white; c <= black; ++c) {
        if (kings[c] != 1) return "each side needs exactly one king";
        if (count[c] > pieceslots) return "a side has more than 16 pieces";
    }
    return "";
}

std::string readcastling(std::string_view field) {
    constexpr std::string_view letters = "QKqk";  // long and short, White then Black
    constexpr int corners[4] = {0x00, 0x07, 0x70, 0x77};
    bool allowed[4] = {false, false, false, false};
    if (field != "-")
        for (char c : field) {
            const auto i = letters.find(c);
            if (i == std::string_view::npos) return std::string("not a castling letter: ") + c;
            allowed[i] = true;
        }
    for (int i = 0; i < 4; ++i)
        if (!allowed[i]) landedearlier[corners[i]] = 1;
    return "";
}

std::string readenpassant(std::string_view field) {
    if (field == "-") return "";
    const int ep = squarefromtext(field);
    const int lastrank = player == white ? 5 : 2;  // the square the pawn passed
    if (ep < 0 || (ep >> 4) != lastrank) return "not an en passant square";
    const int to = ep - pawndir[player], from = ep + pawndir[player];
    if (board[to].piece != pawn || board[to].color != opponent || board[ep].piece || board[from].piece)
        return "no pawn has just passed the en passant square";
    slot(-1) = {static_cast<int8_t>(to), static_cast<int8_t>(from), 0, pawn, 0};
    return "";
}

}  // namespace

std::string setupfen(std::string_view fen) {
    clearposition();
    std::istringstream in{std::string(fen)};
    std::string placement, side, castling = "-", enpassant = "-";
    int halfmoves = 0, fullmove = 1;
    if (!(in >> placement >> side)) return "a FEN needs at least the board and the side to move";
    in >> castling >> enpassant >> halfmoves >> fullmove;
    if (side != "w" && side != "b") return "the side to move is not w or b";
    std::string error = readboard(placement);
    if (error.empty()) error = checkpieces();
    if (error.empty()) {
        calcpiecetab();
        player = side == "w" ? white : black;
        opponent = 1 - player;
        if (attacks(player, kingsquare(opponent))) error = "the side not to move is in check";
    }
    if (error.empty()) error = readcastling(castling);
    if (error.empty()) error = readenpassant(enpassant);
    if (!error.empty()) {
        clearposition();
        return error;
    }
    programcolor = player;
    // Far beyond any real game, and small enough for the move counter.
    constexpr int maxfullmove = 10000;
    moveno = static_cast<int16_t>(2 * (std::clamp(fullmove, 1, maxfullmove) - 1) + (player == black ? 1 : 0));
    return "";
}

std::string movetext(const ChessMove& m) {
    if (!ismove(m)) return "0000";
    std::string t = {static_cast<char>('a' + (m.from & 7)), static_cast<char>('1' + (m.from >> 4)),
                     static_cast<char>('a' + (m.to & 7)), static_cast<char>('1' + (m.to >> 4))};
    if (m.special && m.piece >= queen && m.piece <= knight) t += " qrbn"[m.piece - 1];
    return t;
}

std::vector<ChessMove> legalmovelist() {
    std::vector<ChessMove> moves;
    ++depth;
    initmovgen();
    for (int i = 0; i < bufcount; ++i) {
        const ChessMove& m = buffer[i];
        perform(m, 0);
        if (!attacks(opponent, kingsquare(player))) moves.push_back(m);
        perform(m, 1);
    }
    --depth;
    return moves;
}

ChessMove findmovetext(std::string_view text) {
    for (const ChessMove& m : legalmovelist())
        if (movetext(m) == text) return m;
    return zeromove;
}

void playgamemove(const ChessMove& move) {
    if (!ismove(move)) return;
    slot(depth + 1) = move;
    makemove(slot(depth + 1));
    storemoves();
}
