// Lesson 2a, placement of the pieces: each group of pieces blinks on its starting squares,
// then two series of exercises ask the user to put pieces on their starting squares one by
// one, with the mouse or with the square cursor (arrows and Insert).
#include "lessons/l02a_placing.h"

#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "lessons/framework/exercises.h"
#include "lessons/framework/series.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
constexpr uint32_t kBlinkPause = 400;       // ms on and off of a group shown in the demonstration
constexpr int16_t kPieceToPlaceX = 19, kPieceToPlaceY = 114;  // where the piece to place is shown in the panel
constexpr int16_t kPieceToPlaceSize = 22;

// ---- The item lists ----

std::array<PlaceItem, 4> firstSeriesRooks{{{wR}, {wR}, {bR}, {bR}}}, secondSeriesRooks{{{wR}, {wR}, {bR}, {bR}}};
// Every series has its own item lists because AttemptPlacement writes the placed state and square
// into the items themselves. With a shared list, knights placed in one series would already stand
// on the board in the other.
std::array<PlaceItem, 4> firstSeriesKnights{{{wN}, {wN}, {bN}, {bN}}}, secondSeriesKnights{{{wN}, {wN}, {bN}, {bN}}};
std::array<PlaceItem, 4> firstSeriesBishops{{{wB}, {wB}, {bB}, {bB}}}, secondSeriesBishops{{{wB}, {wB}, {bB}, {bB}}};
std::array<PlaceItem, 4> firstSeriesKingAndQueen{{{wK}, {wQ}, {bK}, {bQ}}},
    secondSeriesKingAndQueen{{{wK}, {wQ}, {bK}, {bQ}}};
// The list order is the order in which the pieces are asked for: white rooks, knights, bishops,
// king, queen and eight pawns, then the same for Black.
std::array<PlaceItem, 32> firstSeriesAllPieces{{{wR}, {wR}, {wN}, {wN}, {wB}, {wB}, {wK}, {wQ},
                               {wP}, {wP}, {wP}, {wP}, {wP}, {wP}, {wP}, {wP},
                               {bR}, {bR}, {bN}, {bN}, {bB}, {bB}, {bK}, {bQ},
                               {bP}, {bP}, {bP}, {bP}, {bP}, {bP}, {bP}, {bP}}};
std::array<PlaceItem, 16> secondSeriesPawns{{{wP}, {wP}, {wP}, {wP}, {wP}, {wP}, {wP}, {wP},
                             {bP}, {bP}, {bP}, {bP}, {bP}, {bP}, {bP}, {bP}}};

// ---- The demonstration ----

// The groups on their starting squares, each with its name on its own panel line.
constexpr ExercisePiece kRooks[] = {{wR, "a1"}, {wR, "h1"}, {bR, "a8"}, {bR, "h8"}};
constexpr ExercisePiece kKnights[] = {{wN, "b1"}, {wN, "g1"}, {bN, "b8"}, {bN, "g8"}};
constexpr ExercisePiece kBishops[] = {{wB, "c1"}, {wB, "f1"}, {bB, "c8"}, {bB, "f8"}};
constexpr ExercisePiece kKingsQueens[] = {{wK, "e1"}, {wQ, "d1"}, {bK, "e8"}, {bQ, "d8"}};
constexpr ExercisePiece kPawns[] = {{wP, "a2"}, {wP, "b2"}, {wP, "c2"}, {wP, "d2"}, {wP, "e2"}, {wP, "f2"},
                              {wP, "g2"}, {wP, "h2"}, {bP, "a7"}, {bP, "b7"}, {bP, "c7"}, {bP, "d7"},
                              {bP, "e7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}};

// The pieces and the name blink three times and stay shown.
void PresentGroup(int16_t line, const LangText& text, std::span<const ExercisePiece> pieces) {
    SetTextColourNumber(1, 1, 0);
    // Each round clears first and draws last, so the group is still on the board when the loop
    // ends. Three rounds of 400 ms off and 400 ms on take about 2.4 seconds.
    for (int i = 0; i < 3; ++i) {
        ClearPanelLineNoRefresh(line);
        // Only this group's squares are cleared, which leaves the groups presented earlier
        // standing.
        for (const ExercisePiece& p : pieces) ClearPieceNoRefresh(NameToSquare(p.square));
        Refresh();
        TimDelay(kBlinkPause);
        WriteWrappedTextNoRefresh(line, InLanguage(text));
        DrawExercisePieces(pieces);
        Refresh();
        TimDelay(kBlinkPause);
    }
    SetTextColourNumber(1, 0, 0);
}

void PresentRook() { PresentGroup(4, kLesson2aRooks, kRooks); }
void PresentKnight() { PresentGroup(5, kLesson2aKnights, kKnights); }
void PresentBishop() { PresentGroup(6, kLesson2aBishops, kBishops); }
void PresentKing() { PresentGroup(7, kLesson2aKingAndQueen, kKingsQueens); }
void PresentPawn() { PresentGroup(8, kLesson2aPawns, kPawns); }

void PresentLesson2a() {
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson2aPlacementOfThePieces));
    RefreshPanel();
    if (WaitEndsDemonstration()) return;
    for (void (*group)() : {PresentRook, PresentKnight, PresentBishop, PresentKing}) {
        group();
        if (WaitEndsDemonstration()) return;
    }
    PresentPawn();
    // The board is cleared only when the key was not the right arrow and no menu request is
    // pending; in the other cases the full position stays on the screen.
    if (WaitBlinkingPressAnyKey() != in::kRight && !CheckMenuRequest()) ClearBoard();
}

// ---- The exercises ----

// The piece to place, shown in the panel.
void ShowPieceToPlace(int16_t piece, SpriteSave& shown) {
    // What the sprite covers is kept in shown, so the same object has to go to HidePieceToPlace
    // later. The refreshed rectangle runs from (19, 114) to (41, 136).
    DrawSpriteSaving(kPieceToPlaceX, kPieceToPlaceY, piece, shown);
    RefreshRect(kPieceToPlaceX, kPieceToPlaceY, kPieceToPlaceX + kPieceToPlaceSize, kPieceToPlaceY + kPieceToPlaceSize);
}

// AttemptPlacement calls this on each way out of its question loop, so no piece is left in the
// panel. Emptying shown afterwards drops the saved background once it has been used.
void HidePieceToPlace(SpriteSave& shown) {
    EraseSprite(shown);
    shown = SpriteSave{};
    Refresh();
}

// The starting position as help, until a key; returns in::kMenu on a menu request, the
// board and panel then left as they are.
int16_t ShowStartingPosition() {
    // Panel and board are both saved before anything is drawn over them, as the user may be
    // halfway through an exercise.
    SavePanelArea();
    SaveBoard();
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(4, InLanguage(kLesson2aCorrectPlacement));
    RefreshPanel();
    DrawStartBoard();
    if (WaitBlinkingPressAnyKey() == in::kMenu || CheckMenuRequest()) return in::kMenu;
    // Both restores skip the refresh, so the single Refresh below brings board and panel back
    // together.
    RestoreBoardNoRefresh();
    RestorePanelAreaNoRefresh();
    Refresh();
    return in::kNone;
}
}  // namespace

// An exercise's position here must match its entry in lesson2a.first, because the series runner's
// index is used for both. The items are views of the lists above, so placements made through an
// exercise last for the whole run.
std::array<PlacementExercise, 5> lesson2aFirstExercises{{{firstSeriesRooks, &kLesson2aRooks},
                                                         {firstSeriesKnights, &kLesson2aKnights},
                                                         {firstSeriesBishops, &kLesson2aBishops},
                                                         {firstSeriesKingAndQueen, &kLesson2aKingAndQueen},
                                                         {firstSeriesAllPieces, &kLesson2aAllThePieces}}};
std::array<PlacementExercise, 5> lesson2aSecondExercises{{{secondSeriesBishops, &kLesson2aBishops},
                                                          {secondSeriesKnights, &kLesson2aKnights},
                                                          {secondSeriesRooks, &kLesson2aRooks},
                                                          {secondSeriesKingAndQueen, &kLesson2aKingAndQueen},
                                                          {secondSeriesPawns, &kLesson2aPawns}}};
Lesson2aState lesson2a{};

// Rebuilding an item from its piece alone puts its placed state and square back to their defaults.
// Items and series have to be reset together: an exercise whose items were all still placed would
// return in::kOK without asking anything.
void ResetLesson2a() {
    for (auto* exercises : {&lesson2aFirstExercises, &lesson2aSecondExercises})
        for (PlacementExercise& ex : *exercises)
            for (PlaceItem& item : ex.items) item = PlaceItem{item.piece};
    ResetSeries(lesson2a.first, lesson2a.firstScore);
    ResetSeries(lesson2a.second, lesson2a.secondScore);
}

// Tells whether the piece starts on this square and no item of the exercise already stands there.
// Equal pieces may go in any order: with a white rook on a1, the second is refused on a1 but
// accepted on h1. The square indexes the starting position unchecked, so it must be 0 to 63.
int16_t MayBePlacedOn(int16_t square, int16_t piece, const PlacementExercise& ex) {
    for (const PlaceItem& item : ex.items)
        if (item.placed == 1 && item.square == square) return 0;
    return kStartPosition[size_t(square)] == piece ? 1 : 0;
}

// Asks for the unplaced items in list order and returns in::kOK once none is left, kWrong at the
// first wrong square, or the key that interrupted it. Correct placements are kept between calls:
// if the white rooks stand on a1 and h1 and the black rook is tried on e4, the next attempt draws
// both white rooks and asks for the black one again.
int16_t AttemptPlacement(PlacementExercise& ex) {
    ClearBoardNoRefresh();
    ClearPanelLineNoRefresh(1);
    SetTextColourNumber(1, 1, 0);
    WriteWrappedTextNoRefresh(1, InLanguage(*ex.title));
    RestoreTextColour();
    RefreshScreen();
    for (const PlaceItem& item : ex.items)
        if (item.placed == 1) DrawPieceNoRefresh(item.piece, item.square);
    RefreshScreen();
    for (PlaceItem& item : ex.items) {
        if (item.placed == 1) continue;
        SpriteSave shown;
        ShowPieceToPlace(item.piece, shown);
        for (bool asking = true; asking;) {
            const int16_t r = WaitForSquare();
            // One return value carries both squares and keys; 0 to 63 is a square, and this test
            // also protects the table lookup in MayBePlacedOn.
            if (r >= 0 && r < 64) {
                if (!MayBePlacedOn(r, item.piece, ex)) {
                    HidePieceToPlace(shown);
                    return kWrong;
                }
                ClearPanelLineNoRefresh(9);
                item.placed = 1;
                item.square = r;
                DrawPiece(item.piece, r);
                HidePieceToPlace(shown);
                asking = false;
            } else if (r == in::kMenu || menuRequested) {
                HidePieceToPlace(shown);
                return in::kMenu;
            } else if (r == in::kLeft || r == in::kRight || r == in::kHelp) {
                HidePieceToPlace(shown);
                return r;
            }
            // OK, the answer icon and Insert off the board mean nothing here.
        }
    }
    return in::kOK;
}

// Series and exercises are walked with one index, so both spans need the same length and order.
void RunLesson2aSeries(std::span<SeriesEntry> series, std::span<PlacementExercise> exercises, Score& score) {
    if (ShowExercisesHeading(kLesson2aLabel, 2) == in::kMenu || CheckMenuRequest()) return;
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(2, InLanguage(kLesson2aShowThePiecesSquare));
    const Series s{series, &score};
    RunSeries(s, {.heading = [&](int16_t i) { WriteCounterAndScore(s, i); },
                  .attempt = [&](int16_t i, SeriesEntry&) { return AttemptPlacement(exercises[size_t(i)]); },
                  .help = [](int16_t, SeriesEntry&) { return ShowStartingPosition(); }});
}

namespace {
// A series counts as open while the search from its first entry still finds an exercise to do.
bool FirstSeriesOpen() { return NextOpenExercise(lesson2a.first, 0) != kNoneLeft; }
bool SecondSeriesOpen() { return NextOpenExercise(lesson2a.second, 0) != kNoneLeft; }
void RunFirstSeries() { RunLesson2aSeries(lesson2a.first, lesson2aFirstExercises, lesson2a.firstScore); }
void RunSecondSeries() { RunLesson2aSeries(lesson2a.second, lesson2aSecondExercises, lesson2a.secondScore); }
}  // namespace

void RunLesson2aPlacement() {
    if (!OpenWithDemonstration(kLesson2aLabel, kLesson2aTitle, false, PresentLesson2a)) return;
    RunTwoSeries({{FirstSeriesOpen, RunFirstSeries, &lesson2a.firstScore},
                  {SecondSeriesOpen, RunSecondSeries, &lesson2a.secondScore},
                  ResetLesson2a,
                  false});
}

namespace {
// Each exercise's points, then where each of its pieces stands (placed is -1 or 1, the square
// 0 while unplaced).
std::vector<ProgressRecord> PlacementRecords(std::string_view points, std::string_view placed, std::string_view squares,
                                             std::span<SeriesEntry> series, std::span<PlacementExercise> exercises) {
    // Both lists are filled in the same walk, so the n-th placed state and the n-th square belong
    // to the same piece. The first series gives 4 × 4 + 32 = 48 of each, the second 4 × 4 + 16 =
    // 32. Reordering the item lists would change which piece a stored number belongs to.
    std::vector<int16_t*> p, s;
    for (PlacementExercise& ex : exercises)
        for (PlaceItem& item : ex.items) {
            p.push_back(&item.placed);
            s.push_back(&item.square);
        }
    // The pointers lead to items that live for the whole run, so they stay valid after this
    // function returns.
    return {PointsOf(points, series), NumbersOf(placed, p, -1, 1), NumbersOf(squares, s, 0, 63)};
}
}  // namespace

// Gives eight records: points, placed states and squares for the first series, the same three for
// the second, then the two scores. The digit in each key tells the series apart.
std::vector<ProgressRecord> Lesson2aProgress() {
    std::vector<ProgressRecord> out = PlacementRecords("s1", "p1", "q1", lesson2a.first, lesson2aFirstExercises);
    for (ProgressRecord& r : PlacementRecords("s2", "p2", "q2", lesson2a.second, lesson2aSecondExercises))
        out.push_back(std::move(r));
    out.push_back(ScoreOf("c1", lesson2a.firstScore));
    out.push_back(ScoreOf("c2", lesson2a.secondScore));
    return out;
}
