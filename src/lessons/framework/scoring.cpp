// Exercise records and series: scoring, resets and the choice of the next exercise.
#include "lessons/framework/exercises.h"

#include "board/board_view.h"
#include "texts/texts.h"

void UpdatePercentage(Score& score) {
    // With 7 won and 2 lost this is 700 / 9 = 77, the fraction dropped. The test for 0 also avoids
    // dividing by zero before anything is won or lost.
    score.percentage =
        score.total == 0 ? int16_t(0) : int16_t(int32_t(score.total) * 100 / (int32_t(score.total) + score.lost));
}

void ScoreRight(SeriesEntry& entry, Score& score) {
    score.total = int16_t(score.total + entry.value);
    entry.value = 0;
    UpdatePercentage(score);
}

void ScorePenalty(SeriesEntry& entry, Score& score) {
    // A fresh entry is worth 2, so two penalties empty it and a third costs nothing; won, lost and
    // remaining points keep the same sum.
    if (entry.value > 0) {
        --entry.value;
        ++score.lost;
    }
    UpdatePercentage(score);
}

void ScoreShownAnswer(SeriesEntry& entry, Score& score) {
    score.lost = int16_t(score.lost + entry.value);
    entry.value = 0;
    UpdatePercentage(score);
}

void ResetSeries(std::span<SeriesEntry> series, Score& score) {
    for (SeriesEntry& e : series) {
        e.value = 2;
        // Entries may have no exercise record, and then only their points are restored.
        if (e.exercise) e.exercise->found.fill(0);
    }
    score = Score{};
}

int16_t IsAnswerSquare(int16_t sq, std::span<const SquareName> solutions) {
    for (const SquareName& s : solutions)
        if (NameToSquare(s) == sq) return 1;
    return 0;
}

int16_t NextOpenExercise(std::span<const SeriesEntry> series, int16_t start) {
    const auto count = int16_t(series.size());
    if (count == 0) return -1;
    // PreviousOpenExercise gives -1 when nothing earlier is open, which here becomes the last
    // entry.
    if (start < 0) start = int16_t(count - 1);
    if (start > count - 1) start = 0;
    for (int16_t k = 0; k < count; ++k) {
        const auto i = int16_t((start + k) % count);
        if (series[size_t(i)].value != 0) return i;
    }
    return -1;
}

int16_t PreviousOpenExercise(std::span<const SeriesEntry> series, int16_t i) {
    // The step comes before the test, so entry i itself is never looked at and i may be anything
    // up to the series' size.
    do --i;
    while (i >= 0 && series[size_t(i)].value == 0);
    return i;
}


int16_t GradeOf(int16_t percentage) {
    // The upper bounds are inclusive: 60 gives 1, 61 gives 2.
    if (percentage <= 30) return 0;
    if (percentage <= 60) return 1;
    if (percentage <= 80) return 2;
    return 3;
}

const LangText& PraiseFor(int16_t total, int16_t percentage) {
    if (total <= 0) return kPraiseLookAgain;
    if (percentage >= 100) return kPraisePerfect;
    if (percentage >= 80) return kPraiseGreat;
    if (percentage >= 60) return kPraiseGood;
    return kPraiseKeepGoing;
}
