/*
 * Keeps one record per menu line of how far a lesson has got, turns it into the menu's marks and
 * moves it to and from the progress file. RecordLessonVisit changes a record when a lesson
 * returns, and RecordLines writes the records out as text. Reading takes two steps:
 * StageRecordLine checks each line into a StagedRecords, then CommitRecords replaces lessonRecords
 * and gamesByLevel together, so a bad line changes neither.
 */
#include "shell/lesson_record.h"

#include <algorithm>
#include <cstdio>

#include "lessons/registry.h"
#include "play/games_pgn.h"
#include "play/lesson13.h"
#include "shell/progress_file.h"

std::vector<LessonRecord> lessonRecords(Lessons().size());

namespace {
// A day as 20260115: a month 1..12 and a day 1..31 of a year 1970..9999.
bool IsDay(int32_t d) { return d / 10000 >= 1970 && d / 100 % 100 >= 1 && d / 100 % 100 <= 12 && d % 100 >= 1 && d % 100 <= 31; }
}  // namespace

std::string_view LessonKey(int16_t line) {
    const LessonEntry* e = LessonAt(line);
    return e ? e->key : "";
}

int16_t LessonLineOfKey(std::string_view key) {
    // Lines without a word hold "", so an empty key must be refused or it would match the first of
    // them.
    for (size_t l = 0; l < Lessons().size(); ++l)
        if (!key.empty() && Lessons()[l].key == key) return int16_t(l);
    return -1;
}

bool LessonScored(int16_t line) {
    const LessonEntry* e = LessonAt(line);
    return e && e->progress;
}

bool IsGamesLine(int16_t line) {
    const LessonEntry* e = LessonAt(line);
    // Known by its entry point, so moving the line within the registry changes nothing here.
    return e && e->run == RunLesson13AgainstTheComputer;
}

void RecordLessonVisit(int16_t line, bool leftForMenu, const SeriesEnding& ending, int32_t today) {
    if (line < 0 || size_t(line) >= lessonRecords.size() || LessonKey(line).empty()) return;
    LessonRecord& r = lessonRecords[size_t(line)];
    if (r.state == LessonState::NotStarted) r.state = LessonState::Started;
    // A real visit gives the lesson a card of its own, which RecordLines then writes.
    r.inferred = false;
    const bool finished = !IsGamesLine(line) && (LessonScored(line) ? ending.happened : !leftForMenu);
    if (LessonScored(line) && ending.happened) {
        // The last score follows each run while the best only rises: 83 and then 60 leaves best
        // 83, last 60. StageRecordLine relies on best never being below last.
        r.last = ending.percentage;
        r.best = std::max(r.best, ending.percentage);
    }
    if (!finished) return;
    r.state = LessonState::Finished;
    // A later finish keeps the first day. StageRecordLine refuses a finished card with day 0, so
    // today must be a real day.
    if (r.finishedOn == 0) r.finishedOn = today;
}

int16_t StarsOf(int16_t percentage) { return percentage >= 90 ? 3 : percentage >= 60 ? 2 : 1; }

int16_t MarkSpriteOf(int16_t line) {
    if (line < 0 || size_t(line) >= lessonRecords.size()) return 0;
    const LessonRecord& r = lessonRecords[size_t(line)];
    switch (r.state) {
        case LessonState::NotStarted: return 0;
        case LessonState::Started: return 3;
        // A best of 95 gives 3 + 3 = 6, a best of 0 still gives 4, and -1 gives 7.
        case LessonState::Finished: return r.best >= 0 ? int16_t(3 + StarsOf(r.best)) : 7;
    }
    return 0;
}

std::vector<std::string> RecordLines() {
    std::vector<std::string> out;
    for (int16_t l = 0; size_t(l) < lessonRecords.size(); ++l) {
        const LessonRecord& r = lessonRecords[size_t(l)];
        // An inferred record stays out of the file; ProgressRead works it out again from the
        // lesson's own lines.
        if (r.state == LessonState::NotStarted || r.inferred || LessonKey(l).empty()) continue;
        // The state goes out as its enum number, so the order of LessonState is part of the file
        // format.
        out.push_back("card " + std::string(LessonKey(l)) + " " + std::to_string(int(r.state)) + " " +
                      std::to_string(r.best) + " " + std::to_string(r.last) + " " + std::to_string(r.finishedOn));
    }
    for (size_t level = 0; level < gamesByLevel.size(); ++level) {
        const GameTally& t = gamesByLevel[level];
        if (t.won == 0 && t.drawn == 0 && t.lost == 0) continue;
        out.push_back("games " + std::to_string(level) + " " + std::to_string(t.won) + " " + std::to_string(t.drawn) +
                      " " + std::to_string(t.lost));
    }
    return out;
}

bool StageRecordLine(const std::vector<std::string_view>& w, StagedRecords& st, std::string& why) {
    if (w[0] == "card") {
        // A wrong word count gives -1 too, which ends the test below before it reaches a missing
        // word.
        const int16_t line = w.size() == 6 ? LessonLineOfKey(w[1]) : -1;
        int32_t state = 0, best = 0, last = 0, day = 0;
        // Beyond the ranges the fields must agree: finished exactly when there is a day, both
        // scores or neither, best not below last. "2 83 60 20260115" passes; "1 60 83 0" fails on
        // the scores.
        if (line < 0 || !ParseFileNumber(w[2], 1, 2, state) || !ParseFileNumber(w[3], -1, 100, best) ||
            !ParseFileNumber(w[4], -1, 100, last) || !ParseFileNumber(w[5], 0, 99991231, day) || (day != 0 && !IsDay(day)) ||
            (state == 2) != (day != 0) || (best < 0) != (last < 0) || best < last) {
            why = "not a card line";
            return false;
        }
        if (st.seenLessons[size_t(line)]) {
            why = "a second card of " + std::string(w[1]);
            return false;
        }
        st.seenLessons[size_t(line)] = true;
        st.lessons[size_t(line)] = {LessonState(state), int16_t(best), int16_t(last), day};
        return true;
    }
    int32_t level = 0, n[3] = {};
    if (w.size() != 5 || !ParseFileNumber(w[1], 0, 9, level) || !ParseFileNumber(w[2], 0, 9999, n[0]) ||
        !ParseFileNumber(w[3], 0, 9999, n[1]) || !ParseFileNumber(w[4], 0, 9999, n[2])) {
        why = "not a games line";
        return false;
    }
    if (st.seenLevels[size_t(level)]) {
        why = "a second games line of level " + std::to_string(level);
        return false;
    }
    st.seenLevels[size_t(level)] = true;
    st.games[size_t(level)] = {int16_t(n[0]), int16_t(n[1]), int16_t(n[2])};
    return true;
}

void CommitRecords(const StagedRecords& st) {
    lessonRecords = st.lessons;
    // Levels without a games line are zero in the staged copy, so their old tallies go.
    for (size_t l = 0; l < gamesByLevel.size(); ++l)
        gamesByLevel[l] = {st.games[l][0], st.games[l][1], st.games[l][2]};
}

void ClearRecords() { CommitRecords(StagedRecords{}); }

std::string DayText(int32_t day) {
    if (day == 0) return "";
    char s[16];
    std::snprintf(s, sizeof s, "%02d.%02d.%04d", int(day % 100), int(day / 100 % 100), int(day / 10000));
    return s;
}
