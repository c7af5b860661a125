// The review of a game: the user's moves looked at again, each position searched to a fixed
// depth (so a review comes out the same on every machine), and the moves that lost material,
// a mate or the win by a clear margin found. The engine carries no text: a mistake is its kind,
// its moves and its squares, which the front end says in its own words.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/pgn.h"
#include "engine/search.h"

// Plies of the search that scores every move of a position; the move after the user's is
// looked for one ply less deep.
constexpr int kReviewPlies = 4;
// At most this many mistakes are kept, the worst ones.
constexpr size_t kReviewMistakes = 5;
// A move within this much (1/256 pawn) of the best is as good as the best.
constexpr int16_t kReviewMargin = 77;

enum class MistakeKind : uint8_t {
    MateAllowed,  // after the move the engine can give mate
    MateMissed,   // a mate in one or two was there (mateMoves)
    PieceLost,    // the engine's best reply takes a piece (lostPiece on lostSquare)
    BetterMove,   // another move was much better
    Inaccuracy,   // a little worse than the best: only the record says so ("?!")
};

struct ReviewedMove {
    int index = 0;  // the move's index in the game record (0: its first move)
    int16_t moveNumber = 1;
    int16_t mover = 0;  // the colour that made it
    ChessMove played, best;
    std::string bestSan;  // the better move in algebraic notation
    int16_t playedValue = 0, bestValue = 0;  // for the mover, 1/256 pawn
    MistakeKind kind = MistakeKind::BetterMove;
    int16_t mateMoves = 0;                // the mate missed, in moves
    int8_t lostSquare = kOffBoardSquare;  // the engine's square of the piece that can be taken
    int16_t lostPiece = 0;
    std::array<int8_t, 64> position{};  // before the move: board-view codes by view square, -1 empty
    std::vector<RootScore> scores;      // every legal move with its value, to judge another try
    uint8_t nag = 0;                    // 4 "??", 2 "?", 6 "?!"
    int severity = 0;                   // the larger the worse
};

struct GameReview {
    std::vector<ReviewedMove> mistakes;      // the worst kReviewMistakes, in the order played
    std::vector<ReviewedMove> inaccuracies;  // for the record only
    int looked = 0;                          // the user's moves looked at
    int userMoves = 0;                       // the user's moves in the game
    bool replayed = false;                   // false when the record could not be replayed
};

// Reviews the user's moves of the recorded game. keepGoing(done, total) is asked before each
// of them: false cuts the review short with what was found so far. The game position and the
// search's state stand as they were afterwards.
GameReview ReviewGame(const std::function<bool(int done, int total)>& keepGoing);
// The value of a move in a reviewed position, or -32767 when it is not one of its legal moves.
int16_t ValueOfMove(const ReviewedMove& reviewed, const ChessMove& move);
// True when the move is as good as the best (within kReviewMargin).
bool AsGoodAsBest(const ReviewedMove& reviewed, const ChessMove& move);
// The record's annotations for a review: each finding's NAG with the better move in the
// comment (betterText turns its SAN into the comment's words) and the evaluation after the
// move played.
std::map<int, MoveAnnotation> ReviewAnnotations(const GameReview& review,
                                                const std::function<std::string(const std::string& san)>& betterText);
