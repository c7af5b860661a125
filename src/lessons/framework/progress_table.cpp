// The lessons' state kept between runs, one entry a lesson. To add a lesson: one entry with a
// new key, its series through SeriesOf, each score through ScoreOf, anything else through
// NumbersOf. A key, a record name or a record's length that changes makes old files load as
// damaged, so change them only together with the file's version (progress.cpp).
// Lessons 3b, 4b and 10 keep nothing between visits; lesson 13's game is CHESS.SAV's.
#include "lessons/framework/progress_table.h"

#include "lessons/l02_piece_moves.h"
#include "lessons/l02a_placing.h"
#include "lessons/l02h_review.h"
#include "lessons/l03_capturing.h"
#include "lessons/l04_check.h"
#include "lessons/l05_exchanges.h"
#include "lessons/l07_check.h"
#include "lessons/l09_attacks.h"
#include "lessons/l11_review.h"
#include "lessons/l01_chessboard.h"

ProgressRecord SeriesOf(std::string_view name, std::span<ExSeries> series) { return {name, series, {}}; }

ProgressRecord ScoreOf(std::string_view name, int16_t& total, int16_t& lost, int16_t& percentage) {
    return {name, {}, {{&total, 0, 9999}, {&lost, 0, 9999}, {&percentage, 0, 100}}};
}

ProgressRecord NumbersOf(std::string_view name, const std::vector<int16_t*>& at, int16_t lo, int16_t hi) {
    ProgressRecord r{name, {}, {}};
    for (int16_t* p : at) r.numbers.push_back({p, lo, hi});
    return r;
}

namespace {
// Lesson 1's points, one a square to name.
std::vector<int16_t*> Less1Values(std::array<ExLess1, kLess1Count>& series) {
    std::vector<int16_t*> at;
    for (ExLess1& e : series) at.push_back(&e.value);
    return at;
}

// Lesson 2a: each exercise's points, then where each of its pieces stands (placed is -1 or 1,
// the square 0 while unplaced).
std::vector<ProgressRecord> Placements(std::string_view points, std::string_view placed,
                                       std::string_view squares, std::span<ExPlacement> series) {
    std::vector<int16_t*> v, p, s;
    for (ExPlacement& ex : series) {
        v.push_back(&ex.value);
        for (PlaceItem& item : ex.items) {
            p.push_back(&item.placed);
            s.push_back(&item.square);
        }
    }
    return {NumbersOf(points, v, 0, 2), NumbersOf(placed, p, -1, 1), NumbersOf(squares, s, 0, 63)};
}

// Lessons 2b-2g: the two series of the piece's record and their scores.
std::vector<ProgressRecord> PieceRecords(const PieceLesson& p) {
    return {SeriesOf("s1", p.first), SeriesOf("s2", p.second),
            ScoreOf("c1", *p.score1.total, *p.score1.lost, *p.score1.percentage),
            ScoreOf("c2", *p.score2.total, *p.score2.lost, *p.score2.percentage)};
}

template <typename... Parts>
std::vector<ProgressRecord> Join(Parts&&... parts) {
    std::vector<ProgressRecord> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}
}  // namespace

const std::vector<ProgressLesson>& ProgressTable() {
    static const std::vector<ProgressLesson> table{
        {"l1",
         {NumbersOf("s1", Less1Values(ex11), 0, 2), NumbersOf("s2", Less1Values(ex12), 0, 2),
          ScoreOf("c1", ScoreTot1, ScoreLost1, ScorePerCent1), ScoreOf("c2", ScoreTot2, ScoreLost2, ScorePerCent2),
          NumbersOf("ex", {&NumEx}, -1, kLess1Count - 1)}},
        {"l2a", Join(Placements("s1", "p1", "q1", Ess1), Placements("s2", "p2", "q2", Ess2),
                     std::vector{ScoreOf("c1", ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a),
                                 ScoreOf("c2", ScoreTot2_aa, ScoreLost2_aa, ScorePerCent2_aa)})},
        {"l2king", PieceRecords(LessonKing)},
        {"l2rook", PieceRecords(LessonRook)},
        {"l2bishop", PieceRecords(LessonBishop)},
        {"l2queen", PieceRecords(LessonQueen)},
        {"l2knight", PieceRecords(LessonKnight)},
        {"l2pawn", PieceRecords(LessonPawn)},
        {"l2h", {SeriesOf("s", ExSer1B), ScoreOf("c", ScoreTot1B, ScoreLost1B, ScorePerCent1B)}},
        {"l3a", {SeriesOf("s", ExSer3b), ScoreOf("c", ScoreTot3a, ScoreLost3a, ScorePerCent3a)}},
        {"l4a", {SeriesOf("s", ExSer4a), ScoreOf("c", ScoreTot4a, ScoreLost4a, ScorePerCent4a)}},
        {"l4c", {SeriesOf("s", ExSer4c), ScoreOf("c", ScoreTot4c, ScoreLost4c, ScorePerCent4c)}},
        {"l7",
         {SeriesOf("s1", ExSer7a), SeriesOf("s2", ExSer7b), ScoreOf("c1", ScoreTot7a, ScoreLost7a, ScorePerCent7a),
          ScoreOf("c2", ScoreTot7b, ScoreLost7b, ScorePerCent7b)}},
        {"l8",
         {SeriesOf("s1", ExSer8a), SeriesOf("s2", ExSer8b), SeriesOf("s3", ExSer8c),
          ScoreOf("c", ScoreTot8, ScoreLost8, ScorePerCent8)}},
        {"l5",
         {SeriesOf("s1", ExSer5a), SeriesOf("s2", ExSer5b), ScoreOf("c1", ScoreTot5a, ScoreLost5a, ScorePerCent5a),
          ScoreOf("c2", ScoreTot5b, ScoreLost5b, ScorePerCent5b)}},
        {"l6",
         {SeriesOf("s1", ExSer6a), SeriesOf("s2", ExSer6b), ScoreOf("c1", ScoreTot6a, ScoreLost6a, ScorePerCent6a),
          ScoreOf("c2", ScoreTot6b, ScoreLost6b, ScorePerCent6b)}},
        {"l9", {SeriesOf("s", ExSer9), ScoreOf("c", ScoreTot9, ScoreLost9, ScorePerCent9)}},
        {"l11", {SeriesOf("s", ExSer11), ScoreOf("c", ScoreTot11, ScoreLost11, ScorePerCent11)}},
    };
    return table;
}
