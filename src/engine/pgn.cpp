/*
 * Keeps the moves of the running game and turns games into PGN text and back, using the engine's
 * one global board for both. StartGameRecord fixes the starting FEN and ply, and SyncGameRecord
 * then copies moves out of the limited history slots, so it must run before unseen ones drop out
 * of them. GameRecordPgn plays the record again through ReplayGameRecord, with a KeptGame putting
 * the real game back afterwards. Writing and reading share SanBody: SanText adds the check sign to
 * it, MoveFromSan compares it with the given text. ReadPgnGames plays its games on the same board
 * and does not restore it.
 */
#include "engine/pgn.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/game_state.h"

namespace {

// A square holds its rank in the high four bits and its file in the low three: 0x34 gives file 4,
// 'e', and rank 3, '4'.
char FileChar(int square) { return static_cast<char>('a' + (square & 7)); }
char RankChar(int square) { return static_cast<char>('1' + (square >> 4)); }

// Everything replaying a game on the engine's board changes, to be put back afterwards: the
// record is written at the user's turn, also while the engine thinks ahead.
auto EngineState() {
    // The tuple holds references, so assigning to it writes the globals themselves. A global that
    // replaying changes has to be listed here, or it keeps the replay's value afterwards.
    return std::tie(board, pieceTable, lastNonPawnSlot, lastUsedSlot, player, opponent, gameSideToMove, pliesPlayed,
                    depth, moveHistory, landedEarlier, moveBuffer, nextMove, bufferCount, bufferHandedOut);
}
// Deducing T from T&... strips the references, so the result owns values that later changes to the
// globals do not touch.
template <class... T>
std::tuple<T...> CopyOf(const std::tuple<T&...>& state) {
    return std::tuple<T...>(state);
}

bool InCheck() { return AttacksSquare(opponent, KingSquare(player)) != 0; }

// The move's text without its check sign: what the reader compares.
std::string SanBody(const ChessMove& m) {
    // The mover is read from the board, so the move must not have been made yet; for a promotion
    // m.piece is already the new piece.
    const int16_t mover = board[m.from].piece;
    if (m.special && mover == king) return (m.to & 7) == 6 ? "O-O" : "O-O-O";
    const bool promotion = m.special && mover == pawn && OnLastRank(m.to);
    // A special pawn move that does not reach the last rank is en passant; it gets its 'x'
    // whatever m.captured holds.
    const bool enPassant = m.special && mover == pawn && !promotion;
    const bool capture = m.captured != 0 || enPassant;
    std::string t;
    if (mover == pawn) {
        if (capture) t += FileChar(m.from);
    } else {
        t += kPieceLetters[mover];
        bool sameFile = false, sameRank = false, other = false;
        // Only legal moves compete, so a pinned piece of the same kind forces no extra letter.
        for (const ChessMove& o : LegalMoves()) {
            if (o.to != m.to || o.from == m.from || board[o.from].piece != mover) continue;
            other = true;
            sameFile |= (o.from & 7) == (m.from & 7);
            sameRank |= (o.from >> 4) == (m.from >> 4);
        }
        // The file is preferred and the rank is used when the file does not tell the pieces apart.
        // Knights on b1 and f3 give "Nbd2"; rooks on a1 and a5 give "R1a3"; rivals on both the
        // same file and the same rank give both signs.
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
// pliesPlayed when the record began; a move's index in the record is its ply less this.
int16_t startPly = 0;
std::vector<ChessMove> recordedMoves;
std::vector<uint8_t> userPlayed;  // by the index of a move: 1 when the user made it
std::map<int, MoveAnnotation> annotations;
uint32_t recordNumber = 0;
// Once set it stays set until StartGameRecord, since moves missing from the record cannot be
// recovered.
bool recordLost = false;

// Finds the index from pliesPlayed, not from recordedMoves, so it works before SyncGameRecord has
// taken the move in. Entries of moves taken back remain until a later mark at the same index
// overwrites them.
void MarkLastMove(uint8_t byUser) {
    const int i = pliesPlayed - 1 - startPly;
    if (i < 0) return;
    if (userPlayed.size() <= size_t(i)) userPlayed.resize(size_t(i) + 1, 0);
    userPlayed[size_t(i)] = byUser;
}

// A move that was never marked counts as the engine's.
bool RecordedByUser(size_t i) { return i < userPlayed.size() && userPlayed[i] != 0; }

}  // namespace

// The member initializer takes the copy, so merely constructing a State saves the game.
struct KeptGame::State {
    decltype(CopyOf(EngineState())) kept = CopyOf(EngineState());
};
KeptGame::KeptGame() : state(std::make_unique<State>()) {}
// Runs on every way out of the keeper's scope, early returns included.
KeptGame::~KeptGame() { EngineState() = state->kept; }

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
            // Setting bit 0x20 turns the capital letter into its small one, FEN's sign for a black
            // piece.
            const char letter = kPieceLetters[e.piece];
            f += e.color == white ? letter : static_cast<char>(letter | 0x20);
        }
        if (gap) f += static_cast<char>('0' + gap);
        if (r) f += '/';
    }
    f += player == white ? " w " : " b ";
    // In the rights, bit 2 stands for castling on the king's side and bit 1 for the queen's side.
    const uint8_t w = CastlingRights(white), b = CastlingRights(black);
    std::string castling;
    if (w & 2) castling += 'K';
    if (w & 1) castling += 'Q';
    if (b & 2) castling += 'k';
    if (b & 1) castling += 'q';
    f += castling.empty() ? "-" : castling;
    // The square a double step just passed, as FEN has it after any double step.
    const ChessMove& last = HistorySlot(depth);
    // A difference of 32 is two ranks, and the mean of both squares is the one passed over: e2-e4
    // is 0x14 to 0x34, whose mean 0x24 is e3.
    if (last.piece == pawn && !last.special && (last.to - last.from == 32 || last.from - last.to == 32))
        f += std::string(" ") + FileChar((last.to + last.from) / 2) + RankChar((last.to + last.from) / 2);
    else
        f += " -";
    // Plies 0 and 1 both belong to move 1, ply 2 begins move 2.
    f += " " + std::to_string(FiftyMoveCount()) + " " + std::to_string(pliesPlayed / 2 + 1);
    return f;
}

// The body is written first because it needs the board before the move. The move is then made, so
// that InCheck and LegalMoves speak for the side replying, and taken back.
std::string SanText(const ChessMove& m) {
    std::string t = SanBody(m);
    HistorySlot(depth + 1) = m;
    MakeMove(HistorySlot(depth + 1));
    if (InCheck()) t += LegalMoves().empty() ? '#' : '+';
    TakeBackMove(HistorySlot(depth));
    return t;
}

// Spells out each legal move and compares whole strings, so the text must carry exactly the file
// or rank letters SanBody would write.
ChessMove MoveFromSan(std::string_view text) {
    while (!text.empty() && (text.back() == '+' || text.back() == '#' || text.back() == '!' || text.back() == '?'))
        text.remove_suffix(1);
    std::string want(text);
    // Castling written with zeros is brought to the letter O that SanBody uses.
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
    userPlayed.clear();
    annotations.clear();
    recordLost = false;
    ++recordNumber;
}

void SyncGameRecord() {
    // Negative when play was taken back beyond the point where the record began; there is no move
    // to describe that.
    const int n = pliesPlayed - startPly;
    if (n < 0) {
        recordLost = true;
        return;
    }
    // The last plies stand in the history, the newest in slot depth; older ones were taken
    // in at an earlier look.
    int held = 0;
    while (held < n && depth - held >= -kHistorySlots && IsMove(HistorySlot(depth - held))) ++held;
    // Moves no longer in the history must already be recorded. With 10 recorded and 14 played, 4
    // held in the history are enough; with 3 held, 11 would be needed and one is lost.
    if (n - held > static_cast<int>(recordedMoves.size())) recordLost = true;
    // Shortens the record after a take-back as well as lengthening it after new moves.
    recordedMoves.resize(static_cast<size_t>(n));
    // An annotation belongs to its move: one taken back, or replaced by another, loses it.
    annotations.erase(annotations.lower_bound(n), annotations.end());
    for (int k = 0; k < held; ++k) {
        ChessMove& slot = recordedMoves[static_cast<size_t>(n - 1 - k)];
        // The comparison has to come before the slot is overwritten, or a replaced move would keep
        // the old one's annotation.
        if (!MovesEqual(slot, HistorySlot(depth - k))) annotations.erase(n - 1 - k);
        slot = HistorySlot(depth - k);
    }
}

void MarkUserMove() { MarkLastMove(1); }
void MarkEngineMove() { MarkLastMove(0); }

// The visitor may try moves but must leave the position as it found it, since the recorded move is
// played right after. It must not start or sync the record either: the vector is being walked and
// pliesPlayed is the replay's.
bool ReplayGameRecord(const std::function<bool(int, const ChessMove&, bool)>& visit) {
    if (recordLost) return false;
    const KeptGame keep;
    if (!SetUpFen(startPosition).empty()) return false;
    for (size_t i = 0; i < recordedMoves.size(); ++i) {
        // The move is looked up afresh in the replayed position, so a record that does not fit its
        // start ends here with false.
        const ChessMove m = FindMoveByText(MoveText(recordedMoves[i]));
        if (!IsMove(m)) return false;
        // A visitor that stops early is no failure, hence true.
        if (!visit(static_cast<int>(i), m, RecordedByUser(i))) return true;
        PlayGameMove(m);
    }
    visit(static_cast<int>(recordedMoves.size()), kNoMove, false);
    return true;
}

void AnnotateGameRecord(const std::map<int, MoveAnnotation>& given) { annotations = given; }

std::string PgnEvalText(int16_t value, int16_t mover) {
    // The sum is done in int, so even -32768 can be negated.
    const int v = mover == white ? value : -value;
    char s[16];
    if (std::abs(v) >= 28800) {
        // A side mated at ply d of the search before the move: the mate comes d / 2 moves of
        // the mating side after it.
        const int d = (32000 - std::abs(v)) / 128;
        // With |v| = 31488, d is 512 / 128 = 4 and the text says mate in 2; d of 0 or 1 is raised
        // to 1.
        std::snprintf(s, sizeof s, "#%s%d", v < 0 ? "-" : "", std::max(d / 2, 1));
    } else {
        // The sign is written apart because the whole part may be 0: -128 becomes "-0.50", and
        // -832 becomes "-3.25".
        std::snprintf(s, sizeof s, "%s%d.%02d", v < 0 ? "-" : "", std::abs(v) / 256, std::abs(v) % 256 * 100 / 256);
    }
    return s;
}

uint32_t GameRecordSerial() { return recordNumber; }
int GameRecordLength() { return static_cast<int>(recordedMoves.size()); }

// The moves are written before the tags, because the result is known only when the replay reaches
// the last position.
std::string GameRecordPgn(const PgnHeader& h) {
    std::string body, result = "*";
    std::string line;
    auto add = [&](const std::string& word) {
        // Export lines stay within 80 characters.
        if (!line.empty() && line.size() + 1 + word.size() > 79) {
            // A single word longer than the limit is not cut; it gets a line to itself.
            body += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    };
    const bool whole = ReplayGameRecord([&](int i, const ChessMove& m, bool) {
        // The closing visit, with the last position standing. Missing legal moves are looked at
        // first, so a checkmate on the hundredth reversible ply still wins.
        if (!IsMove(m)) {
            if (LegalMoves().empty())
                result = InCheck() ? (player == white ? "0-1" : "1-0") : "1/2-1/2";
            else if (FiftyMoveCount() >= 100 || RepetitionCount(0) >= 3)
                result = "1/2-1/2";
            return false;
        }
        // Black's move gets a number only when the record begins with it: at ply 5 that is "3...".
        if (player == white)
            add(std::to_string(pliesPlayed / 2 + 1) + ".");
        else if (i == 0)
            add(std::to_string(pliesPlayed / 2 + 1) + "...");
        add(SanText(m));
        if (const auto a = annotations.find(i); a != annotations.end()) {
            const MoveAnnotation& note = a->second;
            if (note.nag) add("$" + std::to_string(note.nag));
            // The comment's words wrap with the rest; its evaluation stays on one line.
            std::vector<std::string> words;
            for (size_t p = 0; p < note.comment.size();) {
                const size_t e = std::min(note.comment.find(' ', p), note.comment.size());
                // Runs of spaces yield no empty words.
                if (e > p) words.push_back(note.comment.substr(p, e - p));
                p = e + 1;
            }
            // Pushed as one word with its inner space, which is what keeps it from being wrapped.
            if (!note.eval.empty()) words.push_back("[%eval " + note.eval + "]");
            if (!words.empty()) {
                words.front() = "{" + words.front();
                words.back() += "}";
            }
            for (const std::string& w : words) add(w);
        }
        return true;
    });
    if (!whole) return "";
    add(result);
    body += line + "\n";

    auto tag = [](const char* name, const std::string& value) {
        std::string v;
        for (char c : value) {
            // Quotes and backslashes are escaped as ReadTag undoes them; characters outside
            // printable ASCII are left out.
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

namespace {

// Reading PGN: a cursor over the text.
struct PgnCursor {
    // A view only: the caller's text must outlive the cursor.
    std::string_view text;
    size_t at = 0;
    bool Done() const { return at >= text.size(); }
    // Gives a zero at the end, so that comparing with a character needs no test of Done first.
    char Peek() const { return Done() ? '\0' : text[at]; }
    void SkipBlanks() {
        while (!Done() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    // Up to (and over) the closing character, or the end.
    std::string_view Until(char close) {
        // The closing character is consumed but not returned; without one, the rest of the text
        // is.
        const size_t from = at;
        const size_t end = text.find(close, at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        return text.substr(from, (end == std::string_view::npos ? text.size() : end) - from);
    }
};

bool IsResult(std::string_view w) { return w == "1-0" || w == "0-1" || w == "1/2-1/2" || w == "*"; }

uint8_t SuffixNag(std::string_view s) {
    constexpr std::string_view kSuffixes[] = {"!", "?", "!!", "??", "!?", "?!"};
    // The place in the table plus one is the NAG: "?" is 2, "?!" is 6. Other runs, such as "!!!",
    // give 0.
    for (size_t k = 0; k < std::size(kSuffixes); ++k)
        if (s == kSuffixes[k]) return static_cast<uint8_t>(k + 1);
    return 0;
}

void ReadTag(PgnCursor& c, PgnGame& g) {
    ++c.at;  // '['
    c.SkipBlanks();
    std::string name;
    while (!c.Done() && !std::isspace(static_cast<unsigned char>(c.Peek())) && c.Peek() != '"' && c.Peek() != ']')
        name += c.text[c.at++];
    c.SkipBlanks();
    std::string value;
    if (c.Peek() == '"') {
        ++c.at;
        while (!c.Done() && c.Peek() != '"') {
            // A backslash lets the next character through as it is, so an escaped quote does not
            // end the value.
            if (c.Peek() == '\\' && c.at + 1 < c.text.size()) ++c.at;
            value += c.text[c.at++];
        }
    }
    // Searched for only after the quoted value, so a ']' inside the quotes does not close the tag.
    // A repeated tag keeps its last value.
    c.Until(']');
    if (!name.empty()) g.tags[name] = value;
}

// A variation, with the variations and comments inside it.
void SkipVariation(PgnCursor& c) {
    // Entered with the cursor on the '(', which the loop itself counts as the first. Comments are
    // passed over whole, so brackets inside them do not count.
    int open = 0;
    while (!c.Done()) {
        const char ch = c.text[c.at++];
        if (ch == '{') c.Until('}');
        else if (ch == ';') c.Until('\n');
        else if (ch == '(') ++open;
        else if (ch == ')' && --open == 0) return;
    }
}

}  // namespace

std::vector<PgnGame> ReadPgnGames(std::string_view text) {
    std::vector<PgnGame> games;
    PgnCursor c{text};
    PgnGame g;
    // inMoves says that the board has been set up for g; any says that g holds something worth
    // keeping.
    bool inMoves = false, any = false;
    auto finish = [&] {
        if (any) games.push_back(std::move(g));
        g = PgnGame{};
        inMoves = any = false;
    };
    for (c.SkipBlanks(); !c.Done(); c.SkipBlanks()) {
        const char ch = c.Peek();
        if (ch == '%' && (c.at == 0 || c.text[c.at - 1] == '\n')) {
            c.Until('\n');  // an escaped line
        } else if (ch == '[') {
            // A tag after moves opens the next game, even when the last one ended without a
            // result.
            if (inMoves) finish();
            ReadTag(c, g);
            any = true;
        } else if (ch == '{' || ch == ';') {
            ++c.at;
            std::string_view comment = c.Until(ch == '{' ? '}' : '\n');
            // Its words, whatever blanks and line breaks part them.
            std::string cleaned;
            for (char k : comment) {
                if (!std::isspace(static_cast<unsigned char>(k))) cleaned += k;
                else if (!cleaned.empty() && cleaned.back() != ' ') cleaned += ' ';
            }
            if (!cleaned.empty() && cleaned.back() == ' ') cleaned.pop_back();
            // Comments before the first move have no move to belong to and are dropped.
            if (!g.comments.empty() && !cleaned.empty()) {
                std::string& to = g.comments.back();
                to += (to.empty() ? "" : " ") + cleaned;
            }
        } else if (ch == '(') {
            SkipVariation(c);
        } else if (ch == '$') {
            ++c.at;
            int n = 0;
            while (std::isdigit(static_cast<unsigned char>(c.Peek()))) n = n * 10 + (c.text[c.at++] - '0');
            // The NAG goes to the latest move; 0, numbers above 255 and those before the first
            // move are ignored.
            if (!g.nags.empty() && n > 0 && n < 256) g.nags.back().push_back(static_cast<uint8_t>(n));
        } else {
            size_t end = c.at;
            while (end < c.text.size() && !std::isspace(static_cast<unsigned char>(c.text[end])) &&
                   std::string_view("{}()[];$").find(c.text[end]) == std::string_view::npos)
                ++end;
            if (end == c.at) {
                ++c.at;  // a stray ')' or ']'
                continue;
            }
            std::string_view word = c.text.substr(c.at, end - c.at);
            c.at = end;
            // Tested before move numbers, because "1-0" begins with a digit too and would
            // otherwise be tried as a move.
            if (IsResult(word)) {
                g.result = std::string(word);
                any = true;
                finish();
                continue;
            }
            // A move number, perhaps run together with its move ("12.e4", "3...Nf6").
            size_t k = 0;
            while (k < word.size() && std::isdigit(static_cast<unsigned char>(word[k]))) ++k;
            // "12.e4" loses three characters and leaves "e4", and a bare "12" is skipped. "0-0"
            // has no dot after its digit, so it passes whole as castling.
            if (k > 0 && k < word.size() && word[k] == '.') {
                while (k < word.size() && word[k] == '.') ++k;
                word.remove_prefix(k);
            } else if (k == word.size()) {
                continue;
            }
            if (word.empty()) continue;
            if (!inMoves) {
                inMoves = any = true;
                // The board is set up only at the first move, when the tags have been read and a
                // FEN among them is known.
                const auto fen = g.tags.find("FEN");
                const std::string why = SetUpFen(fen == g.tags.end() ? kStartFen : std::string_view(fen->second));
                if (!why.empty()) g.error = "its position cannot be set up: " + why;
            }
            // After an error the moves are passed over, yet reading goes on to the game's end so
            // that the next game starts cleanly.
            if (!g.error.empty()) continue;
            size_t suffix = word.size();
            while (suffix > 0 && (word[suffix - 1] == '!' || word[suffix - 1] == '?')) --suffix;
            const uint8_t nag = SuffixNag(word.substr(suffix));
            const ChessMove m = MoveFromSan(word.substr(0, suffix));
            if (!IsMove(m)) {
                // The number counts plies, not full moves.
                g.error = "move " + std::to_string(g.moves.size() + 1) + " (" + std::string(word) + ") is not legal";
                continue;
            }
            // moves, nags and comments grow together, so the same index means the same move in
            // each and back() is the latest move's entry.
            g.moves.push_back(m);
            g.nags.emplace_back();
            if (nag) g.nags.back().push_back(nag);
            g.comments.emplace_back();
            // The next word is matched against the legal moves of the position this leaves.
            PlayGameMove(m);
        }
    }
    if (any && g.result.empty() && g.error.empty()) g.error = "the game has no result";
    // Hands over a last game that no result token closed.
    finish();
    return games;
}
