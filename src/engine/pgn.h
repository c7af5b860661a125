// Games as PGN: moves in standard algebraic notation (written and read with the engine's own
// move generator), the position as FEN, and the record of the game in progress, kept up with
// the game so that it can be written out whole at any time, however long it grew.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

// The game position as FEN (castling rights and the en passant square as the engine reads
// them, the halfmove clock from the reversible moves in the history).
std::string GameFen();
// The standard algebraic notation of a legal move of player in the game position (depth -1):
// "Nbd7", "exd6", "O-O", "e8=Q+", "Qh7#".
std::string SanText(const ChessMove& move);
// The legal move a SAN text names ("Nf3", "exd5", "O-O" or "0-0", "e8=Q"; a check sign or an
// annotation after it is allowed), or kNoMove.
ChessMove MoveFromSan(std::string_view text);

// --- The record of the game -----------------------------------------------------------

// A game begins from the game position as it stands (a new game, a set-up, a loaded one).
void StartGameRecord();
// Takes in the moves made and taken back since the last look; the game position must stand
// (between moves, or with the search line taken off the board).
void SyncGameRecord();
// A number that changes at each StartGameRecord: which game the record holds.
uint32_t GameRecordSerial();
// The plies recorded.
int GameRecordLength();
// The user's own move has just been made (the engine's moves are not): the review judges the
// user's moves only.
void MarkUserMove();
// Any game move has just been made: until MarkUserMove says otherwise it is the engine's.
void MarkEngineMove();
// Replays the recorded game on the engine's board from its start: visit(i, move, byUser) with
// the position before move i standing (depth -1), then visit(length, kNoMove, false) at the
// end; a visit answering false stops. The game position is put back afterwards. false when the
// record lost moves or does not replay.
bool ReplayGameRecord(const std::function<bool(int ply, const ChessMove& move, bool byUser)>& visit);

// The engine's game as it stands (board, pieces, sides, history, move buffer): kept when the
// keeper is made and put back when it goes.
class KeptGame {
public:
    KeptGame();
    ~KeptGame();
    KeptGame(const KeptGame&) = delete;
    KeptGame& operator=(const KeptGame&) = delete;

private:
    struct State;
    std::unique_ptr<State> state;
};

// What the PGN says after a recorded move: a NAG ($2 "?", $4 "??", $6 "?!"; 0 none) and a
// comment, whose evaluation ("-3.20", "#2"; empty for none) is written as [%eval ...].
struct MoveAnnotation {
    uint8_t nag = 0;
    std::string comment;
    std::string eval;
};
// The annotations of the recorded moves by their index, in place of any earlier ones; a move
// taken back loses its annotation.
void AnnotateGameRecord(const std::map<int, MoveAnnotation>& annotations);
// A value (1/256 pawn, for the side to move after the move) as [%eval] writes it, from
// White's side: pawns with two decimals, or "#n" / "#-n" for a mate in n moves.
std::string PgnEvalText(int16_t valueForMover, int16_t mover);

// What the PGN says beside the moves.
struct PgnHeader {
    std::string event, site, date, round, white, black;
    int level = 0;
};
// The recorded game as one PGN game: the seven-tag roster, the level, the set-up (SetUp and
// FEN) when it did not begin at the initial position, and the moves with the result of its
// last position: "1-0" or "0-1" for a checkmate, "1/2-1/2" for stalemate, the fifty-move rule
// or a threefold repetition, "*" while it goes on. The game position is left as it was.
// Empty when the record lost moves (it never does while SyncGameRecord sees every turn).
std::string GameRecordPgn(const PgnHeader& header);

// --- Reading PGN ---------------------------------------------------------------------------

// One game read from PGN text: the tags, the moves (checked against the rules from the FEN
// tag's position, or the initial one), the NAGs and the comment after each move, the result.
struct PgnGame {
    std::map<std::string, std::string> tags;
    std::vector<ChessMove> moves;
    std::vector<std::vector<uint8_t>> nags;  // per move; "?", "??", "?!", "!", "!!", "!?" as NAGs
    std::vector<std::string> comments;       // per move, "" for none (several are joined)
    std::string result;
    std::string error;  // "" when the game was read whole
};
// Reads the games of a PGN text (export or import format: move numbers, suffix annotations,
// NAGs, brace and rest-of-line comments, variations skipped). The engine's board is left with
// the last game's final position.
std::vector<PgnGame> ReadPgnGames(std::string_view text);
