// The record makers of a lesson's progress list.
#include "lessons/framework/progress_records.h"

ProgressRecord SeriesOf(std::string_view name, std::span<SeriesEntry> series) { return {name, series, {}}; }

ProgressRecord ScoreOf(std::string_view name, Score& score) {
    return {name, {}, {{&score.total, 0, 9999}, {&score.lost, 0, 9999}, {&score.percentage, 0, 100}}};
}

ProgressRecord NumbersOf(std::string_view name, const std::vector<int16_t*>& at, int16_t lo, int16_t hi) {
    ProgressRecord r{name, {}, {}};
    // The record keeps the address, not the value, so the number pointed to must outlive the
    // record.
    for (int16_t* p : at) r.numbers.push_back({p, lo, hi});
    return r;
}

ProgressRecord PointsOf(std::string_view name, std::span<SeriesEntry> series) {
    std::vector<int16_t*> at;
    // The loop variable must stay a reference: the address of a copy would dangle after its round.
    for (SeriesEntry& e : series) at.push_back(&e.value);
    return NumbersOf(name, at, 0, 2);
}
