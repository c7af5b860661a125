/*
 * Reads a FEN into the engine's global game state and writes, lists, finds and plays moves in
 * coordinate form. SetUpFen drives the field readers, which report failure as a non-empty text,
 * and the order matters: the board comes first, then the piece checks, then the side to move, and
 * last the castling and en passant fields, which leave their marks in the history. LegalMoves
 * tries generated moves on the board, FindMoveByText compares their texts, and PlayGameMove
 * records the chosen one.
 */
#include "engine/fen.h"

#include <algorithm>
#include <sstream>

#include "engine/movegen.h"
#include "engine/game_state.h"

namespace {

// A square is 16 times the rank plus the file, both from 0: "e3" gives 16 * 2 + 4 = 36. Anything
// but a letter a-h and a digit 1-8 gives -1.
int SquareFromText(std::string_view t) {
    if (t.size() != 2 || t[0] < 'a' || t[0] > 'h' || t[1] < '1' || t[1] > '8') return -1;
    return 16 * (t[1] - '1') + (t[0] - 'a');
}

int16_t PieceFromLetter(char c) {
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

void ClearPosition() {
    ClearEngineBoard();
    ClearHistory();
    BuildPieceTable();
    depth = -1;
}

// The text starts at the eighth rank, so rank counts down from 7. In "4P3" the digit moves file to
// 4, the pawn lands there and file ends at 8, as each '/' and the end of the text require.
std::string ReadBoardField(std::string_view field) {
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
            const int16_t piece = PieceFromLetter(c);
            // The file test comes before the write, so a ninth piece is refused instead of being
            // stored beyond the rank.
            if (!piece || file > 7) return std::string("not a piece letter: ") + c;
            board[16 * rank + file] = {piece, static_cast<int16_t>(c >= 'a' ? black : white), 0};
            ++file;
        }
    }
    if (rank != 0 || file != 8) return "the board does not have 8 ranks of 8 squares";
    return "";
}

// Runs before the piece table is built and the kings are looked up: both kings must exist and each
// side must fit its kPieceSlots.
std::string CheckPieces() {
    int count[2] = {0, 0}, kings[2] = {0, 0};
    for (int s = 0; s < 120; ++s) {
        if (!IsOnBoard(s) || !board[s].piece) continue;
        ++count[board[s].color];
        if (board[s].piece == king) ++kings[board[s].color];
        if (board[s].piece == pawn && OnLastRank(s)) return "a pawn stands on the first or last rank";
    }
    for (int c = white; c <= black; ++c) {
        if (kings[c] != 1) return "each side needs exactly one king";
        if (count[c] > kPieceSlots) return "a side has more than 16 pieces";
    }
    return "";
}

// The index of a letter is also the index of its rook's corner, so the two lists must keep the
// same order. "Kq" marks 0x00 and 0x77 as landed on and leaves 0x07 and 0x70 open.
std::string ReadCastlingField(std::string_view field) {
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
        if (!allowed[i]) landedEarlier[corners[i]] = 1;
    return "";
}

// Needs player and opponent already set. With White to move, "e6" is square 84: the black pawn
// must stand on 68 (e5), and both 84 and 100 (e7) must be empty.
std::string ReadEnPassantField(std::string_view field) {
    if (field == "-") return "";
    const int passedSquare = SquareFromText(field);
    const int passedRank = player == white ? 5 : 2;  // the square the pawn passed
    if (passedSquare < 0 || (passedSquare >> 4) != passedRank) return "not an en passant square";
    const int to = passedSquare - kPawnStep[player], from = passedSquare + kPawnStep[player];
    if (board[to].piece != pawn || board[to].color != opponent || board[passedSquare].piece || board[from].piece)
        return "no pawn has just passed the en passant square";
    HistorySlot(-1) = {static_cast<int8_t>(to), static_cast<int8_t>(from), 0, pawn, 0};
    return "";
}

}  // namespace

std::string SetUpFen(std::string_view fen) {
    ClearPosition();
    std::istringstream in{std::string(fen)};
    // Only the first two fields are required; when the text ends early, the others keep these
    // defaults.
    std::string placement, side, castling = "-", enPassant = "-";
    int halfMoves = 0, fullMove = 1;
    if (!(in >> placement >> side)) return "a FEN needs at least the board and the side to move";
    in >> castling >> enPassant >> halfMoves >> fullMove;
    if (side != "w" && side != "b") return "the side to move is not w or b";
    std::string error = ReadBoardField(placement);
    if (error.empty()) error = CheckPieces();
    if (error.empty()) {
        BuildPieceTable();
        player = side == "w" ? white : black;
        opponent = 1 - player;
        // If the side to move already attacks the enemy king, the last move would have been
        // illegal.
        if (AttacksSquare(player, KingSquare(opponent))) error = "the side not to move is in check";
    }
    if (error.empty()) error = ReadCastlingField(castling);
    if (error.empty()) error = ReadEnPassantField(enPassant);
    if (!error.empty()) {
        ClearPosition();
        return error;
    }
    gameSideToMove = player;
    // Far beyond any real game, and small enough for the move counter.
    constexpr int kMaxFullMove = 10000;
    // Counts the half-moves before this position: Black to move at move 12 gives 2 * 11 + 1 = 23.
    // A move number below 1 counts as 1.
    pliesPlayed = static_cast<int16_t>(2 * (std::clamp(fullMove, 1, kMaxFullMove) - 1) + (player == black ? 1 : 0));
    return "";
}

std::string MoveText(const ChessMove& m) {
    if (!IsMove(m)) return "0000";
    std::string t = {static_cast<char>('a' + (m.from & 7)), static_cast<char>('1' + (m.from >> 4)),
                     static_cast<char>('a' + (m.to & 7)), static_cast<char>('1' + (m.to >> 4))};
    // A promotion carries the new piece in m.piece. Castling and en passant also set special, but
    // with king or pawn there, so they get no letter.
    if (m.special && m.piece >= queen && m.piece <= knight) t += " qrbn"[m.piece - 1];
    return t;
}

// Generates one ply above the game position, so depth is raised first and restored at the end.
// Each move is made, kept if the mover's king is not attacked, and undone before the next one is
// tried.
std::vector<ChessMove> LegalMoves() {
    std::vector<ChessMove> moves;
    ++depth;
    GenerateMoves();
    for (int i = 0; i < bufferCount; ++i) {
        const ChessMove& m = moveBuffer[i];
        PerformMove(m, 0);
        if (!AttacksSquare(opponent, KingSquare(player))) moves.push_back(m);
        PerformMove(m, 1);
    }
    --depth;
    return moves;
}

// The match is exact, so a promotion must include its letter: "e7e8" does not find "e7e8q".
ChessMove FindMoveByText(std::string_view text) {
    for (const ChessMove& m : LegalMoves())
        if (MoveText(m) == text) return m;
    return kNoMove;
}

void PlayGameMove(const ChessMove& move) {
    if (!IsMove(move)) return;
    // The move is stored in the slot after the current position before it is made; ShiftHistory
    // then turns it into a past move.
    HistorySlot(depth + 1) = move;
    MakeMove(HistorySlot(depth + 1));
    ShiftHistory();
}
