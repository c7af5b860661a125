// Lesson 1, the chessboard: the two players, the light and dark squares, files and ranks and
// the names of the squares, then two series of five squares whose names the user types.
#include "lessons/l01_chessboard.h"

#include <string>

#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/exercises.h"
#include "lessons/framework/presentations.h"
#include "lessons/framework/series.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
// Numbers the squares from 0 at a1, rank by rank: file plus 8 times rank, so "e5" gives 4 + 8 * 4
// = 36. The parameter is an array of exactly three characters, so a literal of another length does
// not compile; the letter and the digit themselves are not checked.
constexpr int16_t Sq(const char (&n)[3]) { return int16_t((n[0] - 'a') + 8 * (n[1] - '1')); }

// Sprites of the lesson's sets.
constexpr int16_t kLessonPicture = 3;  // _l1: the whole screen with the board
// An arrow is put together from these: shafts on the squares it crosses, then a head on the last
// square before the target.
constexpr int16_t kHeadUp = 5, kHeadRight = 6, kShaftUp = 7, kShaftRight = 8;
constexpr int16_t kPlainBoard = 1;  // _nob
constexpr int16_t kNamedBoard = 4;  // _nomi
// Sprite numbers count within one set, so the pointer's number has to change together with the set
// that is loaded.
constexpr int16_t kLessonPointer = 19, kPlainBoardPointer = 2;

// The answer field: two characters at (29, 130), panel line 7.
constexpr int16_t kFieldX = 29, kFieldY = 130, kFieldLength = 2;
// kFieldColour is a text colour number and also picks the frame's colour from kTextColours;
// kFieldBack goes to FillRect as it is.
constexpr uint8_t kFieldColour = 6, kFieldBack = 105;

constexpr uint32_t kFramePause = 1500;  // ms a file or rank stays framed

void Load(const char* set, int16_t pointer) {
    pointerSprite = pointer;
    if (const int16_t r = LoadScreenSet(set); r != 0) ExitProgram(r);
}
void LoadLessonSet() { Load(".\\spr\\_l1.spr", kLessonPointer); }
// The named board keeps the lesson's pointer: its set draws the same one.
void LoadNamedBoardSet() {
    if (const int16_t r = LoadScreenSet(".\\spr\\_nomi.spr"); r != 0) ExitProgram(r);
}

// Each file (or rank) framed in turn with its letter (or digit) under the word on line 7,
// until a key or a click; then lines 7 and 8 are cleared.
void FrameLines(void (*light)(int16_t), void (*unlight)(int16_t), const LangText& word, char first) {
    // The test comes before a line is framed, so a key or click during the pause takes effect only
    // after the current line has been unframed, and no frame is left behind.
    for (int16_t k = 1; k <= 8 && !TakeKeyOrClick(); ++k) {
        SetTextColourNumber(1, 1, 0);
        ClearPanelLineNoRefresh(7);
        light(k);
        WritePanelLine(7, InLanguage(word));
        // Counts on from the first character: 'A' with k = 3 gives 'C', '1' with k = 8 gives '8'.
        DrawText(1, 10, PanelLineY(8), std::string(1, char(first + k - 1)));
        TimDelay(kFramePause);
        unlight(k);
    }
    ClearPanelLine(7);
    ClearPanelLine(8);
}

// The answer field as it stands before anything is typed.
void DrawEmptyAnswerField() {
    // Two fills make the frame. At 8 pixels a character the text ends at x = 29 + 16 = 45; the
    // outer fill runs from 27 to 47 and the inner one from 28 to 46, which leaves a rim one pixel
    // wide.
    FillRect(int16_t(kFieldX - 2), int16_t(kFieldY - 2), int16_t(kFieldX + 8 * kFieldLength + 2),
              int16_t(kFieldY + 9), kTextColours[kFieldColour]);
    FillRect(int16_t(kFieldX - 1), int16_t(kFieldY - 1), int16_t(kFieldX + 8 * kFieldLength + 1),
              int16_t(kFieldY + 8), kFieldBack);
}
// Draws over whatever the field holds and does not refresh, so the caller can finish the page
// first. The text colour goes back to the panel's afterwards, or the next panel text would come
// out in the field's colours.
void DrawAnswerFieldText(const std::string& text) {
    SetTextColourNumber(1, kFieldColour, kFieldBack);
    DrawTextNoRefresh(1, kFieldX, kFieldY, text);
    SetTextColourNumber(1, 1, 0);
}
void DrawSpriteOnSquare(int16_t sprite, int16_t sq) { DrawSprite(SquareLeft(sq), SquareTop(sq), sprite); }

// More than a test: it also moves lesson1.current to the exercise found, or to -1 when the series
// is finished.
bool FirstSeriesOpen() { return SelectNextLesson1Exercise(lesson1.first) != kNoneLeft; }
void RunFirstSeries() { RunLesson1Series(lesson1.first, kLesson1FirstSquares, lesson1.firstScore); }
bool SecondSeriesOpen() { return SelectNextLesson1Exercise(lesson1.second) != kNoneLeft; }
void RunSecondSeries() {
    // Both series share the index, so the place reached in the first one must not decide where the
    // second begins.
    lesson1.current = 0;
    RunLesson1Series(lesson1.second, kLesson1SecondSquares, lesson1.secondScore);
}
}  // namespace

// The number is used to mark the square and the letters to check the answer; nothing compares the
// two, so they must be changed together. Squares on file a or rank 1 do not fit here, because
// ShowSquareNameAnswer draws an arrowhead on the square below and on the square to the left.
const std::array<SquareNameExercise, kLesson1SeriesLength> kLesson1FirstSquares{{{Sq("e5"), {'E', '5'}},
                                                                                 {Sq("g3"), {'G', '3'}},
                                                                                 {Sq("b7"), {'B', '7'}},
                                                                                 {Sq("d6"), {'D', '6'}},
                                                                                 {Sq("h4"), {'H', '4'}}}};
const std::array<SquareNameExercise, kLesson1SeriesLength> kLesson1SecondSquares{{{Sq("d8"), {'D', '8'}},
                                                                                  {Sq("e4"), {'E', '4'}},
                                                                                  {Sq("c3"), {'C', '3'}},
                                                                                  {Sq("f7"), {'F', '7'}},
                                                                                  {Sq("b4"), {'B', '4'}}}};
Lesson1State lesson1{};

int16_t SelectNextLesson1Exercise(std::span<const SeriesEntry> series) {
    // The result is stored even when it is -1, so lesson1.current may index the series only after
    // a check.
    lesson1.current = NextOpenExercise(series, lesson1.current);
    return lesson1.current;
}

void ResetLesson1() {
    ResetSeries(lesson1.first, lesson1.firstScore);
    ResetSeries(lesson1.second, lesson1.secondScore);
    // A -1 left from a finished series would make the next search start at the last exercise
    // instead of the first.
    lesson1.current = 0;
}

// A straight script of pages, each followed by a wait that can end it on the spot, with that page
// still on the screen. Every change to another sprite set is undone before the next wait, so the
// lesson's set is loaded wherever the script stops.
void PresentLesson1() {
    // The titles beside the empty board side.
    FillRect(0, 0, 319, 199, 0);
    UnloadScreenSet();
    LoadLessonSet();
    DrawSprite(0, 0, kLessonPicture);
    // The picture fills the whole screen; blanking from x = 115 takes the board away again and
    // leaves the left part.
    FillRect(115, 0, 319, 199, 0);
    ClearPanelNoRefresh();
    SetTextColourNumber(1, 1, 0);
    WriteWrappedTextNoRefresh(3, InLanguage(kLesson1Label));
    WriteWrappedTextNoRefresh(5, InLanguage(kLesson1Title));
    SetTextColourNumber(1, 0, 0);
    Refresh();
    FadePaletteIn(0, 255, 6);
    if (WaitEndsDemonstration()) return;

    // The two players, the squares.
    ClearPanelAndWrite(kLesson1ChessIsABattleBetweenTwoPlayers);
    if (WaitEndsDemonstration()) return;
    ClearPanelAndWrite(kLesson1BoardOf64Squares);
    if (WaitEndsDemonstration()) return;

    // The board alone, without its letters and numbers.
    SavePanelArea();
    UnloadScreenSet();
    Load(".\\spr\\_nob.spr", kPlainBoardPointer);
    DrawSprite(110, 0, kPlainBoard);
    UnloadScreenSet();
    LoadLessonSet();
    RestoreEmptyCellNoRefresh(Sq("b6"));
    RestoreEmptyCellNoRefresh(Sq("d8"));
    RestorePanelAreaNoRefresh();
    Refresh();
    if (WaitEndsDemonstration()) return;

    ClearPanelAndWrite(kLesson1EachSquareHasLetterAndNumber);
    if (WaitEndsDemonstration()) return;
    // The board with its letters and numbers; the lesson picture covers the panel too.
    SavePanelArea();
    DrawSprite(0, 0, kLessonPicture);
    RestorePanelAreaNoRefresh();
    Refresh();
    if (WaitEndsDemonstration()) return;

    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson1LettersVerticalNumbersHorizontal));
    Refresh();
    if (WaitEndsDemonstration()) return;
    // Alt+M that cuts the framing short leaves at once.
    FrameLines(LightFile, UnlightFile, kLesson1VerticalLabel, 'A');
    if (menuRequested || WaitEndsDemonstration()) return;
    FrameLines(LightRank, UnlightRank, kLesson1HorizontalLabel, '1');
    // FrameLines changes the text colour, and the pages that follow need the usual one.
    SetTextColourNumber(1, 0, 0);
    if (menuRequested || WaitEndsDemonstration()) return;

    ClearPanelAndWrite(kLesson1SquareNamedByCoordinates);
    if (WaitEndsDemonstration()) return;

    // Every square's name on the board.
    UnloadScreenSet();
    LoadNamedBoardSet();
    SavePanelArea();
    DrawSprite(kBoardLeft, kBoardTop, kNamedBoard);
    RestorePanelAreaNoRefresh();
    Refresh();
    UnloadScreenSet();
    LoadLessonSet();
    // The result is not looked at: this is the last page, and the script ends the same way for any
    // key.
    WaitBlinkingPressAnyKey();
    DrawSprite(0, 0, kLessonPicture);
    Refresh();
    ClearPanel();
}

// The panel is saved and put back, the board is not: it is left empty, so a caller with a marked
// square has to mark it again.
void ShowNamedBoardHelp() {
    UnloadScreenSet();
    LoadNamedBoardSet();
    SavePanelArea();
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(5, InLanguage(kLesson1TheseAreTheSquaresNames));
    DrawSprite(kBoardLeft, kBoardTop, kNamedBoard);
    Refresh();
    WaitBlinkingPressAnyKey();
    ClearBoard();
    RestorePanelArea();
    UnloadScreenSet();
    LoadLessonSet();
}

// Draws two arrows, traced here for e5 (36, file 4, rank 4): shafts on e1, e2 and e3 with the head
// on e4, then shafts on a5, b5 and c5 with the head on d5. The square must lie off file a and rank
// 1, since square - 8 and square - 1 have to be its neighbours.
void ShowSquareNameAnswer(int16_t square) {
    SavePanelArea();
    ClearPanelNoRefresh();
    SaveBoard();
    ClearBoardNoRefresh();
    MarkSquareNoRefresh(square);
    char name[3];
    WriteSquareName(square, name);
    const int16_t file = int16_t(square % 8), rank = int16_t(square / 8);

    // Up the file to the square: the letter.
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson1FirstFindTheLetter));
    DrawEmptyAnswerField();
    // On rank 2 the loop does not run and the head stands alone on rank 1.
    for (int16_t r = 0; r < rank - 1; ++r) DrawSpriteOnSquare(kShaftUp, int16_t(8 * r + file));
    DrawSpriteOnSquare(kHeadUp, int16_t(square - 8));
    DrawAnswerFieldText(std::string(1, name[0]));
    Refresh();
    // A menu request there skips the rest of the display.
    if (WaitBlinkingPressAnyKey() != in::kMenu) {
        // Along the rank to the square: the number.
        for (int16_t f = 0; f < file - 1; ++f) DrawSpriteOnSquare(kShaftRight, int16_t(8 * rank + f));
        DrawSpriteOnSquare(kHeadRight, int16_t(square - 1));
        WriteWrappedTextNoRefresh(3, InLanguage(kLesson1ThenTheNumber));
        // Starts at the same place as the single letter did, so the letter is drawn over itself
        // and the digit appears beside it.
        DrawAnswerFieldText(std::string(name, 2));
        Refresh();
        WaitBlinkingPressAnyKey();
    }
    // Wipes the arrows off all 64 squares before the saved panel and board return; the one refresh
    // at the end shows the whole change at once.
    for (int16_t s = 0; s < 64; ++s) RestoreEmptyCellNoRefresh(s);
    RestorePanelAreaNoRefresh();
    RestoreBoardNoRefresh();
    SetTextColourNumber(1, 0, 0);
    Refresh();
}

// The series and the squares run in parallel: entry i keeps the points for square i, so both spans
// need the same length.
void RunLesson1Series(std::span<SeriesEntry> series, std::span<const SquareNameExercise> squares, Score& score) {
    ShowExercisesHeading(kLesson1Label);
    if (CheckMenuRequest()) return;
    WriteWrappedTextNoRefresh(2, InLanguage(kLesson1WriteTheNameOfTheSquare));
    Refresh();

    // RunSeries works on lesson1.current itself through this pointer, so the place reached
    // outlives the call and goes into the progress records.
    const Series s{series, &score, &lesson1.current};
    auto square = [squares](int16_t i) { return squares[size_t(i)].square; };
    RunSeries(s, {.heading =
                      [&](int16_t i) {
                          WriteCounterAndScore(s, i);
                          MarkSquare(square(i));
                      },
                  .attempt =
                      [&](int16_t i, SeriesEntry&) {
                          std::string typed;
                          const int16_t r =
                              EditSquareName(typed, kFieldLength, kFieldX, kFieldY, kFieldColour, kFieldBack);
                          if (r != in::kOK) return r;
                          // The stored name has no terminating zero, so it is compared character
                          // by character after the length check. The match is exact: "E" alone or
                          // a small "e5" does not equal 'E', '5'.
                          const char* name = squares[size_t(i)].name;
                          return typed.size() == 2 && typed[0] == name[0] && typed[1] == name[1] ? in::kOK : kWrong;
                      },
                  .help =
                      [&](int16_t i, SeriesEntry&) {
                          // The named board replaces the marked one and comes back empty, hence
                          // the mark is taken off before and set again after.
                          UnmarkSquare(square(i));
                          ShowNamedBoardHelp();
                          MarkSquare(square(i));
                          return in::kNone;
                      },
                  .answer =
                      [&](int16_t i, SeriesEntry&) {
                          // No unmarking is needed here, because this display saves the board with
                          // its mark and restores it.
                          ShowSquareNameAnswer(square(i));
                          return in::kNone;
                      },
                  .tryAgainOnlyWhileWorthPoints = true,
                  .leave = [&](int16_t i) { UnmarkSquare(square(i)); }});
}

void RunLesson1Chessboard() {
    // Taken up again, the turning board and the presentation are offered, not played.
    if (!OpenLesson(
            [] {
                WriteWrappedTextNoRefresh(3, InLanguage(kLesson1Label));
                WriteWrappedTextNoRefresh(5, InLanguage(kLesson1Title));
            },
            [] {
                ShowChessboardOpening(InLanguage(kLesson1Title));
                LoadLessonSet();
                PresentLesson1();
                return true;  // a menu request is looked at once the lesson's screen is back
            }))
        return;
    // The opening may have stopped on any page or been skipped, so the set is loaded afresh and
    // the whole screen is drawn again before the exercises.
    UnloadScreenSet();
    LoadLessonSet();
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, kLessonPicture);
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    Refresh();
    if (CheckMenuRequest()) return;
    RunTwoSeries({{FirstSeriesOpen, RunFirstSeries, &lesson1.firstScore},
                  {SecondSeriesOpen, RunSecondSeries, &lesson1.secondScore},
                  ResetLesson1,
                  true});
}

std::vector<ProgressRecord> Lesson1Progress() {
    // The index may be saved as -1, the value for a finished series, up to 4, the last of the five
    // exercises.
    return {PointsOf("s1", lesson1.first), PointsOf("s2", lesson1.second), ScoreOf("c1", lesson1.firstScore),
            ScoreOf("c2", lesson1.secondScore), NumbersOf("ex", {&lesson1.current}, -1, kLesson1SeriesLength - 1)};
}
