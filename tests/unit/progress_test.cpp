// The progress file: a run's state written and read back whole; every cut, damaged or foreign
// text refused with nothing changed; lines of lessons this build lacks kept; the file written
// by temporary file and rename, --fresh holding it back until a lesson ends; the language
// screen offering the kept language.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "board/board_view.h"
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
#include "lessons/registry.h"
#include "shell/language_screen.h"
#include "shell/menu.h"
#include "platform/sound.h"
#include "shell/progress_file.h"
#include "shell/shell.h"
#include "texts/language.h"
#include "user_feed.h"

namespace fs = std::filesystem;

namespace {
// Every lesson, the menu and the language as a run starts.
void ResetAll() {
    for (const LessonEntry& e : Lessons())
        if (e.reset) e.reset();
    chosenMenuLine = lastRunMenuLine = 0;
    std::ranges::fill(menuLineMarked, 0);
    keptLanguage = -1;
    keptSoundOff = false;
}

// A run some way through: points, found squares, scores, lesson 1's current exercise, pieces
// of lesson 2a put, the menu on lesson 4.a, German.
void SomeProgress() {
    lesson4a.series[0].value = lesson4a.series[1].value = lesson4a.series[2].value = 0;
    lesson4a.series[3].value = 1;
    lesson4a.score.total = 6;
    lesson4a.score.lost = 1;
    lesson4a.score.percentage = 85;
    kKingLesson.first[2].value = 1;
    kKingLesson.first[2].exercise->found[size_t(NameToSquare("e5"))] = 1;
    kKingLesson.first[2].exercise->found[size_t(NameToSquare("g3"))] = 1;
    lesson2h.series[9].exercise->found[size_t(NameToSquare(lesson2h.series[9].exercise->solutions[0]))] = 1;
    lesson1.second[1].value = 0;
    lesson1.secondScore.total = 2;
    lesson1.secondScore.percentage = 100;
    lesson1.current = 2;
    lesson2aFirstExercises[4].items[3].placed = 1;
    lesson2aFirstExercises[4].items[3].square = NameToSquare("e1");
    lesson8.third[7].value = 0;
    lesson8.score.total = 2;
    lesson8.score.percentage = 100;
    chosenMenuLine = lastRunMenuLine = 11;
    menuLineMarked[11] = 1;
    keptLanguage = 3;
}

uint32_t Fnv(const std::string& s) {
    uint32_t h = 2166136261u;
    for (const char c : s) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// The body (every line between the version and the end) closed with its right check sum.
std::string Sealed(const std::string& body) {
    const std::string t = "pawnschool progress 1\n" + body;
    char end[32];
    std::snprintf(end, sizeof end, "end %08x\n", Fnv(t));
    return t + end;
}

// The body of the text the writer gives now.
std::string BodyNow() {
    const std::string t = ProgressWrite();
    const size_t from = t.find('\n') + 1, to = t.rfind("end ");
    return t.substr(from, to - from);
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

class Progress : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        ProgressOpen("", false);
        ResetAll();
    }
};

TEST_F(Progress, ARunSomeWayThroughIsReadBackWhole) {
    SomeProgress();
    const std::string text = ProgressWrite();
    ResetAll();
    std::string why;
    ASSERT_EQ(ProgressRead(text, why), ProgressStatus::Loaded) << why;
    EXPECT_EQ(ProgressWrite(), text);
    EXPECT_EQ(lesson4a.series[3].value, 1);
    EXPECT_EQ(lesson4a.score.percentage, 85);
    EXPECT_EQ(kKingLesson.first[2].exercise->found[size_t(NameToSquare("g3"))], 1);
    EXPECT_EQ(kKingLesson.first[2].exercise->found[size_t(NameToSquare("f3"))], 0);
    EXPECT_EQ(lesson1.current, 2);
    EXPECT_EQ(lesson2aFirstExercises[4].items[3].square, NameToSquare("e1"));
    EXPECT_EQ(chosenMenuLine, 11);
    EXPECT_EQ(lastRunMenuLine, 11);
    EXPECT_EQ(menuLineMarked[11], 1);
    EXPECT_EQ(keptLanguage, 3);
    EXPECT_NE(text.find("\nl4a s 0 0 0 1 2 2 2 2 2 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nmenu 11 11 11\n"), std::string::npos);
}

TEST_F(Progress, EveryCutOfAWholeFileIsRefusedAndChangesNothing) {
    SomeProgress();
    const std::string text = ProgressWrite();
    ResetAll();
    const std::string fresh = ProgressWrite();
    for (size_t n = 0; n < text.size(); ++n) {
        std::string why;
        ASSERT_NE(ProgressRead(text.substr(0, n), why), ProgressStatus::Loaded) << n;
        ASSERT_FALSE(why.empty());
        ASSERT_EQ(ProgressWrite(), fresh) << "a cut after " << n << " bytes changed the state";
    }
}

TEST_F(Progress, DamagedAndForeignTextsAreRefusedWithTheReason) {
    const std::string body = BodyNow();
    const std::string fresh = ProgressWrite();
    const std::string four = "l4a s 2 2 2 2 2 2 2 2 2 2\n";
    struct Case {
        std::string text;
        ProgressStatus status;
        std::string why;
    } cases[] = {
        {"", ProgressStatus::Foreign, "not a progress file"},
        {"[Desktop Entry]\nName=Pawn School\n", ProgressStatus::Foreign, "not a progress file"},
        {Replace(Sealed(body), "progress 1", "progress 2"), ProgressStatus::Foreign, "another version"},
        {Replace(Sealed(body), "l4a c 0 0 0", "l4a c 0 0 1"), ProgressStatus::Damaged, "check sum"},
        {Sealed(body) + "\n", ProgressStatus::Damaged, "cut short"},
        {Sealed(body + "end 00000000\n"), ProgressStatus::Damaged, "line"},
        {Sealed(Replace(body, four, "l4a s 3 2 2 2 2 2 2 2 2 2\n")), ProgressStatus::Damaged, "l4a s: entry 1"},
        {Sealed(Replace(body, four, "l4a s 02 2 2 2 2 2 2 2 2 2\n")), ProgressStatus::Damaged, "entry 1"},
        {Sealed(Replace(body, four, "l4a s 2 2 2 2 2 2 2 2 2\n")), ProgressStatus::Damaged, "wants 10 entries"},
        {Sealed(Replace(body, four, "l4a s 2  2 2 2 2 2 2 2 2 2\n")), ProgressStatus::Damaged, "a blank too many"},
        {Sealed(Replace(body, four, "")), ProgressStatus::Damaged, "lesson l4a is not whole"},
        {Sealed(body + four), ProgressStatus::Damaged, "a second l4a s line"},
        {Sealed(body + "l4a x 1\n"), ProgressStatus::Damaged, "no such record"},
        {Sealed(body + "\n"), ProgressStatus::Damaged, "line"},
        {Sealed(Replace(body, "l4a c 0 0 0", "l4a c 0 0 101")), ProgressStatus::Damaged, "number 3"},
        {Sealed(Replace(body, "l1 ex 0", "l1 ex -2")), ProgressStatus::Damaged, "l1 ex"},
        {Sealed(Replace(body, "l1 ex 0", "l1 ex -0")), ProgressStatus::Damaged, "l1 ex"},
        // Found squares only on a mark exercise's answers (a1 is none of the king's on d6).
        {Sealed(Replace(body, "l2king s1 2 ", "l2king s1 2/1 ")), ProgressStatus::Damaged, "entry 1"},
        {Sealed(Replace(body, "l9 s 2 ", "l9 s 2/1 ")), ProgressStatus::Damaged, "entry 1"},
        {Sealed(Replace(body, "menu 0 0 -1", "menu 22 0 -1")), ProgressStatus::Damaged, "menu"},
        {Sealed(Replace(body, "menu 0 0 -1", "menu 0 0 -1\nmenu 0 0 -1")), ProgressStatus::Damaged, "second menu"},
        {Sealed("lang 5\n" + body), ProgressStatus::Damaged, "lang"},
        {Sealed(body + "L5 s 2\n"), ProgressStatus::Damaged, "not a line"},
        {Sealed(Replace(body, "sound on", "sound maybe")), ProgressStatus::Damaged, "not a sound line"},
        {Sealed(Replace(body, "sound on", "sound")), ProgressStatus::Damaged, "not a sound line"},
        {Sealed(body + "sound off\n"), ProgressStatus::Damaged, "a second sound line"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(ProgressRead(c.text, why), c.status) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(ProgressWrite(), fresh) << c.why;
    }
}

TEST_F(Progress, FilesOfOtherBuildsLoad) {
    // Written before lesson 9 existed: lesson 9 keeps what it has.
    lesson9.score.total = 4;
    lesson9.series[0].value = 0;
    std::string body = BodyNow();
    const size_t l9 = body.find("l9 s");
    body.erase(l9, body.find("\n", body.find("l9 c")) + 1 - l9);
    ResetAll();
    lesson9.score.total = 4;
    std::string why;
    ASSERT_EQ(ProgressRead(Sealed(body), why), ProgressStatus::Loaded) << why;
    EXPECT_EQ(lesson9.score.total, 4);
    EXPECT_EQ(keptLanguage, -1);  // no language chosen yet
    // Written by a build with a lesson this one lacks: its lines are kept as they were.
    const std::string later = "l14 s1 2 0 1/1c 2\nl14 c1 2 1 66\n";
    ASSERT_EQ(ProgressRead(Sealed("lang 4\n" + later + body), why), ProgressStatus::Loaded) << why;
    EXPECT_EQ(keptLanguage, 4);
    const std::string again = ProgressWrite();
    EXPECT_NE(again.find("\n" + later), std::string::npos) << again;
    ASSERT_EQ(ProgressRead(again, why), ProgressStatus::Loaded) << why;
    EXPECT_EQ(ProgressWrite(), again);
}

TEST_F(Progress, TheSoundChoiceIsKeptAndOnlyTheMuteKeyChangesIt) {
    std::string why;
    const std::string body = BodyNow();
    ASSERT_NE(body.find("sound on\n"), std::string::npos) << body;
    // A file of a build before sounds has no sound line: sound is on.
    keptSoundOff = true;
    ASSERT_EQ(ProgressRead(Sealed(Replace(body, "sound on\n", "")), why), ProgressStatus::Loaded) << why;
    EXPECT_FALSE(keptSoundOff);
    ASSERT_EQ(ProgressRead(Sealed(Replace(body, "sound on", "sound off")), why), ProgressStatus::Loaded) << why;
    EXPECT_TRUE(keptSoundOff);
    ProgressStartSound(false);
    EXPECT_TRUE(SndMuted());
    EXPECT_NE(ProgressWrite().find("\nsound off\n"), std::string::npos);
    SndToggleMute();  // F9: on again, and kept so
    EXPECT_NE(ProgressWrite().find("\nsound on\n"), std::string::npos);
    // --mute is for one run: the kept choice stays on.
    ASSERT_EQ(ProgressRead(Sealed(body), why), ProgressStatus::Loaded) << why;
    ProgressStartSound(true);
    EXPECT_TRUE(SndMuted());
    EXPECT_NE(ProgressWrite().find("\nsound on\n"), std::string::npos);
    ProgressStartSound(false);
}

TEST_F(Progress, TheTableHasOneKeyALessonAndFitsTheFile) {
    std::set<std::string_view> keys;
    for (const ProgressLesson& lesson : ProgressTable()) {
        EXPECT_TRUE(keys.insert(lesson.key).second) << lesson.key;
        std::set<std::string_view> names;
        for (const ProgressRecord& r : lesson.records) {
            EXPECT_TRUE(names.insert(r.name).second) << lesson.key << " " << r.name;
            EXPECT_NE(r.series.empty(), r.numbers.empty()) << lesson.key << " " << r.name;
        }
    }
    // With every number at its widest the file stays far below what the reader takes.
    for (const ProgressLesson& lesson : ProgressTable())
        for (const ProgressRecord& r : lesson.records)
            for (const ProgressNumber& n : r.numbers) *n.at = n.lo < 0 ? n.lo : n.hi;
    EXPECT_LT(ProgressWrite().size(), 16u * 1024);
}

// ---- The file ----

struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("pawn-progress-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() { fs::remove_all(dir); }
};

std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST_F(Progress, AMissingFileIsANoticeAndTheFirstLessonWritesIt) {
    const Scratch s;
    const fs::path file = s.dir / "share" / "pawnschool" / "progress";
    testing::internal::CaptureStderr();
    ProgressOpen(file.string(), false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pawnschool: no progress kept in " + file.string() + " yet, starting fresh\n");
    SomeProgress();
    ProgressLessonEnded();
    EXPECT_EQ(Slurp(file), ProgressWrite());
    struct stat st {};
    ASSERT_EQ(::stat(file.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);  // a new data folder is the user's alone
    // Nothing of the temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator{}), 1);
    const std::string kept = ProgressWrite();
    ResetAll();
    testing::internal::CaptureStderr();
    ProgressOpen(file.string(), false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ProgressWrite(), kept);
}

TEST_F(Progress, AFreshRunNeitherReadsNorWritesBeforeItsFirstLessonEnds) {
    const Scratch s;
    const fs::path file = s.dir / "progress";
    SomeProgress();
    const std::string before = ProgressWrite();
    Put(file, before);
    ResetAll();
    testing::internal::CaptureStderr();
    ProgressOpen(file.string(), true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(lesson4a.score.total, 0);
    ProgressAtExit();
    EXPECT_EQ(Slurp(file), before);  // quit before a lesson ended: the file is as it was
    ProgressLessonEnded();
    EXPECT_EQ(Slurp(file), ProgressWrite());
    EXPECT_NE(Slurp(file), before);
}

TEST_F(Progress, WhatCannotBeReadOrWrittenIsSaidOnceAndLosesNothing) {
    const Scratch s;
    testing::internal::CaptureStderr();
    ProgressOpen(s.dir.string(), false);  // a folder where the file should be
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pawnschool: " + s.dir.string() + " is not a file, starting fresh\n");
    Put(s.dir / "bad", Sealed("lang 1\n"));
    {
        std::string t = Slurp(s.dir / "bad");
        t[t.size() - 2] = t[t.size() - 2] == '0' ? '1' : '0';
        Put(s.dir / "bad", t);
    }
    testing::internal::CaptureStderr();
    ProgressOpen((s.dir / "bad").string(), false);
    const std::string bad = (s.dir / "bad").string();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pawnschool: the progress file " + bad +
                  " is damaged (its check sum does not match), starting fresh; it is kept as " + bad + ".bad\n");
    EXPECT_FALSE(fs::exists(bad));
    EXPECT_NE(Slurp(bad + ".bad").find("lang 1"), std::string::npos);
    // A file in the way of the folder: the write fails, says so once, and the run goes on.
    Put(s.dir / "plain", "x");
    const std::string blocked = (s.dir / "plain" / "progress").string();
    ProgressOpen(blocked, true);
    SomeProgress();
    testing::internal::CaptureStderr();
    ProgressLessonEnded();
    ProgressLessonEnded();
    ProgressAtExit();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "pawnschool: cannot keep the progress in " + blocked + " (Not a directory)\n");
    EXPECT_EQ(lesson4a.score.total, 6);
}

// A link to itself can be read by nobody, root included: it stands for a file the user may not read.
TEST_F(Progress, AFileThatCannotBeReadIsNeverWrittenOverNorIsOneKeptBefore) {
    const Scratch s;
    const fs::path file = s.dir / "progress";
    const std::string path = file.string();
    fs::create_symlink("progress", file);
    Put(s.dir / "progress.bad", "kept from before");
    testing::internal::CaptureStderr();
    ProgressOpen(path, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pawnschool: cannot read the progress file " + path +
                  " (Too many levels of symbolic links), starting fresh; it is kept as " + path + ".bad.2\n");
    EXPECT_TRUE(fs::is_symlink(path + ".bad.2"));
    EXPECT_EQ(Slurp(s.dir / "progress.bad"), "kept from before");
    SomeProgress();
    ProgressLessonEnded();
    EXPECT_EQ(Slurp(file), ProgressWrite());
    // A damaged file after it goes aside in its turn, beside the others.
    Put(file, "pawnschool progress 1\nend 00000000\n");
    testing::internal::CaptureStderr();
    ProgressOpen(path, false);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("it is kept as " + path + ".bad.3\n"), std::string::npos);
    EXPECT_EQ(Slurp(s.dir / "progress.bad.3"), "pawnschool progress 1\nend 00000000\n");
    EXPECT_EQ(Slurp(s.dir / "progress.bad"), "kept from before");

    // A name one ".bad" too long for the folder cannot be moved aside: nothing is written in
    // this run, and the notice says so once.
    const fs::path longFile = s.dir / std::string(252, 'p');
    fs::create_symlink(longFile.filename(), longFile);
    testing::internal::CaptureStderr();
    ProgressOpen(longFile.string(), false);
    SomeProgress();
    ProgressLessonEnded();
    ProgressAtExit();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("starting fresh; it cannot be moved aside, so no progress is kept in this run\n"),
              std::string::npos);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    EXPECT_TRUE(fs::is_symlink(longFile));
}

TEST_F(Progress, TheDefaultPlaceFollowsXdgAndHome) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedXdg = xdg ? xdg : "", savedHome = home ? home : "";
    ::setenv("HOME", "/home/ada", 1);
    ::setenv("XDG_DATA_HOME", "/data/ada", 1);
    EXPECT_EQ(ProgressDefaultPath(), "/data/ada/pawnschool/progress");
    ::setenv("XDG_DATA_HOME", "relative/ada", 1);  // not absolute: ignored
    EXPECT_EQ(ProgressDefaultPath(), "/home/ada/.local/share/pawnschool/progress");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ProgressDefaultPath(), "/home/ada/.local/share/pawnschool/progress");
    ::unsetenv("HOME");
    EXPECT_EQ(ProgressDefaultPath(), "");
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
}

// ---- The language screen ----

// Whether the glyphs in a stretch of the label line are all written in text colour c (whose
// shades are c+1..c+15), and there are some.
bool WrittenIn(int x1, int x2, int c) {
    int seen = 0;
    for (int y = 150; y < 158; ++y)
        for (int x = x1; x <= x2; ++x)
            if (const int ink = screenBuffer[y * 320 + x]; ink != 209) {
                if (ink <= c || ink > c + 15) return false;
                ++seen;
            }
    return seen > 0;
}

class OfferedLanguage : public FedTest {
protected:
    void SetUp() override { StartFresh(false); }
};

TEST_F(OfferedLanguage, TheKeptLanguageIsLitAndEnterTakesIt) {
    feed::Do([] {
        // The line reads as before, in three pieces along its row; only D is lit.
        std::string row;
        for (const TextEntry& e : TxtLogVisible())
            if (e.y == 150) row += e.text;
        EXPECT_EQ(row, "   I      GB      F       D       E");
        EXPECT_TRUE(WrittenIn(195, 240, kMenuHighlight));
        EXPECT_TRUE(WrittenIn(20, 180, kMenuPlain));
        EXPECT_TRUE(WrittenIn(248, 301, kMenuPlain));
    });
    feed::Key(13);
    EXPECT_EQ(SelectLanguage(3), 3);
    // Another language is still one key away; without one kept, Enter does nothing.
    feed::Key('i');
    EXPECT_EQ(SelectLanguage(4), 0);
    feed::Key(13);
    feed::Key('f');
    EXPECT_EQ(SelectLanguage(-1), 2);
}
}  // namespace
