// Exercise records and series: scoring, resets and the choice of the next exercise.
#include "lessons/framework/exercises.h"

#include "board/board_view.h"

void UpdatePercentage(int16_t& total, int16_t& lost, int16_t& percentage) {
    percentage = total == 0 ? int16_t(0) : int16_t(int32_t(total) * 100 / (int32_t(total) + lost));
}

void ScoreRight(SeriesEntry& entry, int16_t& total, int16_t& lost, int16_t& percentage) {
    total = int16_t(total + entry.value);
    entry.value = 0;
    UpdatePercentage(total, lost, percentage);
}

void ScorePenalty(SeriesEntry& entry, int16_t& total, int16_t& lost, int16_t& percentage) {
    if (entry.value > 0) {
        --entry.value;
        ++lost;
    }
    UpdatePercentage(total, lost, percentage);
}

void ScoreShownAnswer(SeriesEntry& entry, int16_t& total, int16_t& lost, int16_t& percentage) {
    lost = int16_t(lost + entry.value);
    entry.value = 0;
    UpdatePercentage(total, lost, percentage);
}

void ResetSeries(std::span<SeriesEntry> series, int16_t& total, int16_t& lost, int16_t& percentage) {
    for (SeriesEntry& e : series) {
        e.value = 2;
        if (e.exercise) e.exercise->found.fill(0);
    }
    total = lost = percentage = 0;
}

int16_t IsAnswerSquare(int16_t sq, std::span<const SquareName> solutions) {
    for (const SquareName& s : solutions)
        if (NameToSquare(s) == sq) return 1;
    return 0;
}

int16_t NextOpenExercise(std::span<const SeriesEntry> series, int16_t start) {
    const auto count = int16_t(series.size());
    if (count == 0) return -1;
    if (start < 0) start = int16_t(count - 1);
    if (start > count - 1) start = 0;
    for (int16_t k = 0; k < count; ++k) {
        const auto i = int16_t((start + k) % count);
        if (series[size_t(i)].value != 0) return i;
    }
    return -1;
}

int16_t PreviousOpenExercise(std::span<const SeriesEntry> series, int16_t i) {
    do --i;
    while (i >= 0 && series[size_t(i)].value == 0);
    return i;
}


int16_t GradeOf(int16_t percentage) {
    if (percentage <= 30) return 0;
    if (percentage <= 60) return 1;
    if (percentage <= 80) return 2;
    return 3;
}
