// What the menu's marks, the report card and the profiles rest on: a lesson's card set by its
// visits, kept in the progress file (and an older file without cards read and written back as
// it was), clearing a child's progress, the games' tally, the praise bands, the report's text,
// the children's names and folders, and that every new text fits where it is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "font/font.h"
#include "lessons/l01_chessboard.h"
#include "lessons/l04_check_castling_mate.h"
#include "lessons/registry.h"
#include "panel/panel.h"
#include "platform/data_files.h"
#include "play/games_pgn.h"
#include "shell/lesson_record.h"
#include "shell/menu.h"
#include "shell/profiles.h"
#include "shell/progress_file.h"
#include "shell/report_card.h"
#include "shell/shell.h"
#include "texts/texts.h"

namespace fs = std::filesystem;

namespace {
constexpr int16_t kLine1 = 0, kLine4a = 11, kLine4b = 12, kLine13 = 23;

class Report : public ::testing::Test {
protected:
    void SetUp() override {
        // The progress file's picture of a run's start is taken before anything changes.
        ProgressOpen("", false);
        ProgressClear();
        keptLanguage = -1;
    }
    void TearDown() override { SetUp(); }
};

TEST_F(Report, AVisitSetsTheLessonsCard) {
    struct Case {
        const char* what;
        int16_t line;
        bool leftForMenu;
        SeriesEnding ending;
        LessonState state;
        int16_t best, last;
        int32_t day;
    };
    const Case cases[] = {
        {"a scored lesson left before its end is begun", kLine4a, true, {}, LessonState::Started, -1, -1, 0},
        {"its last series ended: finished with the score", kLine4a, false, {true, 70}, LessonState::Finished, 70, 70,
         20260115},
        {"a lesson without a score, gone through", kLine4b, false, {}, LessonState::Finished, -1, -1, 20260115},
        {"a lesson without a score, left through the menu", kLine4b, true, {}, LessonState::Started, -1, -1, 0},
        {"lesson 13 is never finished", kLine13, false, {}, LessonState::Started, -1, -1, 0},
    };
    for (const Case& c : cases) {
        ClearRecords();
        RecordLessonVisit(c.line, c.leftForMenu, c.ending, 20260115);
        const LessonRecord& r = lessonRecords[size_t(c.line)];
        EXPECT_EQ(r.state, c.state) << c.what;
        EXPECT_EQ(r.best, c.best) << c.what;
        EXPECT_EQ(r.last, c.last) << c.what;
        EXPECT_EQ(r.finishedOn, c.day) << c.what;
    }
    // Again later and worse: the best and the first day stay, the last follows; a visit left
    // midway does not take the lesson back from finished.
    ClearRecords();
    RecordLessonVisit(kLine4a, false, {true, 90}, 20260115);
    RecordLessonVisit(kLine4a, false, {true, 40}, 20260220);
    RecordLessonVisit(kLine4a, true, {}, 20260221);
    const LessonRecord& r = lessonRecords[size_t(kLine4a)];
    EXPECT_EQ(r.state, LessonState::Finished);
    EXPECT_EQ(r.best, 90);
    EXPECT_EQ(r.last, 40);
    EXPECT_EQ(r.finishedOn, 20260115);
}

TEST_F(Report, TheMarksFollowTheBestScore) {
    const std::pair<int16_t, int16_t> stars[] = {{0, 1}, {59, 1}, {60, 2}, {89, 2}, {90, 3}, {100, 3}};
    for (const auto& [percentage, n] : stars) EXPECT_EQ(StarsOf(percentage), n) << percentage;
    EXPECT_EQ(MarkSpriteOf(kLine1), 0);
    RecordLessonVisit(kLine1, true, {}, 20260115);
    EXPECT_EQ(MarkSpriteOf(kLine1), 3);
    RecordLessonVisit(kLine1, false, {true, 95}, 20260115);
    EXPECT_EQ(MarkSpriteOf(kLine1), 6);
    RecordLessonVisit(kLine4b, false, {}, 20260115);
    EXPECT_EQ(MarkSpriteOf(kLine4b), 7);
}

TEST_F(Report, CardsAndGamesAreKeptAndBadOnesRefused) {
    RecordLessonVisit(kLine1, false, {true, 80}, 20260115);
    RecordLessonVisit(kLine4a, true, {}, 20260115);
    CountGameResult("1-0", true, 3);
    CountGameResult("1-0", false, 3);
    CountGameResult("1/2-1/2", false, 3);
    CountGameResult("*", true, 3);
    const std::string text = ProgressWrite();
    EXPECT_NE(text.find("\ncard l1 2 80 80 20260115\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ncard l4a 1 -1 -1 0\n"), std::string::npos);
    EXPECT_NE(text.find("\ngames 3 1 1 1\n"), std::string::npos);
    ClearRecords();
    std::string why;
    ASSERT_EQ(ProgressRead(text, why), ProgressStatus::Loaded) << why;
    EXPECT_EQ(ProgressWrite(), text);
    EXPECT_EQ(lessonRecords[size_t(kLine1)].best, 80);
    EXPECT_EQ(gamesByLevel[3].drawn, 1);

    const std::string body = text.substr(text.find('\n') + 1, text.rfind("end ") - text.find('\n') - 1);
    const std::pair<std::string, std::string> bad[] = {
        {"card l1 2 80 80 20260115", "card l1 3 80 80 20260115"},  // no such state
        {"card l1 2 80 80 20260115", "card l1 2 70 80 20260115"},  // best below last
        {"card l1 2 80 80 20260115", "card l1 2 80 80 0"},         // finished without its day
        {"card l1 2 80 80 20260115", "card l1 2 80 80 20261315"},  // no thirteenth month
        {"card l1 2 80 80 20260115", "card l99 2 80 80 20260115"}, // no such lesson
        {"card l4a 1 -1 -1 0", "card l1 1 -1 -1 0"},               // a second card of lesson 1
        {"games 3 1 1 1", "games 10 1 1 1"},                       // no level 10
        {"games 3 1 1 1", "games 3 1 1"},                          // a count short
    };
    for (const auto& [from, to] : bad) {
        std::string changed = body;
        changed.replace(changed.find(from), from.size(), to);
        std::string t = "pawnschool progress 1\n" + changed;
        uint32_t h = 2166136261u;
        for (const char c : t) h = (h ^ uint8_t(c)) * 16777619u;
        char end[32];
        std::snprintf(end, sizeof end, "end %08x\n", h);
        EXPECT_EQ(ProgressRead(t + end, why), ProgressStatus::Damaged) << to;
        EXPECT_EQ(ProgressWrite(), text) << to;  // nothing changed
    }
}

TEST_F(Report, AFileWithoutCardsShowsItsBegunLessonsAndIsWrittenBackAsItWas) {
    lesson4a.series[0].value = 0;
    lesson4a.score = {2, 0, 100};
    const std::string old = ProgressWrite();  // as builds before the cards wrote it
    ASSERT_EQ(old.find("card"), std::string::npos);
    ProgressClear();
    std::string why;
    ASSERT_EQ(ProgressRead(old, why), ProgressStatus::Loaded) << why;
    EXPECT_EQ(lessonRecords[size_t(kLine4a)].state, LessonState::Started);
    EXPECT_EQ(lessonRecords[size_t(kLine1)].state, LessonState::NotStarted);
    EXPECT_TRUE(ProgressLessonBegun("l4a"));
    EXPECT_FALSE(ProgressLessonBegun("l1"));
    EXPECT_EQ(ProgressWrite(), old);
}

TEST_F(Report, ClearingForgetsEverythingButTheLanguage) {
    keptLanguage = 2;
    chosenMenuLine = 11;
    lesson4a.series[0].value = 0;
    lesson1.current = 3;
    RecordLessonVisit(kLine4a, false, {true, 50}, 20260115);
    CountGameResult("0-1", true, 0);
    ProgressClear();
    EXPECT_EQ(keptLanguage, 2);
    EXPECT_EQ(chosenMenuLine, 0);
    EXPECT_EQ(lesson4a.series[0].value, 2);
    EXPECT_EQ(lesson1.current, 0);
    EXPECT_EQ(lessonRecords[size_t(kLine4a)].state, LessonState::NotStarted);
    EXPECT_EQ(gamesByLevel[0].lost, 0);
    EXPECT_FALSE(ProgressLessonBegun("l4a"));
}

TEST_F(Report, TheTextReportsEveryLessonAndTheGames) {
    RecordLessonVisit(kLine1, false, {true, 80}, 20260115);
    RecordLessonVisit(kLine4a, true, {}, 20260115);
    CountGameResult("1-0", true, 2);
    const std::string t = ReportText("Anna", 1);
    EXPECT_EQ(t.rfind("Report card of Anna\n", 0), 0u) << t;
    EXPECT_NE(t.find("\n1    The Chessboard           finished     Best 80%  Last 80%  Done 15.01.2026\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("\n4a   Checking                 started\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\n13   Against the computer     not started\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\nLevel   Won       Drawn     Lost\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\n2       1         0         0\n"), std::string::npos) << t;
    EXPECT_NE(ReportText("", 3).find("Zeugnis\n"), std::string::npos);
    EXPECT_NE(ReportText("", -1).find("Report card\n"), std::string::npos);  // no language kept yet
}

TEST(Praise, EachBandHasItsWord) {
    const struct {
        int16_t total, percentage;
        const LangText* praise;
    } cases[] = {{20, 100, &kPraisePerfect}, {18, 90, &kPraiseGreat}, {12, 80, &kPraiseGreat}, {6, 79, &kPraiseGood},
                 {6, 60, &kPraiseGood},      {3, 59, &kPraiseKeepGoing}, {1, 10, &kPraiseKeepGoing},
                 {0, 0, &kPraiseLookAgain}};
    for (const auto& c : cases) EXPECT_EQ(&PraiseFor(c.total, c.percentage), c.praise) << c.percentage;
}

TEST(Games, EachEndedGameCountsForTheSideTheUserPlayed) {
    gamesByLevel = {};
    CountGameResult("1-0", true, 0);
    CountGameResult("0-1", true, 0);
    CountGameResult("0-1", false, 9);
    CountGameResult("1/2-1/2", true, 9);
    CountGameResult("*", false, 9);
    CountGameResult("1-0", true, 10);  // no such level: nothing
    EXPECT_EQ(gamesByLevel[0].won, 1);
    EXPECT_EQ(gamesByLevel[0].lost, 1);
    EXPECT_EQ(gamesByLevel[9].won, 1);
    EXPECT_EQ(gamesByLevel[9].drawn, 1);
    EXPECT_EQ(gamesByLevel[9].lost, 0);
    gamesByLevel = {};
}

TEST(Profiles, NamesAFolderCanBearAndTheFontCanShow) {
    for (const char* good : {"Anna", "Ben 2", "Maria Luisa", "ABCDEFGHIJKL"}) EXPECT_TRUE(IsProfileName(good)) << good;
    for (const char* bad : {"", " Anna", "Anna ", "Ann  a", "..", "a/b", "Zoe!", "ABCDEFGHIJKLM", "Jos\xc3\xa9"})
        EXPECT_FALSE(IsProfileName(bad)) << bad;
}

TEST(Profiles, TheFirstChildKeepsTheUsualFilesAndEveryOtherAFolder) {
    const fs::path dir = fs::temp_directory_path() / ("pawn-profiles-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "players" / "Ben");
    fs::create_directories(dir / "players" / "Anna");
    fs::create_directories(dir / "players" / "not.a name");
    ProfilesSetUp((dir / "progress").string(), (dir / "games.pgn").string());
    const Profile anna = ProfileOf("Anna");
    EXPECT_EQ(anna.progress, (dir / "players" / "Anna" / "progress").string());
    EXPECT_EQ(anna.games, (dir / "players" / "Anna" / "games.pgn").string());
    EXPECT_EQ(ProfileOf("").progress, (dir / "progress").string());
    // The first child is listed once their file exists; the folders by name.
    std::vector<Profile> known = ListProfiles();
    ASSERT_EQ(known.size(), 2u);
    EXPECT_EQ(known[0].name, "Anna");
    EXPECT_EQ(known[1].name, "Ben");
    std::ofstream(dir / "progress") << "pawnschool progress 1\nlang 3\nend 00000000\n";
    known = ListProfiles();
    ASSERT_EQ(known.size(), 3u);
    EXPECT_EQ(known[0].name, "");
    EXPECT_EQ(LanguageOfLastProfile(known), 3);
    // Without a progress file (a headless run without one) a named child keeps nothing.
    ProfilesSetUp("", "");
    EXPECT_EQ(ProfileOf("Anna").progress, "");
    EXPECT_TRUE(ListProfiles().empty());
    fs::remove_all(dir);
}

// Every new text where it is shown, in every language, with the font the program loads.
class ProgressTextsFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FilSetDataDir(PAWN_DATA_DIR);
        ASSERT_EQ(InitFont(), 0);
    }
};

TEST_F(ProgressTextsFit, EveryLanguage) {
    for (int16_t lang = 0; lang < 5; ++lang) {
        currentLanguage = lang;
        const auto in = [&](const LangText& t) { return std::string(t[size_t(lang)]); };
        // The praise from panel line 9, above the score on line 11.
        for (const LangText* p : {&kPraisePerfect, &kPraiseGreat, &kPraiseGood, &kPraiseKeepGoing, &kPraiseLookAgain})
            EXPECT_LE(WrapLines(in(*p)).size(), 2u) << in(*p);
        // The offer of a lesson taken up again, from line 8 above the blinking prompt.
        EXPECT_LE(WrapLines(in(kGoOnOrWatchAgain)).size(), 5u) << in(kGoOnOrWatchAgain);
        EXPECT_LE(TextWidth(FillIn(in(kWelcomeBack).c_str(), "2h")), 316) << lang;
        EXPECT_LE(TextWidth(in(kReportCard)), 320 - 4);
        EXPECT_LE(TextWidth(in(kWhoIsLearning)), 316);
        EXPECT_LE(TextWidth(in(kTypeYourName)), 316);
        EXPECT_LE(TextWidth(in(kReportCard)), 320 - 185) << "the menu's line";
        // The card's first page: the titles before the best score, the day before the edge.
        for (const LessonEntry& e : Lessons()) EXPECT_LE(34 + TextWidth((*e.title)[size_t(lang)]), 214 - 20) << e.number;
        EXPECT_LE(TextWidth(in(kReportBest)), 214 - 180);
        EXPECT_LE(214 + 3 + TextWidth(in(kReportLast)), 250);
        EXPECT_LE(260 + TextWidth(DayText(20261231)), 319);
        EXPECT_LE(260 + TextWidth(in(kReportDay)), 319);
        // The bottom row: back at the left, the other page at the right, apart.
        EXPECT_LT(4 + TextWidth(in(kReportBack)) + 8, 316 - TextWidth(in(kReportTurnPage))) << lang;
        EXPECT_LE(TextWidth(in(kReportClear)), 300);
        for (const LangText* row : {&kReportLevel, &kReportWon, &kReportDrawn, &kReportLost})
            EXPECT_LE(8 + TextWidth(in(*row)), 64 + 25 - 8) << in(*row);
        // The play screen's name line, word-wrapped on the panel, with the longest name.
        for (const LangText& side : kGameNamedPlayerColour)
            EXPECT_LE(WrapLines(FillIn(side[size_t(lang)], "Maria Luisa")).size(), 2u);
    }
    currentLanguage = 1;
}
}  // namespace
