#include "engine/pgn.h"

#include <tuple>
#include <vector>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/game_state.h"

namespace {

char FileChar(int square) { return static_cast<char>('a' + (square & 7)); }
char RankChar(int square) { return static_cast<char>('1' + (square >> 4)); }

// Everything replaying a game on the engine's board changes, to be put back afterwards: the
// record is written at the user's turn, also while the engine thinks ahead.
auto EngineState() {
    return std::tie(board, pieceTable, lastNonPawnSlot, lastUsedSlot, player, opponent, gameSideToMove, pliesPlayed,
                    depth, moveHistory, landedEarlier, moveBuffer, nextMove, bufferCount, bufferHandedOut);
}
template <class... T>
std::tuple<T...> CopyOf(const std::tuple<T&...>& state) {
    return std::tuple<T...>(state);
}

bool InCheck() { return AttacksSquare(opponent, KingSquare(player)) != 0; }

// The move's text without its check sign: what the reader compares.
std::string SanBody(const ChessMove& m) {
    const int16_t mover = board[m.from].piece;
    if (m.special && mover == king) return (m.to & 7) == 6 ? "O-O" : "O-O-O";
    const bool promotion = m.special && mover == pawn && OnLastRank(m.to);
    const bool enPassant = m.special && mover == pawn && !promotion;
    const bool capture = m.captured != 0 || enPassant;
    std::string t;
    if (mover == pawn) {
        if (capture) t += FileChar(m.from);
    } else {
        t += kPieceLetters[mover];
        bool sameFile = false, sameRank = false, other = false;
        for (const ChessMove& o : LegalMoves()) {
            if (o.to != m.to || o.from == m.from || board[o.from].piece != mover) continue;
            other = true;
            sameFile |= (o.from & 7) == (m.from & 7);
            sameRank |= (o.from >> 4) == (m.from >> 4);
        }
        if (other && (!sameFile || sameRank)) t += FileChar(m.from);
        if (other && sameFile) t += RankChar(m.from);
    }
    if (capture) t += 'x';
    t += FileChar(m.to);
    t += RankChar(m.to);
    if (promotion) t += {'=', kPieceLetters[m.piece]};
    return t;
}

// The record.
std::string startPosition{kStartFen};
int16_t startPly = 0;
std::vector<ChessMove> recordedMoves;
uint32_t recordNumber = 0;
bool recordLost = false;

}  // namespace

std::string GameFen() {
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
            const char letter = kPieceLetters[e.piece];
            f += e.color == white ? letter : static_cast<char>(letter | 0x20);
        }
        if (gap) f += static_cast<char>('0' + gap);
        if (r) f += '/';
    }
    f += player == white ? " w " : " b ";
    const uint8_t w = CastlingRights(white), b = CastlingRights(black);
    std::string castling;
    if (w & 2) castling += 'K';
    if (w & 1) castling += 'Q';
    if (b & 2) castling += 'k';
    if (b & 1) castling += 'q';
    f += castling.empty() ? "-" : castling;
    // The square a double step just passed, as FEN has it after any double step.
    const ChessMove& last = HistorySlot(depth);
    if (last.piece == pawn && !last.special && (last.to - last.from == 32 || last.from - last.to == 32))
        f += std::string(" ") + FileChar((last.to + last.from) / 2) + RankChar((last.to + last.from) / 2);
    else
        f += " -";
    f += " " + std::to_string(FiftyMoveCount()) + " " + std::to_string(pliesPlayed / 2 + 1);
    return f;
}

std::string SanText(const ChessMove& m) {
    std::string t = SanBody(m);
    HistorySlot(depth + 1) = m;
    MakeMove(HistorySlot(depth + 1));
    if (InCheck()) t += LegalMoves().empty() ? '#' : '+';
    TakeBackMove(HistorySlot(depth));
    return t;
}

ChessMove MoveFromSan(std::string_view text) {
    while (!text.empty() && (text.back() == '+' || text.back() == '#' || text.back() == '!' || text.back() == '?'))
        text.remove_suffix(1);
    std::string want(text);
    if (want == "0-0") want = "O-O";
    if (want == "0-0-0") want = "O-O-O";
    if (want.empty()) return kNoMove;
    for (const ChessMove& m : LegalMoves())
        if (SanBody(m) == want) return m;
    return kNoMove;
}

void StartGameRecord() {
    startPosition = GameFen();
    startPly = pliesPlayed;
    recordedMoves.clear();
    recordLost = false;
    ++recordNumber;
}

void SyncGameRecord() {
    const int n = pliesPlayed - startPly;
    if (n < 0) {
        recordLost = true;
        return;
    }
    // The last plies stand in the history, the newest in slot depth; older ones were taken
    // in at an earlier look.
    int held = 0;
    while (held < n && depth - held >= -kHistorySlots && IsMove(HistorySlot(depth - held))) ++held;
    if (n - held > static_cast<int>(recordedMoves.size())) recordLost = true;
    recordedMoves.resize(static_cast<size_t>(n));
    for (int k = 0; k < held; ++k) recordedMoves[static_cast<size_t>(n - 1 - k)] = HistorySlot(depth - k);
}

uint32_t GameRecordSerial() { return recordNumber; }
int GameRecordLength() { return static_cast<int>(recordedMoves.size()); }

std::string GameRecordPgn(const PgnHeader& h) {
    if (recordLost) return "";
    const auto before = CopyOf(EngineState());
    std::string body, result = "*";
    bool whole = SetUpFen(startPosition).empty();
    std::string line;
    auto add = [&](const std::string& word) {
        // Export lines stay within 80 characters.
        if (!line.empty() && line.size() + 1 + word.size() > 79) {
            body += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    };
    for (size_t i = 0; whole && i < recordedMoves.size(); ++i) {
        const ChessMove m = FindMoveByText(MoveText(recordedMoves[i]));
        if (!IsMove(m)) {
            whole = false;
            break;
        }
        if (player == white)
            add(std::to_string(pliesPlayed / 2 + 1) + ".");
        else if (i == 0)
            add(std::to_string(pliesPlayed / 2 + 1) + "...");
        add(SanText(m));
        PlayGameMove(m);
    }
    if (whole) {
        if (LegalMoves().empty())
            result = InCheck() ? (player == white ? "0-1" : "1-0") : "1/2-1/2";
        else if (FiftyMoveCount() >= 100 || RepetitionCount(0) >= 3)
            result = "1/2-1/2";
    }
    EngineState() = before;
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
    if (startPosition != kStartFen) text += tag("SetUp", "1") + tag("FEN", startPosition);
    text += tag("Termination", result == "*" ? "unterminated" : "normal");
    return text + "\n" + body + "\n";
}
