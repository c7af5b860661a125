#include "engine/game_review.h"

#include <algorithm>

#include "engine/evaluate.h"
#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/game_state.h"
#include "engine/search_front.h"
#include "engine/transposition.h"

namespace {

constexpr int kMate = 28800;           // a value beyond it is a mate
constexpr int kValueCap = 5120;        // 20 pawns: more is a won game, however much
constexpr int kMistakeDrop = 384;      // 1.5 pawns
constexpr int kBlunderDrop = 768;      // 3 pawns
constexpr int kInaccuracyDrop = 192;   // 0.75 pawn
constexpr int kAlreadyLost = -1280;    // 5 pawns behind before the move
constexpr int kStillWinning = 1280;    // 5 pawns ahead after it
constexpr int kMateMissedPlies = 2;    // moves: a missed mate in one or two counts

// The one place where the review asks the search: every legal move of player in the position on
// the board scored to the given depth, the same on every machine and after any game: no random
// bonus of a low level, the whole evaluation, and no earlier search's value in the handling of
// draws. Nor is it any move's search: no clock, no node budget, no stop a finished search left
// set, and no front end to poll (the review reads the user's keys itself, between moves).
std::vector<RootScore> ScoreEveryMove(int plies) {
    const int16_t level = playingLevel, sight = evaluationSight, lastValue = bestLineValue;
    const int16_t stopped = stopSearch, own = thinkingOwnMove, ponder = pondering;
    SearchFront& front = ActiveSearchFront();
    SetSearchFront(nullptr);
    playingLevel = 9;
    evaluationSight = 16;
    bestLineValue = 0;
    stopSearch = thinkingOwnMove = pondering = 0;
    depth = 0;
    // What the game's searches (and thinking on the user's time) left in the table differs
    // from machine to machine; an empty one makes the review the same everywhere.
    ClearTable();
    std::vector<RootScore> scores = ScoreRootMoves(plies);
    depth = -1;
    SetSearchFront(&front);
    playingLevel = level;
    evaluationSight = sight;
    bestLineValue = lastValue;
    stopSearch = stopped;
    thinkingOwnMove = own;
    pondering = ponder;
    return scores;
}

// The moves of the mating side to the mate, for a value beyond kMate.
int MateMoves(int value) { return ((32000 - std::abs(value)) / 128 + 1) / 2; }

int Capped(int v) { return std::clamp(v, -kValueCap, kValueCap); }

std::array<int8_t, 64> ViewPosition() {
    std::array<int8_t, 64> view{};
    for (int v = 0; v < 64; ++v) {
        const BoardEntry& e = board[(v / 8) * 16 + v % 8];
        view[size_t(v)] = e.piece ? int8_t(kViewCodeOfPiece[size_t(e.color * 7 + e.piece)]) : int8_t(-1);
    }
    return view;
}

// The engine's best reply to the move, when it takes a piece: that piece is what the move lost.
void FindLostPiece(ReviewedMove& r) {
    const KeptGame keep;
    PlayGameMove(r.played);
    const std::vector<RootScore> replies = ScoreEveryMove(kReviewPlies - 1);
    const RootScore* best = nullptr;
    for (const RootScore& s : replies)
        if (!best || s.value > best->value) best = &s;
    if (best && best->move.captured && best->move.captured != king) {
        r.lostSquare = best->move.to;
        r.lostPiece = best->move.captured;
        r.kind = MistakeKind::PieceLost;
    }
}

// Judges the user's move in the position on the board: true when it is a mistake or an
// inaccuracy, with r filled in.
bool Judge(const ChessMove& played, ReviewedMove& r) {
    r.scores = ScoreEveryMove(kReviewPlies);
    if (r.scores.size() < 2) return false;  // a forced move
    const RootScore* best = &r.scores.front();
    for (const RootScore& s : r.scores)
        if (s.value > best->value) best = &s;
    r.played = played;
    r.best = best->move;
    r.bestValue = best->value;
    r.playedValue = ValueOfMove(r, played);
    const int b = r.bestValue, p = r.playedValue;
    if (p >= b - kReviewMargin) return false;
    if (b > -kMate && p <= -kMate) {
        r.kind = MistakeKind::MateAllowed;
        r.nag = 4;
        r.severity = 30000;
    } else if (b >= kMate && MateMoves(b) <= kMateMissedPlies && p < kMate) {
        r.kind = MistakeKind::MateMissed;
        r.mateMoves = int16_t(MateMoves(b));
        r.nag = r.mateMoves == 1 ? 4 : 2;
        r.severity = 29000 - r.mateMoves;
    } else {
        // A game already lost, or still clearly won after the move, has no mistake of this kind.
        if (b <= kAlreadyLost || p >= kStillWinning) return false;
        const int drop = Capped(b) - Capped(p);
        if (drop < kInaccuracyDrop) return false;
        r.severity = drop;
        if (drop < kMistakeDrop) {
            r.kind = MistakeKind::Inaccuracy;
            r.nag = 6;
        } else {
            r.kind = MistakeKind::BetterMove;
            r.nag = drop >= kBlunderDrop ? 4 : 2;
            FindLostPiece(r);
        }
    }
    r.mover = player;
    r.moveNumber = int16_t(pliesPlayed / 2 + 1);
    r.position = ViewPosition();
    r.bestSan = SanText(r.best);
    return true;
}

}  // namespace

GameReview ReviewGame(const std::function<bool(int, int)>& keepGoing) {
    GameReview review;
    ReplayGameRecord([&](int, const ChessMove&, bool byUser) {
        review.userMoves += byUser;
        return true;
    });
    std::vector<ReviewedMove> found;
    bool goOn = true;
    review.replayed = ReplayGameRecord([&](int i, const ChessMove& m, bool byUser) {
        if (!IsMove(m) || !byUser) return true;
        goOn = keepGoing(review.looked, review.userMoves);
        if (!goOn) return false;
        ReviewedMove r;
        r.index = i;
        if (Judge(m, r)) (r.kind == MistakeKind::Inaccuracy ? review.inaccuracies : found).push_back(std::move(r));
        ++review.looked;
        return true;
    });
    if (goOn) keepGoing(review.looked, review.userMoves);
    // The worst ones, shown in the order they were played.
    std::stable_sort(found.begin(), found.end(),
                     [](const ReviewedMove& a, const ReviewedMove& b) { return a.severity > b.severity; });
    if (found.size() > kReviewMistakes) found.resize(kReviewMistakes);
    std::sort(found.begin(), found.end(), [](const ReviewedMove& a, const ReviewedMove& b) { return a.index < b.index; });
    review.mistakes = std::move(found);
    return review;
}

int16_t ValueOfMove(const ReviewedMove& reviewed, const ChessMove& move) {
    for (const RootScore& s : reviewed.scores)
        if (MovesEqual(s.move, move)) return s.value;
    return -32767;
}

bool AsGoodAsBest(const ReviewedMove& reviewed, const ChessMove& move) {
    const int16_t v = ValueOfMove(reviewed, move);
    return v > -32767 && v >= reviewed.bestValue - kReviewMargin;
}

std::map<int, MoveAnnotation> ReviewAnnotations(const GameReview& review,
                                                const std::function<std::string(const std::string&)>& betterText) {
    std::map<int, MoveAnnotation> notes;
    for (const auto* list : {&review.mistakes, &review.inaccuracies})
        for (const ReviewedMove& r : *list) {
            std::string comment = betterText(r.bestSan);
            std::replace(comment.begin(), comment.end(), '{', ' ');
            std::replace(comment.begin(), comment.end(), '}', ' ');
            notes[r.index] = {r.nag, comment, PgnEvalText(r.playedValue, r.mover)};
        }
    return notes;
}
