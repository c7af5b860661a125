// The lessons' state kept between runs, one entry a lesson. To add a lesson: one entry with a
// new key, its series through SeriesOf, each score through ScoreOf, anything else through
// NumbersOf. A key, a record name or a record's length that changes makes old files load as
// damaged, so change them only together with the file's version (progress_file.cpp).
// Lessons 3b, 4b and 10 keep nothing between visits; lesson 13's game is CHESS.SAV's.
#include "lessons/progress_table.h"

#include "lessons/l01_chessboard.h"
#include "lessons/l02_piece_moves.h"
#include "lessons/l02a_placing.h"
#include "lessons/l02h_review.h"
#include "lessons/l03_capturing_en_passant.h"
#include "lessons/l04_check_castling_mate.h"
#include "lessons/l05_exchanges.h"
#include "lessons/l06_defence.h"
#include "lessons/l07_check_to_the_king.h"
#include "lessons/l08_checkmates.h"
#include "lessons/l09_attacks.h"
#include "lessons/l11_review.h"

ProgressRecord SeriesOf(std::string_view name, std::span<SeriesEntry> series) { return {name, series, {}}; }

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
std::vector<int16_t*> Lesson1Points(std::array<SquareNameExercise, kLesson1SeriesLength>& series) {
    std::vector<int16_t*> at;
    for (SquareNameExercise& e : series) at.push_back(&e.value);
    return at;
}

// Lesson 2a: each exercise's points, then where each of its pieces stands (placed is -1 or 1,
// the square 0 while unplaced).
std::vector<ProgressRecord> PlacementRecords(std::string_view points, std::string_view placed,
                                       std::string_view squares, std::span<PlacementExercise> series) {
    std::vector<int16_t*> v, p, s;
    for (PlacementExercise& ex : series) {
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
            ScoreOf("c1", *p.firstScore.total, *p.firstScore.lost, *p.firstScore.percentage),
            ScoreOf("c2", *p.secondScore.total, *p.secondScore.lost, *p.secondScore.percentage)};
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
         {NumbersOf("s1", Lesson1Points(lesson1FirstSeries), 0, 2),
          NumbersOf("s2", Lesson1Points(lesson1SecondSeries), 0, 2),
          ScoreOf("c1", lesson1FirstTotal, lesson1FirstLost, lesson1FirstPercentage),
          ScoreOf("c2", lesson1SecondTotal, lesson1SecondLost, lesson1SecondPercentage),
          NumbersOf("ex", {&lesson1CurrentExercise}, -1, kLesson1SeriesLength - 1)}},
        {"l2a", Join(PlacementRecords("s1", "p1", "q1", lesson2aFirstSeries),
                     PlacementRecords("s2", "p2", "q2", lesson2aSecondSeries),
                     std::vector{ScoreOf("c1", lesson2aFirstTotal, lesson2aFirstLost, lesson2aFirstPercentage),
                                 ScoreOf("c2", lesson2aSecondTotal, lesson2aSecondLost, lesson2aSecondPercentage)})},
        {"l2king", PieceRecords(kKingLesson)},
        {"l2rook", PieceRecords(kRookLesson)},
        {"l2bishop", PieceRecords(kBishopLesson)},
        {"l2queen", PieceRecords(kQueenLesson)},
        {"l2knight", PieceRecords(kKnightLesson)},
        {"l2pawn", PieceRecords(kPawnLesson)},
        {"l2h", {SeriesOf("s", lesson2hSeries), ScoreOf("c", lesson2hTotal, lesson2hLost, lesson2hPercentage)}},
        {"l3a", {SeriesOf("s", lesson3aSeries), ScoreOf("c", lesson3aTotal, lesson3aLost, lesson3aPercentage)}},
        {"l4a", {SeriesOf("s", lesson4aSeries), ScoreOf("c", lesson4aTotal, lesson4aLost, lesson4aPercentage)}},
        {"l4c", {SeriesOf("s", lesson4cSeries), ScoreOf("c", lesson4cTotal, lesson4cLost, lesson4cPercentage)}},
        {"l7",
         {SeriesOf("s1", lesson7FirstSeries), SeriesOf("s2", lesson7SecondSeries),
          ScoreOf("c1", lesson7FirstTotal, lesson7FirstLost, lesson7FirstPercentage),
          ScoreOf("c2", lesson7SecondTotal, lesson7SecondLost, lesson7SecondPercentage)}},
        {"l8",
         {SeriesOf("s1", lesson8FirstSeries), SeriesOf("s2", lesson8SecondSeries), SeriesOf("s3", lesson8ThirdSeries),
          ScoreOf("c", lesson8Total, lesson8Lost, lesson8Percentage)}},
        {"l5",
         {SeriesOf("s1", lesson5FirstSeries), SeriesOf("s2", lesson5SecondSeries),
          ScoreOf("c1", lesson5FirstTotal, lesson5FirstLost, lesson5FirstPercentage),
          ScoreOf("c2", lesson5SecondTotal, lesson5SecondLost, lesson5SecondPercentage)}},
        {"l6",
         {SeriesOf("s1", lesson6FirstSeries), SeriesOf("s2", lesson6SecondSeries),
          ScoreOf("c1", lesson6FirstTotal, lesson6FirstLost, lesson6FirstPercentage),
          ScoreOf("c2", lesson6SecondTotal, lesson6SecondLost, lesson6SecondPercentage)}},
        {"l9", {SeriesOf("s", lesson9Series), ScoreOf("c", lesson9Total, lesson9Lost, lesson9Percentage)}},
        {"l11", {SeriesOf("s", lesson11Series), ScoreOf("c", lesson11Total, lesson11Lost, lesson11Percentage)}},
    };
    return table;
}
