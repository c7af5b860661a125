// Lesson 7: "CHECK TO THE KING", five exercises in giving check without losing material, then
// "DEFENSE FROM CHECK", the three ways out of check shown on the board (as often as the user
// likes) and ten exercises in getting out of check. Each half keeps its own score.
#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/series.h"
#include "lessons/l07_check_to_the_king.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
// First half: the first piece gives check by moving to the first answer square.
constexpr ExercisePiece kFirstSeriesExercise1Pieces[] = {
    {bQ, "f6"}, {wR, "a1"}, {wB, "c1"}, {wK, "e1"}, {wR, "h1"}, {wP, "c2"}, {wP, "d2"}, {wN, "e2"},
    {wN, "c3"}, {wP, "h3"}, {wP, "b4"}, {bP, "e4"}, {wP, "f4"}, {wP, "b5"}, {wP, "f5"}, {bN, "h5"},
    {bP, "a6"}, {bP, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bR, "f8"}, {bK, "g8"}};
// The bishop has to leave d7, where the rook on d1 attacks it along the open file. From f5 it
// checks through e4 and d3 to the king on c2, and no white piece covers f5.
constexpr ExercisePiece kFirstSeriesExercise2Pieces[] = {
    {bB, "d7"}, {wR, "d1"}, {wR, "h1"}, {wK, "c2"}, {wP, "a3"}, {wP, "b3"}, {wN, "c3"}, {wP, "g3"}, {wP, "b4"},
    {wP, "f4"}, {bP, "a7"}, {bP, "b7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "c8"}, {bR, "f8"}, {bK, "g8"}};
// The d-file is empty, so the rook reaches d8 and checks through e8. No black piece covers d8, so
// the check costs nothing.
constexpr ExercisePiece kFirstSeriesExercise3Pieces[] = {
    {wR, "d1"}, {wB, "f2"}, {wK, "g2"}, {wP, "b3"}, {wN, "f3"}, {wP, "g3"}, {wP, "h3"}, {wP, "a4"}, {bP, "a5"},
    {bP, "b6"}, {bN, "g6"}, {bB, "b7"}, {bP, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "f8"}};
// The knight is attacked on f3 by the pawn on g4 and the bishop on c6. On g5 it checks the king on
// h7, and no black pawn or piece can take it there.
constexpr ExercisePiece kFirstSeriesExercise4Pieces[] = {
    {wN, "f3"}, {wK, "g1"}, {wP, "a2"}, {wP, "g2"}, {wP, "h2"}, {wP, "c3"}, {wR, "b4"}, {bP, "f4"}, {bP, "g4"},
    {bP, "e5"}, {bP, "h5"}, {bB, "c6"}, {bP, "g6"}, {bP, "a7"}, {bP, "b7"}, {bK, "h7"}, {bR, "g8"}};
// The first piece is a pawn: its double step to g5 attacks h4, where the white king stands. The
// pawn on f6 and the knight on h7 both cover g5, so the king cannot take it.
constexpr ExercisePiece kFirstSeriesExercise5Pieces[] = {
    {bP, "g7"}, {wR, "f1"}, {wR, "h1"}, {bR, "c2"}, {wP, "b3"}, {wP, "f3"}, {wQ, "a4"}, {bB, "b4"}, {wP, "d4"},
    {wP, "g4"}, {wK, "h4"}, {wN, "b5"}, {bP, "b6"}, {bP, "f6"}, {bQ, "b7"}, {bN, "h7"}, {bR, "f8"}, {bK, "g8"}};

// Second half: the first piece takes its king out of check by moving to the first answer.
constexpr ExercisePiece kSecondSeriesExercise1Pieces[] = {
    {wK, "e1"}, {wR, "a1"}, {wB, "f1"}, {bQ, "h4"}, {wR, "h1"}, {wP, "c2"}, {wP, "d2"}, {wN, "e2"},
    {wN, "c3"}, {wP, "h3"}, {wP, "b4"}, {bP, "e4"}, {wP, "f4"}, {wP, "b5"}, {wP, "f5"}, {bN, "h5"},
    {bP, "a6"}, {bP, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bR, "f8"}, {bK, "g8"}};
// This carries on from exercise 3 of the first half, with the rook now on d8 and the king on g8.
// The knight's step back to f8 is the only legal move: f8 and h8 lie on the rook's rank, the pawns
// fill the other squares, and no other piece reaches e8 or f8.
constexpr ExercisePiece kSecondSeriesExercise2Pieces[] = {
    {bN, "g6"}, {wR, "d8"}, {wB, "f2"}, {wK, "g2"}, {wN, "f3"}, {wP, "g3"}, {wP, "h3"}, {wP, "a4"}, {bP, "a5"},
    {bP, "b6"}, {bB, "b7"}, {wP, "b3"}, {bP, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
// This carries on from exercise 4 of the first half. A knight's check cannot be blocked and
// nothing takes on g5; the king's own men hold g6, h6, g7 and g8, which leaves h8.
constexpr ExercisePiece kSecondSeriesExercise3Pieces[] = {{bK, "h7"}, {wN, "g5"}, {wK, "g1"}, {wP, "a2"}, {wP, "h2"},
                                                          {wP, "c3"}, {wR, "b4"}, {bP, "f4"}, {bP, "g4"}, {bP, "e5"},
                                                          {bP, "h5"}, {bB, "c6"}, {bP, "g6"}, {bP, "a7"}, {bP, "b7"},
                                                          {wP, "g2"}, {bR, "g8"}, {bR, "g7"}, {bN, "h6"}};
// The queen on c8 covers h3 along d7, e6, f5 and g4, so the king may not take the bishop. The
// bishop also covers f1, which leaves h1.
constexpr ExercisePiece kSecondSeriesExercise4Pieces[] = {
    {wK, "g2"}, {wR, "c1"}, {wR, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"}, {wP, "a3"},
    {wN, "f3"}, {wP, "g3"}, {bB, "h3"}, {wP, "b4"}, {wQ, "c4"}, {bP, "a6"}, {bP, "b6"},
    {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bQ, "c8"}, {bR, "e8"}, {bK, "g8"}};
// Almost the position of exercise 4, with two differences that turn the answer round: the queen on
// b8 no longer covers h3, and a bishop of White's own fills h1. Now taking on h3 is the only legal
// move. Keep both differences if either list is edited.
constexpr ExercisePiece kSecondSeriesExercise5Pieces[] = {
    {wK, "g2"}, {wR, "c1"}, {wR, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"}, {wP, "a3"}, {wN, "f3"},
    {wP, "g3"}, {bB, "h3"}, {wP, "b4"}, {wQ, "c4"}, {bP, "a6"}, {bP, "b6"}, {bP, "f7"}, {bP, "g7"},
    {bP, "h7"}, {bR, "a8"}, {bQ, "b8"}, {bR, "e8"}, {bK, "g8"}, {wB, "h1"}};
// The queen on c4 checks through d3 and e2 and also attacks the knight along the fourth rank, so a
// king move would lose it. On e2 the knight blocks the check and is covered by its king and queen;
// on d3 it would block too, but uncovered.
constexpr ExercisePiece kSecondSeriesExercise6Pieces[] = {{wN, "f4"}, {wK, "f1"}, {wQ, "b2"}, {wP, "f2"}, {bQ, "c4"},
                                {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
// The king has no square: f8 and h8 lie on the rook's rank, and the bishop on d3 covers h7. The
// queen takes the checking rook along e5, d6 and c7.
constexpr ExercisePiece kSecondSeriesExercise7Pieces[] = {{bQ, "f4"}, {wR, "d1"}, {wK, "f1"}, {wP, "f2"}, {wP, "c3"},
                                                          {wB, "d3"}, {wB, "d4"}, {wP, "a5"}, {bN, "f6"}, {bP, "h6"},
                                                          {bP, "f7"}, {bP, "g7"}, {wR, "b8"}, {bK, "g8"}};
// The check runs from b2 to g7. The pawn blocks it on f6, where its king covers it; the bishop
// could also block on e5, but the one on b2 would take it there.
constexpr ExercisePiece kSecondSeriesExercise8Pieces[] = {{bP, "f7"}, {wR, "d1"}, {wK, "f1"}, {wB, "b2"},
                                                          {wP, "f2"}, {bQ, "a4"}, {wB, "e4"}, {bB, "f4"},
                                                          {bP, "g5"}, {bP, "h6"}, {bK, "g7"}, {wR, "b8"}};
// The queen on b5 checks down the b-file and at the same time attacks the uncovered rook on d3
// through c4. Going to c2 answers both, since the king then covers d3.
constexpr ExercisePiece kSecondSeriesExercise9Pieces[] = {
    {wK, "b1"}, {wR, "e2"}, {wB, "a3"}, {wR, "d3"}, {wN, "e3"}, {wP, "f3"}, {wP, "e4"}, {bB, "h4"},
    {bQ, "b5"}, {bP, "e5"}, {bP, "f5"}, {wB, "h6"}, {bP, "b6"}, {bR, "f6"}, {bP, "c7"}, {bK, "b8"}};
// The bishop on f4 covers b8, so the king may not take the queen beside it. There is no square
// between them to block, and the knight is the only other piece that can capture there.
constexpr ExercisePiece kSecondSeriesExercise10Pieces[] = {{bN, "c6"}, {wK, "g1"}, {wP, "f2"}, {bQ, "f3"},
                                                           {wP, "g3"}, {bB, "h3"}, {wB, "f4"}, {wN, "e6"},
                                                           {bP, "a7"}, {bP, "b7"}, {wQ, "b8"}, {bK, "a8"}};

// The queen goes through g5 to h4 and checks along g3 and f2, both empty, to the king on e1.
constexpr SquareName kFirstSeriesExercise1Answers[] = {"h4"};
constexpr SquareName kFirstSeriesExercise2Answers[] = {"f5"};
constexpr SquareName kFirstSeriesExercise3Answers[] = {"d8"};
constexpr SquareName kFirstSeriesExercise4Answers[] = {"g5"};
constexpr SquareName kFirstSeriesExercise5Answers[] = {"g5"};
// The knight could block on g3, but the queen and the knight on h5 both attack that square and no
// white piece covers it. The king's other neighbours are its own men or, like f2, under the
// queen's attack.
constexpr SquareName kSecondSeriesExercise1Answers[] = {"d1"};
constexpr SquareName kSecondSeriesExercise2Answers[] = {"f8"};
constexpr SquareName kSecondSeriesExercise3Answers[] = {"h8"};
constexpr SquareName kSecondSeriesExercise4Answers[] = {"h1"};
constexpr SquareName kSecondSeriesExercise5Answers[] = {"h3"};
constexpr SquareName kSecondSeriesExercise6Answers[] = {"e2"};
constexpr SquareName kSecondSeriesExercise7Answers[] = {"b8"};
constexpr SquareName kSecondSeriesExercise8Answers[] = {"f6"};
constexpr SquareName kSecondSeriesExercise9Answers[] = {"c2"};
constexpr SquareName kSecondSeriesExercise10Answers[] = {"b8"};

// These objects are not const, so without the unnamed namespace they would have external linkage,
// and the lesson 8 source uses the same names. The state below keeps their addresses, so they must
// live as long as it does.
Exercise firstSeriesExercise1{kFirstSeriesExercise1Pieces, kFirstSeriesExercise1Answers},
    firstSeriesExercise2{kFirstSeriesExercise2Pieces, kFirstSeriesExercise2Answers},
    firstSeriesExercise3{kFirstSeriesExercise3Pieces, kFirstSeriesExercise3Answers},
    firstSeriesExercise4{kFirstSeriesExercise4Pieces, kFirstSeriesExercise4Answers},
    firstSeriesExercise5{kFirstSeriesExercise5Pieces, kFirstSeriesExercise5Answers};
Exercise secondSeriesExercise1{kSecondSeriesExercise1Pieces, kSecondSeriesExercise1Answers},
    secondSeriesExercise2{kSecondSeriesExercise2Pieces, kSecondSeriesExercise2Answers},
    secondSeriesExercise3{kSecondSeriesExercise3Pieces, kSecondSeriesExercise3Answers},
    secondSeriesExercise4{kSecondSeriesExercise4Pieces, kSecondSeriesExercise4Answers},
    secondSeriesExercise5{kSecondSeriesExercise5Pieces, kSecondSeriesExercise5Answers},
    secondSeriesExercise6{kSecondSeriesExercise6Pieces, kSecondSeriesExercise6Answers},
    secondSeriesExercise7{kSecondSeriesExercise7Pieces, kSecondSeriesExercise7Answers},
    secondSeriesExercise8{kSecondSeriesExercise8Pieces, kSecondSeriesExercise8Answers},
    secondSeriesExercise9{kSecondSeriesExercise9Pieces, kSecondSeriesExercise9Answers},
    secondSeriesExercise10{kSecondSeriesExercise10Pieces, kSecondSeriesExercise10Answers};

constexpr uint32_t kDemoPause = 1000;  // ms to look at a position before its move

// No piece is named, so the move acts on whatever stands on the starting square; each step of the
// demonstration therefore depends on the position left by the steps before it.
void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

void DrawPieces(std::initializer_list<ExercisePiece> pieces) {
    for (const ExercisePiece& p : pieces) DrawPieceNoRefresh(p.piece, NameToSquare(p.square));
}

// A new position of the demonstration with its text.
void NewPosition(const LangText& text, std::initializer_list<ExercisePiece> pieces) {
    // Panel, board and pieces are all prepared without a refresh and shown together by the one at
    // the end. The board must be cleared before the pieces are drawn, or men of the previous
    // position would remain among them.
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(text));
    DrawPieces(pieces);
    Refresh();
}

// "LESSON 7" and the title of the half in the highlight colour.
void Title(const LangText& t) {
    SetTextColourNumber(1, 1, 0);
    WriteWrappedTextNoRefresh(3, InLanguage(kLesson7Label));
    WriteWrappedTextNoRefresh(5, InLanguage(t));
    // Set back once both lines are written, so that later text does not come out in the title's
    // colour.
    SetTextColourNumber(1, 0, 0);
    Refresh();
}
}  // namespace

// Titles, help texts and series entries belong together by index, so an exercise can only be moved
// in all of them at once. The title must name the side of the exercise's first piece: exercise 3
// begins with a white rook, so White moves. A forgotten last entry would still compile and leave a
// null pointer.
const std::array<const LangText*, 5> kLesson7FirstTitles{
    &kExerciseBlackMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves};
const std::array<const LangText*, 5> kLesson7FirstHelps{&kLesson7HelpCheckDiagonally, &kLesson7HelpCheckDiagonally,
                                                        &kLesson7HelpCheckVertically, &kLesson7HelpCheckWithAJump,
                                                        &kLesson7HelpAllPiecesCanCheck};
const std::array<const LangText*, 10> kLesson7SecondTitles{
    &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseWhiteMoves,
    &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves};
const std::array<const LangText*, 10> kLesson7SecondHelps{
    &kLesson7HelpKnightWouldBeLost,         &kLesson7HelpBringInAPiece,
    &kLesson7HelpAgainstAKnightMoveTheKing, &kLesson7HelpBishopProtectedByTheQueen,
    &kLesson7HelpCheckingBishopUnderAttack, &kLesson7HelpKnightWillBeTaken,
    &kLesson7HelpKingHeldCaptive,           &kLesson7HelpInterfereWithoutLosingPieces,
    &kLesson7HelpRookD3UnderAttack,         &kLesson7HelpBishopKeepsKingFromQueen};
// Only the exercise pointer of each entry is given; whatever else an entry holds, and both scores,
// start from their defaults. The order here is the order of the title and help arrays.
Lesson7State lesson7{
    .first = {{{&firstSeriesExercise1}, {&firstSeriesExercise2}, {&firstSeriesExercise3}, {&firstSeriesExercise4},
               {&firstSeriesExercise5}}},
    .second = {{{&secondSeriesExercise1}, {&secondSeriesExercise2}, {&secondSeriesExercise3}, {&secondSeriesExercise4},
                {&secondSeriesExercise5}, {&secondSeriesExercise6}, {&secondSeriesExercise7}, {&secondSeriesExercise8},
                {&secondSeriesExercise9}, {&secondSeriesExercise10}}},
};

// Both halves are reset together, although the final series that receives this function reports
// the second score alone.
void ResetLesson7() {
    ResetSeries(lesson7.first, lesson7.firstScore);
    ResetSeries(lesson7.second, lesson7.secondScore);
}

// Plays four positions in turn. Every wait that returns true leaves at once, with the board as it
// stands, so a caller must not count on a particular position afterwards.
void PresentLesson7() {
    // Escape or interpose: a rook checks along the eighth rank.
    NewPosition(kLesson7LookAtACheck, {{bK, "f8"}, {bR, "e6"}, {bP, "f7"}, {bP, "g6"}, {wR, "c2"}});
    if (WaitEndsDemonstration()) return;
    Slide("c2", "c8");
    if (WaitEndsDemonstration()) return;
    ClearPanelAndWrite(kLesson7BlackHasTwoPossibilities);
    if (WaitEndsDemonstration()) return;
    ClearPanelAndWrite(kLesson7Escape);
    TimDelay(kDemoPause);
    Slide("f8", "g7");
    if (WaitEndsDemonstration()) return;
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson7OrInterfere));
    // Takes back the king's escape by hand: only the king has moved since the check, so putting it
    // back on f8 restores the position with the white rook still on c8. The second way out then
    // starts from the same check.
    ClearPieceNoRefresh(NameToSquare("g7"));
    DrawPieceNoRefresh(bK, NameToSquare("f8"));
    Refresh();
    TimDelay(kDemoPause);
    // The rook steps between c8 and f8 and is covered there by its own king.
    Slide("e6", "e8");
    if (WaitEndsDemonstration()) return;

    // A knight's check cannot be blocked.
    NewPosition(kLesson7NoInterferingWithAKnight,
                {{bK, "g8"}, {bR, "f8"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {wN, "c6"}});
    if (WaitEndsDemonstration()) return;
    // From e7 the knight attacks g8. The king's rook and pawns fill every neighbouring square but
    // h8, so that is where it goes next.
    Slide("c6", "e7");
    TimDelay(kDemoPause);
    Slide("g8", "h8");
    if (WaitEndsDemonstration()) return;

    // Capture the checking piece.
    NewPosition(kLesson7CaptureTheCheckingPiece, {{bK, "f8"}, {bP, "f7"}, {bP, "g6"}, {wR, "e1"}});
    if (WaitEndsDemonstration()) return;
    Slide("e1", "e8");
    ClearPanelAndWrite(kLesson7TheKingTakesTheRook);
    TimDelay(kDemoPause);
    Slide("f8", "e8");
    if (WaitEndsDemonstration()) return;

    // Not when the checking piece is defended.
    NewPosition(kLesson7NotAlwaysPossible, {{bK, "f8"}, {bP, "f7"}, {bP, "g6"}, {wR, "e2"}, {wQ, "e1"}});
    if (WaitEndsDemonstration()) return;
    ClearPanelAndWrite(kLesson7WhiteChecks);
    TimDelay(kDemoPause);
    // The queen on e1 stands behind the rook on the same file, so once the rook is on e8 she
    // covers it. That is the difference from the position before, where the king could take.
    Slide("e2", "e8");
    if (WaitEndsDemonstration()) return;
    ClearPanelAndWrite(kLesson7KingCannotTakeAProtectedRook);
    if (WaitEndsDemonstration()) return;
    TimDelay(kDemoPause);
    Slide("f8", "g7");
    WaitBlinkingPressAnyKey();
}

// Mind the opposite senses of the calls that can end the lesson: opening it, ending a series and
// offering the demonstration return false to leave, while the menu request returns true.
void RunLesson7CheckToTheKing() {
    // Taken up after the first half, its demonstration has been seen as well.
    const bool defenceSeen = lessonTakenUp && NextOpenExercise(lesson7.first, 0) == -1;
    // The question whether the demonstration was seen is settled before this point, because the
    // first half may be finished further down. Asked after it, the same test would also hold for a
    // user who has only just solved the last exercise and has seen no demonstration yet.
    if (!OpenLessonOnTitle(kLesson7Label, kLesson7Title)) return;

    // Check to the king; a half finished on an earlier visit is skipped without its score.
    if (NextOpenExercise(lesson7.first, 0) != -1) {
        ShowExercisesHeading(kLesson7Label);
        if (CheckMenuRequest()) return;
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        WriteWrappedTextNoRefresh(2, InLanguage(kLesson7CheckTheKing));
        RefreshPanel();
        RunMoveSeriesWithHelpTexts(lesson7.first, lesson7.firstScore, kLesson7FirstTitles, kLesson7FirstHelps);
        if (!EndSeries({.score = &lesson7.firstScore, .clearBoard = false, .lessonGoesOn = true})) return;
    }

    // Defence from check: the demonstration, as often as the user likes, unless skipped.
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    Title(kLesson7TitleDefenseFromCheck);
    if (!OfferDemonstration(PresentLesson7, defenceSeen)) return;
    ShowExercisesHeading(kLesson7Label);
    if (CheckMenuRequest()) return;

    // The function passed in captures nothing; it works on the lesson's global state. The reset
    // handed over with it covers both halves.
    RunFinalSeries(lesson7.second, &kLesson7GetOutOfCheck,
                   [] {
                       RunMoveSeriesWithHelpTexts(lesson7.second, lesson7.secondScore, kLesson7SecondTitles,
                                                  kLesson7SecondHelps);
                   },
                   {.score = &lesson7.secondScore, .reset = ResetLesson7});
}

// Each half has its own pair, s1 with c1 and s2 with c2, so the keys must stay distinct within the
// list.
std::vector<ProgressRecord> Lesson7Progress() {
    return {SeriesOf("s1", lesson7.first), SeriesOf("s2", lesson7.second), ScoreOf("c1", lesson7.firstScore),
            ScoreOf("c2", lesson7.secondScore)};
}
