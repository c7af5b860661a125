// Exercise series: the score counters, the scoring events, the choice of the next exercise
// and the reset; then the exercise routines and series runners played by a fed user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_view.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "graphics/text_log.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/exercises.h"
#include "panel/panel.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

std::vector<SeriesEntry> Series(std::initializer_list<int16_t> values) {
    std::vector<SeriesEntry> s;
    for (const int16_t v : values) s.push_back({.value = v});
    return s;
}

// ---- Scoring ----

TEST(Score, PercentageIsTotalOverAllPointsPlayed) {
    struct Case {
        int16_t total, lost, percentage;
    };
    // The share is cut, not rounded: 15 of 16 is 93.75 and gives 93. With nothing played the
    // divisor would be 0, and the result still has to be 0. The percentage starts at -1 so that a
    // call that wrote nothing is noticed.
    for (const Case c : {Case{0, 5, 0}, Case{0, 0, 0}, Case{3, 1, 75}, Case{1, 2, 33}, Case{16, 0, 100},
                         Case{15, 1, 93}, Case{10, 10, 50}}) {
        Score sc{c.total, c.lost, -1};
        int16_t &t = sc.total, &l = sc.lost, &p = sc.percentage;
        UpdatePercentage(sc);
        EXPECT_EQ(p, c.percentage) << c.total << "/" << c.lost;
        EXPECT_EQ(t, c.total);
        EXPECT_EQ(l, c.lost);
    }
}

// A new entry is worth 2 points. Each penalty moves one from value to lost, 2 to 1 to 0, and a
// third finds nothing to take; a right answer then adds the 0 that is left.
TEST(Score, WrongAnswersCostOnePointEachDownToNothing) {
    SeriesEntry e;
    Score sc{0, 0, 0};
    int16_t &t = sc.total, &l = sc.lost, &p = sc.percentage;
    ScorePenalty(e, sc);
    ScorePenalty(e, sc);
    EXPECT_EQ(e.value, 0);
    EXPECT_EQ(l, 2);
    ScorePenalty(e, sc);  // nothing left to lose
    EXPECT_EQ(l, 2);
    ScoreRight(e, sc);  // right at last, for nothing
    EXPECT_EQ(t, 0);
    EXPECT_EQ(e.value, 0);
    EXPECT_EQ(p, 0);
}

TEST(Score, ASeriesOfEightAllRightAndWithOneSlip) {
    auto s = Series({2, 2, 2, 2, 2, 2, 2, 2});
    Score sc{0, 0, 0};
    int16_t &t = sc.total, &l = sc.lost, &p = sc.percentage;
    for (SeriesEntry& e : s) ScoreRight(e, sc);
    EXPECT_EQ(t, 16);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(p, 100);

    s = Series({2, 2, 2, 2, 2, 2, 2, 2});
    t = l = p = 0;
    // One penalty leaves s[3] worth 1: 7 * 2 + 1 = 15 won and 1 lost, 1500 / 16 = 93.
    ScorePenalty(s[3], sc);
    for (SeriesEntry& e : s) ScoreRight(e, sc);
    EXPECT_EQ(t, 15);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(p, 93);
}

TEST(Score, AShownAnswerLosesWhatWasLeftAndClosesTheExercise) {
    auto s = Series({2, 2});
    Score sc{0, 0, 0};
    int16_t &t = sc.total, &l = sc.lost, &p = sc.percentage;
    ScorePenalty(s[0], sc);  // a help first
    // The help took 1 of the 2 points and the shown answer takes the other, so lost is 2. The
    // second exercise then brings 2 of 4 points, 50 percent.
    ScoreShownAnswer(s[0], sc);
    EXPECT_EQ(s[0].value, 0);
    EXPECT_EQ(l, 2);
    ScoreRight(s[0], sc);  // answering it now adds nothing
    ScoreRight(s[1], sc);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(p, 50);
    EXPECT_EQ(NextOpenExercise(s, 0), -1);
}

TEST(Score, ResetPutsBackPointsFoundSquaresAndCounters) {
    constexpr ExercisePiece pieces[] = {{wK, "a1"}};
    constexpr SquareName answers[] = {"b1", "b2"};
    Exercise ex{pieces, answers};
    ex.found[1] = ex.found[9] = 1;
    // The second entry has no exercise, so the reset must put its points back without following a
    // null pointer.
    std::vector<SeriesEntry> s{{.exercise = &ex, .value = 0}, {.value = 1}};
    Score sc{3, 1, 75};
    int16_t &t = sc.total, &l = sc.lost, &p = sc.percentage;
    ResetSeries(s, sc);
    EXPECT_EQ(s[0].value, 2);
    EXPECT_EQ(s[1].value, 2);
    EXPECT_EQ(ex.found[1] + ex.found[9], 0);
    EXPECT_EQ(t + l + p, 0);
}

TEST(Score, GradesOfAReview) {
    struct Case {
        int16_t percentage, grade;
    };
    for (const Case c : {Case{0, 0}, Case{30, 0}, Case{31, 1}, Case{60, 1}, Case{61, 2}, Case{80, 2}, Case{81, 3},
                         Case{100, 3}})
        EXPECT_EQ(GradeOf(c.percentage), c.grade) << c.percentage;
}

// ---- The next exercise ----

TEST(NextExercise, SearchStartsAtTheCurrentOneAndWrapsRound) {
    struct Case {
        std::vector<int16_t> values;
        int16_t start, expected;
        const char* why;
    };
    // From start 3 in {0, 1, 0, 0, 0} the search looks at 3, 4, 0 and then 1. A start outside the
    // series is brought in first: -1 becomes the last entry and 5, one past the end, the first. A
    // result of -1 means that all are closed.
    const Case cases[] = {
        {{2, 2, 2, 2, 2}, 0, 0, "the current exercise first"},
        {{2, 2, 2, 2, 2}, -1, 4, "below 0 starts at the last"},
        {{2, 2, 2, 2, 2}, 5, 0, "past the end starts at the first"},
        {{2, 2, 0, 0, 1}, 2, 4, "closed ones are skipped"},
        {{0, 1, 0, 0, 0}, 3, 1, "the search wraps round to earlier ones"},
        {{2, 0, 0, 0, 0}, -1, 0, "from the last round to the first"},
        {{0, 0, 2, 0, 0}, 5, 2, "from the first on"},
        {{0, 0, 0, 0, 0}, 0, -1, "nothing left"},
        {{0, 0, 0, 0, 0}, -1, -1, "nothing left, from below"},
    };
    for (const Case& c : cases) {
        std::vector<SeriesEntry> s;
        for (const int16_t v : c.values) s.push_back({.value = v});
        EXPECT_EQ(NextOpenExercise(s, c.start), c.expected) << c.why;
    }
}

TEST(NextExercise, BelowZeroLooksAtTheLastThenTheFirstOnes) {
    // The order of the search from -1 on five entries: 4, 0, 1, 2, 3.
    const int16_t order[] = {4, 0, 1, 2, 3};
    // Each round closes one more entry at the front of the order, and the first one still open
    // must be found: for open = 2, entries 4 and 0 are closed and the answer is 1.
    for (size_t open = 0; open < 5; ++open) {
        auto s = Series({0, 0, 0, 0, 0});
        for (size_t k = open; k < 5; ++k) s[size_t(order[k])].value = 2;
        EXPECT_EQ(NextOpenExercise(s, -1), order[open]);
    }
}

TEST(Solutions, AnswerSquaresInEitherCase) {
    constexpr SquareName answers[] = {"e4", "H8", "a1"};
    EXPECT_EQ(IsAnswerSquare(28, answers), 1);
    EXPECT_EQ(IsAnswerSquare(63, answers), 1);
    EXPECT_EQ(IsAnswerSquare(0, answers), 1);
    EXPECT_EQ(IsAnswerSquare(27, answers), 0);
    EXPECT_EQ(IsAnswerSquare(28, std::span(answers).first(0)), 0);
}

// ---- The runners, played ----

std::string Line(int16_t n) {
    // The y test drops entries that belong to another line. The rest are joined with nothing
    // between them, so a mere gap on the screen does not appear in the result.
    std::string out;
    for (const TextEntry& e : TxtLogTake(kPanelX1, PanelLineY(n), kPanelX2, PanelLineY(n)))
        if (e.y == PanelLineY(n)) out += e.text;
    return out;
}

bool Visible(const std::string& text) {
    for (const TextEntry& e : TxtLogVisible())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

// Queues a click that the routine under test reads later; the board does not change during this
// call. The centre comes from the board view, so BuildBoardView must have run.
void ClickSquare(const char* name) {
    int16_t x = 0, y = 0;
    BoardSquareCentre(NameToSquare(name), x, y);
    feed::Click(x, y);
}

void Move(const char* from, const char* to) {
    ClickSquare(from);
    ClickSquare(to);
}

constexpr int16_t kWrong = 100;

class Runners : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }
    void SetUp() override {
        feed::Begin();
        KbdFlush();
        MouSetPresent(true);
        StartMouse();
        // Index 1 picks the English entry of a LangText, and the tests compare English panel
        // texts.
        currentLanguage = 1;
        BuildBoardView();
        pointerSprite = 20;
        ASSERT_EQ(LoadScreenSet(".\\spr\\_board.spr"), 0);
        FillRect(0, 0, 319, 199, 0);
        DrawSprite(0, 0, 1);
        RefreshScreen();
        SetTextColourNumber(1, 0, 0);
        // A series left with Alt+M leaves this set, and as a global it would carry over into the
        // next test.
        menuRequested = 0;
    }
    void TearDown() override {
        // Unread steps mean that a routine returned earlier than the script expected, which its
        // return value alone might not show.
        EXPECT_TRUE(feed::Done()) << "steps were left over";
        HlSetScript(nullptr, nullptr);
        ReleaseBoardView();
        UnloadScreenSet();
    }
};

constexpr ExercisePiece kKingA1[] = {{wK, "a1"}};
constexpr SquareName kKingA1Moves[] = {"b1", "b2", "a2"};

// One script serves both attempts, each call reading up to the step that ends it. b1 and b2
// without a2 are incomplete, so OK is wrong, but both stay recorded in the exercise and the second
// attempt needs a2 alone.
TEST_F(Runners, MarkExerciseKeepsTheSquaresFoundAfterAWrongOK) {
    Exercise ex{kKingA1, kKingA1Moves};
    SeriesEntry e{&ex};
    ClickSquare("b1");
    ClickSquare("b2");
    feed::Key(key::kCtrlEnter);
    EXPECT_EQ(AttemptMarkExercise(e), kWrong);
    EXPECT_EQ(boardSquares[1].mark, 1);  // b1 and b2 are shown marked on the next attempt
    // This check runs when the script reaches it, inside the second attempt and before a2 is
    // clicked.
    feed::Do([] { EXPECT_EQ(boardSquares[1].mark + boardSquares[9].mark, 2) << "b1, b2 marked again"; });
    ClickSquare("a2");
    feed::Key(key::kCtrlEnter);
    EXPECT_EQ(AttemptMarkExercise(e), in::kOK);
    EXPECT_EQ(litSquare, -1);
}

TEST_F(Runners, MarkExerciseAWrongSquareEndsTheAttemptAtOnce) {
    Exercise ex{kKingA1, kKingA1Moves};
    SeriesEntry e{&ex};
    ClickSquare("b1");
    ClickSquare("b2");
    ClickSquare("c3");
    EXPECT_EQ(AttemptMarkExercise(e), kWrong);
    feed::Key('?');
    EXPECT_EQ(AttemptMarkExercise(e), in::kHelp);
    feed::Key(key::kAltM);
    EXPECT_EQ(AttemptMarkExercise(e), in::kMenu);
}

// The black rook mates on c1, as the king on g1 is shut in by its own pawns. The answer list gives
// the target square alone; the piece that has to go there stands first among the pieces.
constexpr ExercisePiece kRookMate[] = {{bR, "c6"}, {wK, "g1"}, {wP, "f2"}, {wP, "g2"}, {wP, "h2"}, {bK, "f8"}};
constexpr SquareName kRookMateTo[] = {"c1"};

TEST_F(Runners, MoveExerciseWantsThatPieceOnThatSquare) {
    Exercise ex{kRookMate, kRookMateTo};
    SeriesEntry e{&ex};
    feed::Key(key::kCtrlEnter);  // OK means nothing here
    Move("c6", "c2");             // the right piece, the wrong square
    EXPECT_EQ(AttemptMoveExercise(e), kWrong);
    Move("f8", "e8");
    EXPECT_EQ(AttemptMoveExercise(e), kWrong);
    ClickSquare("c6");
    ClickSquare("c6");  // picked again: cancelled
    Move("c6", "c1");
    EXPECT_EQ(AttemptMoveExercise(e), in::kOK);
}

TEST_F(Runners, PointExerciseWantsTheFirstAnswer) {
    Exercise ex{kRookMate, kRookMateTo};
    SeriesEntry e{&ex};
    feed::Key(key::kCtrlEnter);
    ClickSquare("c2");
    EXPECT_EQ(AttemptPointExercise(e), kWrong);
    ClickSquare("c1");
    EXPECT_EQ(AttemptPointExercise(e), in::kOK);
}

// White's knight on c5 and pawn on d5 can both take on e6; the black pawn on f7 takes back.
constexpr ExercisePiece kRecapture[] = {{wN, "c5"}, {wP, "d5"}, {bN, "e6"}, {bP, "f7"}, {wK, "g1"}, {bK, "g8"}};

TEST_F(Runners, RecaptureEitherCandidateFirstWhenBothMay) {
    // The 2 lets either candidate capture first. After d5 takes on e6 the routine itself plays the
    // black pawn from f7, so the script has no move for it; the knight then takes on e6 and f7 is
    // left empty.
    const RecaptureExercise both{kRecapture, 2, "e6", {"c5", "d5"}, "f7"};
    SeriesEntry e{.recapture = &both};
    Move("d5", "e6");
    Move("c5", "e6");
    EXPECT_EQ(AttemptRecaptureExercise(e), in::kOK);
    EXPECT_EQ(PieceShownOn(NameToSquare("e6")), wN);
    EXPECT_EQ(PieceShownOn(NameToSquare("f7")), -1);
}

TEST_F(Runners, RecaptureOnlyTheFirstCandidateFirstWhenOneMay) {
    // With 1, the first candidate, c5, has to start, so the capture from d5 ends the first attempt
    // after one move. The second attempt gets past c5 and fails on the second capture.
    const RecaptureExercise one{kRecapture, 1, "e6", {"c5", "d5"}, "f7"};
    SeriesEntry e{.recapture = &one};
    Move("d5", "e6");
    EXPECT_EQ(AttemptRecaptureExercise(e), kWrong);
    Move("c5", "e6");
    Move("d5", "e5");  // not the capture
    EXPECT_EQ(AttemptRecaptureExercise(e), kWrong);
}

TEST_F(Runners, RecaptureOKAtTheSecondCaptureIsIgnored) {
    const RecaptureExercise one{kRecapture, 1, "e6", {"c5", "d5"}, "f7"};
    SeriesEntry e{.recapture = &one};
    Move("c5", "e6");
    feed::Key(key::kCtrlEnter);
    Move("d5", "e6");
    EXPECT_EQ(AttemptRecaptureExercise(e), in::kOK);
    EXPECT_EQ(PieceShownOn(NameToSquare("e6")), wP);
}

// Three mate-in-one exercises for the move runner.
constexpr ExercisePiece kMate2[] = {{bQ, "b8"}, {bK, "c5"}, {wK, "a4"}};
constexpr SquareName kMate2To[] = {"b4"};
constexpr ExercisePiece kMate3[] = {{bQ, "h6"}, {wK, "d1"}, {bN, "e4"}};
constexpr SquareName kMate3To[] = {"d2"};
const std::array<const LangText*, 3> kTitles{&kExerciseBlackMoves, &kExerciseBlackMoves, &kExerciseBlackMoves};

// The series points at the struct's own exercises, so a copied MoveSeries would still refer to
// those of the original. Run returns when the script asks for the menu or when all three exercises
// are closed.
struct MoveSeries {
    Exercise ex1{kRookMate, kRookMateTo}, ex2{kMate2, kMate2To}, ex3{kMate3, kMate3To}, example{kMate2, kMate2To};
    std::array<SeriesEntry, 3> series{{{&ex1}, {&ex2}, {&ex3}}};
    Score score;
    void Run() { RunMoveSeries(series, score, example, kTitles); }
};

// Left from 1 wraps to 3. Solving 3 closes it and the search goes on to 1; right gives 2, and
// right again passes the closed 3 to reach 1. The two unplayed exercises count as neither won nor
// lost, so the score is 2 of 2, 100 percent.
TEST_F(Runners, MoveSeriesArrowsWrapRoundTheOpenExercises) {
    MoveSeries m;
    feed::Do([] { EXPECT_EQ(Line(10), "Exer. 1 of3"); });
    feed::Key(key::kCtrlLeft);
    feed::Do([] { EXPECT_EQ(Line(10), "Exer. 3 of3") << "left from the first goes to the last"; });
    Move("h6", "d2");
    feed::Do([] { EXPECT_EQ(Line(10), "Exer. 1 of3") << "the search goes on from the last to the first"; });
    feed::Key(key::kCtrlRight);
    feed::Do([] { EXPECT_EQ(Line(10), "Exer. 2 of3"); });
    feed::Key(key::kCtrlRight);
    feed::Do([] { EXPECT_EQ(Line(10), "Exer. 1 of3") << "right from the last open one goes to the first"; });
    feed::Key(key::kAltM);
    m.Run();
    EXPECT_EQ(m.series[2].value, 0);
    EXPECT_EQ(m.score.total, 2);
    EXPECT_EQ(m.score.percentage, 100);
}

// Won and lost by exercise: 1 and 1 after the wrong move, 0 and 2 through help and the shown
// answer, then 2 and 0. That makes 3 of 6, 50 percent. The script needs no Alt+M, since the run
// ends when nothing is open.
TEST_F(Runners, MoveSeriesScoresWrongAnswersHelpAndShownAnswers) {
    MoveSeries m;
    Move("c6", "c2");  // wrong: 1 point left
    feed::Do([] {
        EXPECT_EQ(Line(9), "Try again");
        EXPECT_EQ(Line(11), "Exer. points 1");
    });
    Move("c6", "c1");  // right for 1
    feed::Key('?');    // help costs 1: the second exercise is worth 1
    feed::Do([] { EXPECT_EQ(Line(2), "possible solution"); });
    feed::Key(' ');
    feed::Key('!');  // the answer: nothing left
    feed::Do([] { EXPECT_EQ(Line(2), "the right answer"); });
    feed::Key(' ');
    feed::Do([] { EXPECT_EQ(Line(11), "Exer. points 0"); });
    // A shown answer does not move on by itself: the move still has to be played before the third
    // exercise comes.
    Move("b8", "b4");  // right for nothing
    Move("h6", "d2");  // right for 2
    m.Run();
    EXPECT_EQ(m.score.total, 3);
    EXPECT_EQ(m.score.lost, 3);
    EXPECT_EQ(m.score.percentage, 50);
    EXPECT_EQ(NextOpenExercise(m.series, 0), -1);
}

TEST_F(Runners, MoveSeriesLeftWithTheMenuContinuesWhereItStood) {
    MoveSeries m;
    Move("c6", "c1");
    feed::Key(key::kCtrlRight);
    feed::Key(key::kAltM);
    m.Run();
    EXPECT_EQ(CheckMenuRequest(), 1);
    EXPECT_EQ(m.score.total, 2);
    // Cleared by hand so that the second run does not begin with the old request pending.
    menuRequested = 0;
    // The first run was left at exercise 3, but that place is not kept: a new run searches from
    // the start, and 1 is closed.
    feed::Do([] { EXPECT_EQ(Line(10), "Exer. 2 of3") << "the first open exercise comes back"; });
    feed::Key(key::kAltM);
    m.Run();
}

constexpr ExercisePiece kRookA1[] = {{wR, "a1"}, {bP, "a3"}};
// Up the file the rook stops at a3 with the capture, so a4 and beyond are not answers; along the
// rank it reaches all seven squares.
constexpr SquareName kRookA1Moves[] = {"a2", "a3", "b1", "c1", "d1", "e1", "f1", "g1", "h1"};

TEST_F(Runners, MarkSeriesHeadsTheFirstHalfWithoutCaptures) {
    std::array<Exercise, 5> ex{};
    std::array<SeriesEntry, 5> series{};
    // Each entry needs its own Exercise although the positions are equal, because the squares
    // found are kept in it and would otherwise be shared.
    for (size_t i = 0; i < 5; ++i) {
        ex[i] = Exercise{kKingA1, kKingA1Moves};
        series[i].exercise = &ex[i];
    }
    Exercise helpEx{kRookA1, kRookA1Moves};
    SeriesEntry help{&helpEx};
    Score sc{0, 0, 0};
    int16_t &t = sc.total, &l = sc.lost, &p = sc.percentage;
    for (int i = 0; i < 5; ++i) {
        // i is captured by value, as the callbacks run inside RunMarkSeries, when this loop is
        // over. Half of 5 is cut to 2, so exercises 1 and 2 lack the word and 3 to 5 show it.
        feed::Do([i] {
            EXPECT_EQ(Visible("including"), i >= 2) << "exercise " << i + 1;
            EXPECT_EQ(Line(1), "King");
        });
        if (i == 0) {
            feed::Key('?');  // the worked example is free
            feed::Do([] { EXPECT_EQ(Line(2), "possible solution"); });
            feed::Key(' ');
        }
        ClickSquare("b1");
        ClickSquare("b2");
        ClickSquare("a2");
        feed::Key(key::kCtrlEnter);
    }
    const LangText king{"Re", "King", "Roi", "Koenig", "Rey"};
    RunMarkSeries(series, sc, king, help);
    EXPECT_EQ(t, 10);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(p, 100);
}
}  // namespace
