// The progress file. Its text, one record a line, words parted by one blank:
//
//   pawnschool progress 1          the version: another number is another program's file
//   lang 2                         the language chosen (absent before one was)
//   menu 11 11 11                  chosenMenuLine, the last line run, the marked line (-1 none)
//   sound off                      the sound choice, on or off (absent: on); an older program
//                                  keeps it as a line of a lesson it does not have
//   l4a s 0 0 1 2 2 2 2 2 2 2      a series: each entry's points, "/" and the answer squares
//   l2king s1 2 1/1c0 ...          found (hex, bit n for square n) where some are
//   l4a c 5 1 83                   numbers: here a score's total, lost and percentage
//   card l4a 2 83 60 20260115      a lesson begun (1) or finished (2): best and last score
//                                  (-1 none yet), the day first finished (0 not yet)
//   games 3 2 0 1                  lesson 13 at level 3: games won, drawn and lost
//   end 1f3a9c07                   FNV-1a of every byte before this line
//
// The end line tells a whole file from a cut one and its check sum a damaged one. A lesson
// the file does not name keeps its state; lines of lessons this build does not have are kept
// and written back as they were (a build without cards keeps the card and games lines so). A
// file without card lines, as builds before them wrote, shows as begun every lesson whose
// kept state is not the one it starts with.
#include "shell/progress_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "board/board_view.h"
#include "lessons/registry.h"
#include "platform/safe_file.h"
#include "platform/sound.h"
#include "shell/lesson_record.h"
#include "shell/menu.h"
#include "shell/shell.h"

int16_t keptLanguage = -1;
bool keptSoundOff = false;
bool progressLoaded = false;

bool ParseFileNumber(std::string_view w, int32_t lo, int32_t hi, int32_t& v) {
    const bool negative = !w.empty() && w[0] == '-';
    if (negative) w.remove_prefix(1);
    if (w.empty() || w.size() > 8 || (w[0] == '0' && (w.size() > 1 || negative))) return false;
    int32_t x = 0;
    for (const char c : w) {
        if (c < '0' || c > '9') return false;
        x = x * 10 + (c - '0');
    }
    v = negative ? -x : x;
    return v >= lo && v <= hi;
}

namespace {
constexpr std::string_view kHeader = "pawnschool progress 1";
constexpr std::string_view kHeaderStem = "pawnschool progress ";
constexpr std::string_view kEnd = "end ";
constexpr size_t kMaxBytes = 64 * 1024;  // many times the largest file the table can give

std::string filePath;
bool writesHeld = false;                   // a fresh run before its first lesson ended
bool keepNothing = false;                  // the file could be neither read nor moved aside
bool failureTold = false;            // a failed write says so once a run
std::vector<std::string> keptLines;  // lines of lessons this build does not have
bool mutedAtStart = false;           // the sound as this run began (or as last written)

// The choice to keep: the mute key's, when it changed the sound this run; otherwise the one
// kept already, so that --mute is for one run.
bool SoundOffToKeep() { return SndMuted() != mutedAtStart ? SndMuted() : keptSoundOff; }

uint32_t CheckSum(std::string_view s) {
    uint32_t h = 2166136261u;
    for (const char c : s) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

std::string Hex(uint64_t v, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*llx", width, static_cast<unsigned long long>(v));
    return buf;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    for (;;) {
        const size_t blank = line.find(' ', at);
        out.push_back(line.substr(at, blank - at));
        if (blank == std::string_view::npos) return out;
        at = blank + 1;
    }
}

bool ParseNumber(std::string_view w, int16_t lo, int16_t hi, int16_t& v) {
    int32_t x = 0;
    if (!ParseFileNumber(w, lo, hi, x)) return false;
    v = int16_t(x);
    return true;
}

// Lower-case hex digits.
bool ParseHexDigits(std::string_view w, uint64_t& v) {
    v = 0;
    for (const char c : w) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        v = v << 4 | uint64_t(d);
    }
    return true;
}

// A set of squares as the writer writes it: 1 to 16 digits, no leading zero.
bool ParseSquareMask(std::string_view w, uint64_t& v) {
    return !w.empty() && w.size() <= 16 && w[0] != '0' && ParseHexDigits(w, v);
}

// The answer squares of a mark exercise, one bit a square.
uint64_t AnswerMask(const Exercise& ex) {
    uint64_t m = 0;
    for (const SquareName& s : ex.solutions) m |= uint64_t(1) << (NameToSquare(s) & 63);
    return m;
}

uint64_t FoundMask(const Exercise& ex) {
    uint64_t m = 0;
    for (size_t sq = 0; sq < 64; ++sq)
        if (ex.found[sq]) m |= uint64_t(1) << sq;
    return m;
}

// A line of a lesson this build does not have: its key and its words as our writer makes them.
bool IsForeignLessonLine(const std::vector<std::string_view>& w) {
    auto plain = [](std::string_view s, bool slash) {
        if (s.empty() || s.size() > 24) return false;
        for (const char c : s)
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || (slash && c == '/'))) return false;
        return true;
    };
    if (w.size() < 2 || w.size() > 200 || !plain(w[0], false) || !plain(w[1], false)) return false;
    for (size_t i = 2; i < w.size(); ++i)
        if (!plain(w[i], true)) return false;
    return true;
}

// What a sound text sets, gathered before anything is set.
struct Staged {
    std::vector<std::pair<int16_t*, int16_t>> numbers;
    std::vector<std::pair<Exercise*, uint64_t>> found;
    int16_t lang = -1, menuLine = 0, lastRun = 0, mark = -1;
    bool soundOff = false;
    std::vector<std::string> kept;
    StagedRecords records;
};

std::string RecordTag(const ProgressLesson& lesson, const ProgressRecord& r) {
    return std::string(lesson.key) + " " + std::string(r.name);
}

// One line of a known lesson's record into `st`; false with the reason.
bool StageRecord(const ProgressRecord& r, const std::vector<std::string_view>& w, Staged& st, std::string& why) {
    const size_t n = w.size() - 2;
    if (!r.series.empty()) {
        if (n != r.series.size()) {
            why = "wants " + std::to_string(r.series.size()) + " entries";
            return false;
        }
        for (size_t i = 0; i < n; ++i) {
            SeriesEntry& e = r.series[i];
            const std::string_view tok = w[i + 2];
            const size_t slash = tok.find('/');
            int16_t value = 0;
            uint64_t mask = 0;
            if (!ParseNumber(tok.substr(0, slash), 0, 2, value) ||
                (slash != std::string_view::npos &&
                 (!e.exercise || !ParseSquareMask(tok.substr(slash + 1), mask) || (mask & ~AnswerMask(*e.exercise))))) {
                why = "entry " + std::to_string(i + 1) + " is not one of its points and answers";
                return false;
            }
            st.numbers.emplace_back(&e.value, value);
            if (e.exercise) st.found.emplace_back(e.exercise, mask);
        }
        return true;
    }
    if (n != r.numbers.size()) {
        why = "wants " + std::to_string(r.numbers.size()) + " numbers";
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        int16_t v = 0;
        if (!ParseNumber(w[i + 2], r.numbers[i].lo, r.numbers[i].hi, v)) {
            why = "number " + std::to_string(i + 1) + " is out of its range";
            return false;
        }
        st.numbers.emplace_back(r.numbers[i].at, v);
    }
    return true;
}

bool StageLine(std::string_view line, Staged& st, std::set<std::string>& seen, std::string& why) {
    const std::vector<std::string_view> w = SplitWords(line);
    for (const std::string_view word : w)
        if (word.empty()) {
            why = "a blank too many";
            return false;
        }
    if (w[0] == "sound") {
        if (!seen.insert("sound").second) {
            why = "a second sound line";
            return false;
        }
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) {
            why = "not a sound line";
            return false;
        }
        st.soundOff = w[1] == "off";
        return true;
    }
    if (w[0] == "lang" || w[0] == "menu") {
        const bool lang = w[0] == "lang";
        if (!seen.insert(std::string(w[0])).second) {
            why = "a second " + std::string(w[0]) + " line";
            return false;
        }
        // A menu line that can be chosen (the mark may be -1, none).
        auto menuLine = [](std::string_view word, int16_t lo, int16_t& v) {
            return ParseNumber(word, lo, int16_t(Lessons().size() - 1), v) && (v == -1 || MenuLineChoosable(v));
        };
        const bool ok = lang ? w.size() == 2 && ParseNumber(w[1], 0, 4, st.lang)
                             : w.size() == 4 && menuLine(w[1], 0, st.menuLine) && menuLine(w[2], 0, st.lastRun) &&
                                   menuLine(w[3], -1, st.mark);
        if (!ok) why = "not a " + std::string(w[0]) + " line";
        return ok;
    }
    if (w[0] == "card" || w[0] == "games") return StageRecordLine(w, st.records, why);
    for (const ProgressLesson& lesson : ProgressTable()) {
        if (w[0] != lesson.key) continue;
        for (const ProgressRecord& r : lesson.records) {
            if (w.size() < 2 || w[1] != r.name) continue;
            if (!seen.insert(RecordTag(lesson, r)).second) {
                why = "a second " + std::string(lesson.key) + " " + std::string(r.name) + " line";
                return false;
            }
            if (!StageRecord(r, w, st, why)) {
                why = std::string(lesson.key) + " " + std::string(r.name) + ": " + why;
                return false;
            }
            return true;
        }
        why = "lesson " + std::string(lesson.key) + " has no such record";
        return false;
    }
    if (w[0] == "end" || !IsForeignLessonLine(w)) {
        why = "not a line of a progress file";
        return false;
    }
    st.kept.emplace_back(line);
    return true;
}
// A lesson's lines as the file has them.
std::string LessonText(const ProgressLesson& lesson) {
    std::string t;
    for (const ProgressRecord& r : lesson.records) {
        t += std::string(lesson.key) + " " + std::string(r.name);
        for (const SeriesEntry& e : r.series) {
            t += " " + std::to_string(e.value);
            if (const uint64_t m = e.exercise ? FoundMask(*e.exercise) : 0; m != 0) t += "/" + Hex(m, 1);
        }
        for (const ProgressNumber& n : r.numbers) t += " " + std::to_string(*n.at);
        t += "\n";
    }
    return t;
}

// The state every lesson starts with, taken before the first file is read: the whole text
// (to clear a child's progress) and each lesson's lines (to tell a lesson begun).
struct Pristine {
    std::string text;
    std::vector<std::string> lessons;  // in table order
};
const Pristine& PristineState() {
    static const Pristine p = [] {
        Pristine q{ProgressWrite(), {}};
        for (const ProgressLesson& lesson : ProgressTable()) q.lessons.push_back(LessonText(lesson));
        return q;
    }();
    return p;
}
}  // namespace

ProgressStatus ProgressRead(std::string_view text, std::string& why) {
    PristineState();
    const size_t first = text.find('\n');
    const std::string_view head = text.substr(0, first);
    if (head != kHeader) {
        why = head.starts_with(kHeaderStem) ? "a progress file of another version" : "not a progress file";
        return ProgressStatus::Foreign;
    }
    // The last line, which closes every whole file, with its check sum in eight digits.
    const size_t endAt = text.back() == '\n' ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    const std::string_view last =
        endAt == std::string_view::npos ? std::string_view{} : text.substr(endAt + 1, text.size() - endAt - 2);
    uint64_t sum = 0;
    if (!last.starts_with(kEnd) || last.size() != kEnd.size() + 8 || !ParseHexDigits(last.substr(kEnd.size()), sum)) {
        why = "cut short";
        return ProgressStatus::Damaged;
    }
    if (sum != CheckSum(text.substr(0, endAt + 1))) {
        why = "its check sum does not match";
        return ProgressStatus::Damaged;
    }
    Staged st;
    std::set<std::string> seen;
    int lineNo = 1;
    for (size_t at = first + 1; at < endAt + 1;) {
        const size_t nl = text.find('\n', at);
        ++lineNo;
        if (!StageLine(text.substr(at, nl - at), st, seen, why)) {
            why = "line " + std::to_string(lineNo) + ": " + why;
            return ProgressStatus::Damaged;
        }
        at = nl + 1;
    }
    // A lesson is restored whole or not at all.
    for (const ProgressLesson& lesson : ProgressTable()) {
        size_t have = 0;
        for (const ProgressRecord& r : lesson.records) have += seen.count(RecordTag(lesson, r));
        if (have != 0 && have != lesson.records.size()) {
            why = "lesson " + std::string(lesson.key) + " is not whole";
            return ProgressStatus::Damaged;
        }
    }
    for (const auto& [at, v] : st.numbers) *at = v;
    for (const auto& [ex, mask] : st.found)
        for (size_t sq = 0; sq < 64; ++sq) ex->found[sq] = int16_t(mask >> sq & 1);
    keptLanguage = st.lang;
    keptSoundOff = st.soundOff;
    if (seen.count("menu")) {
        chosenMenuLine = st.menuLine;
        lastRunMenuLine = st.lastRun;
        // Not std::ranges::fill: the browser build's library (emscripten 3.1.6) lacks it.
        std::fill(menuLineMarked.begin(), menuLineMarked.end(), 0);
        if (st.mark >= 0) menuLineMarked[size_t(st.mark)] = 1;
    }
    keptLines = std::move(st.kept);
    CommitRecords(st.records);
    const std::vector<ProgressLesson>& table = ProgressTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const int16_t line = LessonLineOfKey(table[i].key);
        if (line >= 0 && lessonRecords[size_t(line)].state == LessonState::NotStarted &&
            LessonText(table[i]) != PristineState().lessons[i])
            lessonRecords[size_t(line)] = {LessonState::Started, -1, -1, 0, true};
    }
    return ProgressStatus::Loaded;
}

std::string ProgressWrite() {
    std::string t = std::string(kHeader) + "\n";
    if (keptLanguage >= 0) t += "lang " + std::to_string(keptLanguage) + "\n";
    int16_t mark = -1;
    for (size_t l = 0; l < menuLineMarked.size(); ++l)
        if (menuLineMarked[l]) mark = int16_t(l);
    t += "menu " + std::to_string(chosenMenuLine) + " " + std::to_string(lastRunMenuLine) + " " + std::to_string(mark) +
         "\n";
    t += SoundOffToKeep() ? "sound off\n" : "sound on\n";
    for (const ProgressLesson& lesson : ProgressTable()) t += LessonText(lesson);
    for (const std::string& line : RecordLines()) t += line + "\n";
    for (const std::string& line : keptLines) t += line + "\n";
    return t + std::string(kEnd) + Hex(CheckSum(t), 8) + "\n";
}

namespace {
void Notice(const std::string& what) { std::fprintf(stderr, "pawnschool: %s\n", what.c_str()); }

// The folders on the way to the file, made private to the user as new data folders are.
void MakeFolders(const std::filesystem::path& file) {
    std::filesystem::path dir;
    for (const std::filesystem::path& part : file.parent_path()) {
        dir /= part;
        ::mkdir(dir.c_str(), 0700);
    }
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

void WriteProgressFile() {
    if (filePath.empty() || writesHeld || keepNothing) return;
    MakeFolders(filePath);
    std::string temporary;
    const int fd = CreateTemporaryBeside(filePath, temporary);
    // On the disk before it replaces the old file, so that a power cut leaves one or the other.
    bool ok = fd >= 0 && WriteAll(fd, ProgressWrite()) && ::fsync(fd) == 0;
    int err = errno;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), filePath.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (ok) {
        keptSoundOff = SoundOffToKeep();
        mutedAtStart = SndMuted();
        return;
    }
    if (fd >= 0) std::remove(temporary.c_str());
    if (!failureTold) Notice("cannot keep the progress in " + filePath + " (" + std::strerror(err) + ")");
    failureTold = true;
}
// The first lesson to end would write over a file that could not be read: it goes aside first,
// to PATH.bad (PATH.bad.2, .3 … when earlier ones are there), so that nothing is lost. Where it
// cannot go, nothing is written for the whole run. The notice's ending, which says which.
std::string KeepAside(const std::string& path) {
    constexpr int kMostKept = 99;
    for (int n = 1; n <= kMostKept; ++n) {
        const std::string aside = path + ".bad" + (n > 1 ? "." + std::to_string(n) : "");
        if (RenameWithoutReplacing(path, aside)) return "; it is kept as " + aside;
        if (errno != EEXIST) break;
    }
    keepNothing = true;
    return "; it cannot be moved aside, so no progress is kept in this run";
}
}  // namespace

bool ProgressLessonBegun(std::string_view key) {
    const std::vector<ProgressLesson>& table = ProgressTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].key == key) return LessonText(table[i]) != PristineState().lessons[i];
    return false;
}

void ProgressClear() {
    const int16_t language = keptLanguage;
    const bool soundOff = keptSoundOff;
    std::string why;
    ProgressRead(PristineState().text, why);
    keptLanguage = language;
    keptSoundOff = soundOff;
    writesHeld = false;
    WriteProgressFile();
}

void ProgressOpen(const std::string& path, bool fresh) {
    PristineState();
    filePath = path;
    writesHeld = fresh;
    keepNothing = false;
    failureTold = false;
    progressLoaded = false;
    if (path.empty() || fresh) return;
    std::vector<uint8_t> bytes;
    std::string why;
    switch (ReadRegularFile(path, kMaxBytes, bytes)) {
        case FileRead::Ok: break;
        case FileRead::Missing: Notice("no progress kept in " + path + " yet, starting fresh"); return;
        case FileRead::NotRegular: Notice(path + " is not a file, starting fresh"); return;
        case FileRead::TooLarge:
            Notice(path + " is too large for a progress file, starting fresh" + KeepAside(path));
            return;
        case FileRead::Error: {
            const std::string reason = std::strerror(errno);
            Notice("cannot read the progress file " + path + " (" + reason + "), starting fresh" + KeepAside(path));
            return;
        }
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const ProgressStatus status = ProgressRead(text, why);
    progressLoaded = status == ProgressStatus::Loaded;
    if (status == ProgressStatus::Foreign)
        Notice(path + " is " + why + ", starting fresh" + KeepAside(path));
    else if (status != ProgressStatus::Loaded)
        Notice("the progress file " + path + " is damaged (" + why + "), starting fresh" + KeepAside(path));
}

void ProgressStartSound(bool mutedByOption) {
    mutedAtStart = mutedByOption || keptSoundOff;
    SndSetMuted(mutedAtStart);
}

ProgressStatus ProgressPeek(const std::string& path, std::string& why) {
    PristineState();
    std::string none;
    ProgressRead(PristineState().text, none);
    std::vector<uint8_t> bytes;
    switch (ReadRegularFile(path, kMaxBytes, bytes)) {
        case FileRead::Ok: break;
        case FileRead::Missing: why = "no progress kept yet"; return ProgressStatus::Missing;
        default: why = "it cannot be read"; return ProgressStatus::Unreadable;
    }
    return ProgressRead(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), why);
}

void ProgressLessonEnded() {
    writesHeld = false;
    WriteProgressFile();
}

void ProgressAtExit() { WriteProgressFile(); }

std::string ProgressDefaultPath() {
    // A relative XDG_DATA_HOME is to be ignored, as an unset one is.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/pawnschool/progress";
    if (const char* home = std::getenv("HOME"); home && home[0] != 0)
        return std::string(home) + "/.local/share/pawnschool/progress";
    return "";
}
