// The lesson registry against what derives from it: the menu shows each entry on its line and
// returns that line, each line's title fits the menu and every text of a line is one the
// translation files' checks read (five languages, the font's letters, its room), every record
// of the progress table is read back, a file of an earlier build still loads, and the README
// lists the lessons as the registry does.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "graphics/text_log.h"
#include "lessons/registry.h"
#include "platform/program_exit.h"
#include "shell/menu.h"
#include "shell/progress_file.h"
#include "shell/shell.h"
#include "text_fit.h"
#include "texts/text_places.h"
#include "user_feed.h"

namespace {
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::multiset<std::string> Lines(const std::string& text) {
    std::multiset<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.starts_with("end ")) lines.insert(l);
    return lines;
}

void ResetAll() {
    for (const LessonEntry& e : Lessons())
        if (e.reset) e.reset();
}

class Registry : public FedTest {
protected:
    static void SetUpTestSuite() {
        FedTest::SetUpTestSuite();
        SetExitHandler(ShellExit);
    }
    void SetUp() override {
        StartFresh(false);
        std::ranges::fill(menuLineMarked, 0);
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        FedTest::TearDown();
    }
};

TEST_F(Registry, EachEntryIsOneLessonUnderAKeyOfItsOwn) {
    std::set<std::string_view> keys;
    std::set<void (*)()> runs;
    for (const LessonEntry& e : Lessons()) {
        if (!e.run) {
            EXPECT_FALSE(e.progress) << "a line that cannot be chosen keeps nothing";
            continue;
        }
        EXPECT_TRUE(keys.insert(e.key).second) << e.key;
        EXPECT_TRUE(runs.insert(e.run).second) << e.key << " runs another line's lesson";
        EXPECT_EQ(!e.progress, !e.reset) << e.key << ": what is kept needs its reset";
        EXPECT_FALSE(e.texts.empty()) << e.key;
    }
    EXPECT_EQ(ProgressTable().size(),
              size_t(std::ranges::count_if(Lessons(), [](const LessonEntry& e) { return e.progress != nullptr; })));
}

// Each line shows its entry's number and title where the menu lays it out, and Enter there
// returns the line, which the shell runs; a line without an entry point is passed over.
TEST_F(Registry, EveryMenuLineShowsItsEntryAndChoosesIt) {
    const auto count = int16_t(Lessons().size()), column = int16_t((count + 1) / 2);
    for (int16_t line = 0; line < count; ++line) {
        const LessonEntry& e = *LessonAt(line);
        const int16_t x = line < column ? 26 : 185, y = int16_t(102 + 8 * (line % column));
        feed::Do([&] {
            bool number = false, title = false;
            for (const TextEntry& t : TxtLogVisible()) {
                if (t.y != y) continue;
                number = number || (t.x == x - 25 && t.text == e.number);
                title = title || (t.x == x && t.text == (*e.title)[1]);
            }
            if (e.run) {
                EXPECT_TRUE(number) << e.key;
                EXPECT_TRUE(title) << e.key;
            }
        });
        feed::Key(13);
        const int16_t chosen = RunMenu(line);
        if (e.run) EXPECT_EQ(chosen, line) << e.key;
        else EXPECT_TRUE(MenuLineChoosable(chosen) && chosen != line);
    }
    EXPECT_EQ(LessonAt(count), nullptr);
    EXPECT_EQ(LessonAt(-1), nullptr);
}

TEST_F(Registry, EveryMenuLineFitsItsColumnInEveryLanguage) {
    EXPECT_LE(Lessons().size(), size_t(MenuCapacity())) << "the menu's picture has no room for more lines";
    const size_t column = (Lessons().size() + 1) / 2;
    for (size_t l = 0; l < Lessons().size(); ++l) {
        const LessonEntry& e = Lessons()[l];
        EXPECT_LE(PanelTextWidth(e.number), 25) << e.number;
        for (size_t lang = 0; lang < 5; ++lang) {
            const char* title = (*e.title)[lang];
            EXPECT_TRUE(UsesOnlyFontLetters(title)) << title;
            EXPECT_EQ(title[0] == 0, e.run == nullptr) << e.key << " in language " << lang;
            // Titles from x 26 (or 185) up to the next column (or the screen's edge).
            EXPECT_LE(PanelTextWidth(title), l < column ? 160 - 26 : 320 - 185) << title;
        }
    }
}

// Every title and text table an entry names is a message of the translation files, so that
// their checks (every language there, the font's letters, the room of its place) cover it.
TEST_F(Registry, EveryTextOfAnEntryIsCheckedInTheTranslationFiles) {
    std::set<const LangText*> checked;
    for (const TextTable& t : AllTextTables()) checked.insert(t.text);
    for (const LessonEntry& e : Lessons()) {
        if (!e.run) continue;
        EXPECT_TRUE(checked.count(e.title)) << e.key << "'s title";
        for (size_t i = 0; i < e.texts.size(); ++i)
            EXPECT_TRUE(checked.count(e.texts[i])) << e.key << ", table " << i << " of its texts";
    }
}

// Every number of every record set to a value of its own within its range, every series entry
// to 1 point: written, reset, read back the same.
TEST_F(Registry, EveryProgressRecordIsReadBack) {
    int16_t n = 0;
    for (const ProgressLesson& lesson : ProgressTable())
        for (const ProgressRecord& r : lesson.records) {
            for (SeriesEntry& e : r.series) e.value = 1;
            for (const ProgressNumber& p : r.numbers) *p.at = int16_t(p.lo + (n++ % (p.hi - p.lo + 1)));
        }
    const std::string text = ProgressWrite();
    ResetAll();
    EXPECT_NE(ProgressWrite(), text);
    std::string why;
    ASSERT_EQ(ProgressRead(text, why), ProgressStatus::Loaded) << why;
    EXPECT_EQ(ProgressWrite(), text);
    for (const ProgressLesson& lesson : ProgressTable())
        EXPECT_NE(text.find("\n" + std::string(lesson.key) + " "), std::string::npos) << lesson.key;
}

// A file an earlier build wrote (some lessons part done, a line of a lesson this build lacks)
// loads and is written back with the same lines, and the sound choice it did not have (on).
TEST_F(Registry, AFileOfAnEarlierBuildLoadsAsItWas) {
    const std::string old = Slurp(std::string(PAWN_TEST_DATA_DIR) + "/progress_file_v1.txt");
    ASSERT_FALSE(old.empty());
    std::string why;
    ASSERT_EQ(ProgressRead(old, why), ProgressStatus::Loaded) << why;
    std::multiset<std::string> expected = Lines(old);
    expected.insert("sound on");
    EXPECT_EQ(Lines(ProgressWrite()), expected);
    EXPECT_EQ(chosenMenuLine, 16);
    ProgressOpen("", false);
}

TEST_F(Registry, TheReadmeListsTheLessonsOfTheRegistry) {
    const std::string readme = Slurp(std::string(PAWN_SOURCE_DIR) + "/README.md");
    const std::string list = LessonListForReadme();
    EXPECT_NE(readme.find(list), std::string::npos)
        << "README.md's list of lessons differs from the registry's; the list is:\n"
        << list;
}
}  // namespace
