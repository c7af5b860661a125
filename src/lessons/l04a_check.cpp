// Lesson 4.a, the king in check: a demonstration of checks by rook, bishop and queen, then
// ten exercises in which the user shows the square from which a piece checks the king. The
// opening screen and the demonstration helpers shared by the three parts of lesson 4 live
// here too.
#include <cstdlib>

#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/series.h"
#include "lessons/l04_check_castling_mate.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
// Pieces: the first is framed and must give check, the second is the king it checks.
constexpr ExercisePiece kExercise1Pieces[] = {{wR, "f8"}, {bK, "d1"}};
// From d3 the one jump that checks h5 goes to f4. CheckLine then gives g4 and h4, the long leg of
// that jump, and the king's own h5.
constexpr ExercisePiece kExercise2Pieces[] = {{bN, "d3"}, {wK, "h5"}};
// Two squares on the bishop's diagonals look at h5, d1 and f7. The black rook on e6 cuts the
// bishop off from f7, which leaves d1 as the single answer.
constexpr ExercisePiece kExercise3Pieces[] = {{bB, "b3"}, {wK, "h5"}, {wR, "g5"}, {wN, "e1"},
                                {wP, "d3"}, {bK, "c6"}, {bR, "e6"}, {bP, "d6"}};
// On b3 the pawn attacks c4 diagonally. The two squares touch, so CheckLine finds nothing between
// them and the line that flashes is the king's square alone.
constexpr ExercisePiece kExercise4Pieces[] = {{wP, "b2"}, {bK, "c4"}, {wK, "b1"}, {wP, "a2"}};
// The black pawn on d5 closes the queen's way to a2, and the white pawns on b2 and c2 shield the
// king on the file and the diagonal. What remains is the first rank, entered on e1.
constexpr ExercisePiece kExercise5Pieces[] = {{bQ, "e6"}, {wK, "b1"}, {wP, "a3"}, {wP, "b2"},
                                {wP, "c2"}, {bK, "d6"}, {bP, "d5"}};
// The knight could check a6 from b4 or from c7, but c7 is taken by its own bishop.
constexpr ExercisePiece kExercise6Pieces[] = {{wN, "d5"}, {bK, "a6"}, {wK, "e6"}, {wB, "c7"}, {bB, "b5"}, {bR, "c5"}};
// The push to g4 attacks h3. The capture on h4 is possible but gives no check, because a black
// pawn there attacks g3.
constexpr ExercisePiece kExercise7Pieces[] = {{bP, "g5"}, {wK, "h3"}, {wQ, "h4"}, {bK, "f5"}};
// Exercises 8 to 10 use one and the same position of thirteen pieces. Just the order differs,
// since the first entry chooses the framed piece and the second the king. Here c2 is no answer:
// the pawn on f2 stands between the rook and g2.
constexpr ExercisePiece kExercise8Pieces[] = {{bR, "c4"}, {wK, "g2"}, {wN, "h8"}, {wQ, "a2"}, {wR, "a1"},
                                {wP, "f2"}, {wP, "e3"}, {bK, "d6"}, {bQ, "c6"}, {bN, "e7"},
                                {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};
// The knight's other jump from h8, the capture on g6, does not attack d6, so f7 is the single
// answer.
constexpr ExercisePiece kExercise9Pieces[] = {{wN, "h8"}, {bK, "d6"}, {bR, "c4"}, {wQ, "a2"}, {wR, "a1"},
                                {wP, "f2"}, {wP, "e3"}, {wK, "g2"}, {bQ, "c6"}, {bN, "e7"},
                                {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};
// From a3 the queen reaches d6 over the empty squares b4 and c5. On a6 the black queen on c6 would
// stand in the way.
constexpr ExercisePiece kExercise10Pieces[] = {{wQ, "a2"}, {bK, "d6"}, {bR, "c4"}, {wN, "h8"}, {wR, "a1"},
                                 {wP, "f2"}, {wP, "e3"}, {wK, "g2"}, {bQ, "c6"}, {bN, "e7"},
                                 {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};

// Every square from which the piece gives check.
constexpr SquareName kExercise1Answers[] = {"f1", "d8"};
constexpr SquareName kExercise2Answers[] = {"f4"};
constexpr SquareName kExercise3Answers[] = {"d1"};
constexpr SquareName kExercise4Answers[] = {"b3"};
constexpr SquareName kExercise5Answers[] = {"e1"};
constexpr SquareName kExercise6Answers[] = {"b4"};
constexpr SquareName kExercise7Answers[] = {"g4"};
constexpr SquareName kExercise8Answers[] = {"g4"};
constexpr SquareName kExercise9Answers[] = {"f7"};
constexpr SquareName kExercise10Answers[] = {"a3"};

Exercise exercise1{kExercise1Pieces, kExercise1Answers}, exercise2{kExercise2Pieces, kExercise2Answers},
    exercise3{kExercise3Pieces, kExercise3Answers}, exercise4{kExercise4Pieces, kExercise4Answers},
    exercise5{kExercise5Pieces, kExercise5Answers}, exercise6{kExercise6Pieces, kExercise6Answers},
    exercise7{kExercise7Pieces, kExercise7Answers}, exercise8{kExercise8Pieces, kExercise8Answers},
    exercise9{kExercise9Pieces, kExercise9Answers}, exercise10{kExercise10Pieces, kExercise10Answers};

constexpr uint32_t kFlashPause = 250;  // ms on and off of a flashing line
constexpr uint32_t kDemoPause = 1000;  // ms to look at a position before its move

// Squares are numbered 0 to 63, eight to a rank, so 29 has file 5 and rank 3. One file is a step
// of 1, one rank a step of 8; CheckLine builds on this.
int16_t File(int16_t sq) { return int16_t(sq % 8); }
int16_t Rank(int16_t sq) { return int16_t(sq / 8); }
int16_t Sign(int v) { return int16_t(v > 0 ? 1 : v < 0 ? -1 : 0); }
}  // namespace

// Read with the same index as lesson4a.series: entry i must name the first piece of exercise i +
// 1, so reordering one list means reordering the other.
const std::array<const LangText*, 10> kLesson4aTitles{
    &kPieceNameWhiteRook,   &kPieceNameBlackKnight, &kPieceNameBlackBishop, &kPieceNameWhitePawn,
    &kPieceNameBlackQueen,  &kPieceNameWhiteKnight, &kPieceNameBlackPawn,   &kPieceNameBlackRook,
    &kPieceNameWhiteKnight, &kPieceNameWhiteQueen};
Lesson4aState lesson4a{
    .series = {{{&exercise1}, {&exercise2}, {&exercise3}, {&exercise4}, {&exercise5}, {&exercise6}, {&exercise7},
                {&exercise8}, {&exercise9}, {&exercise10}}},
};

void ResetLesson4a() { ResetSeries(lesson4a.series, lesson4a.score); }

// ---- The line of a check ----

std::vector<int16_t> CheckLine(int16_t sq, int16_t king, int16_t piece) {
    std::vector<int16_t> line;
    // A knight jumps, so nothing lies between it and the king; its long leg is shown instead. From
    // 10 to a king on 27 the rank difference is -2, which gives 18 and 26, and 26 is next to the
    // king.
    if (piece == wN || piece == bN) {
        const int df = File(sq) - File(king), dr = Rank(sq) - Rank(king);
        if (df == 2) line = {int16_t(sq - 1), int16_t(sq - 2)};
        else if (df == -2) line = {int16_t(sq + 1), int16_t(sq + 2)};
        else if (dr == 2) line = {int16_t(sq - 8), int16_t(sq - 16)};
        else if (dr == -2) line = {int16_t(sq + 8), int16_t(sq + 16)};
    } else {
        const int df = File(king) - File(sq), dr = Rank(king) - Rank(sq);
        // Squares that share no rank, file or diagonal have no line between them. The result is
        // then the king's square alone.
        if (df == 0 || dr == 0 || std::abs(df) == std::abs(dr)) {
            const int step = Sign(df) + 8 * Sign(dr);
            // The walk goes from the lower number to the higher whichever side the piece is on,
            // which gives the increasing order. Reversing the direction just negates the step, so
            // its absolute value fits both ways: between 5 and 40 the step is 7 and the squares
            // are 12, 19, 26 and 33.
            const int16_t lo = std::min(sq, king), hi = std::max(sq, king);
            const int a = std::abs(step);
            for (int s = lo + a; s < hi; s += a) line.push_back(int16_t(s));
        }
    }
    line.push_back(king);
    return line;
}

void PlayCheckAndFlashItsLine(int16_t from, int16_t to, int16_t king, bool hold) {
    MovePiece(from, to);
    // The move has to come first, because the piece is read from its new square; it decides
    // between the knight's leg and a straight line.
    const std::vector<int16_t> line = CheckLine(to, king, PieceShownOn(to));
    // Five flashes take at most 2.5 seconds. A key or click is looked for before each one, so a
    // flash that has begun is finished and the line is left unmarked.
    for (int i = 0; i < 5 && !TakeKeyOrClick(); ++i) {
        MarkAll(line);
        TimDelay(kFlashPause);
        UnmarkAll(line);
        TimDelay(kFlashPause);
    }
    if (hold) {
        MarkAll(line);
        WaitBlinkingPressAnyKey();
        UnmarkAll(line);
    }
}

// ---- Demonstration ----

namespace {
constexpr ExercisePiece kRookCheck[] = {{bK, "g5"}, {wR, "a1"}};
constexpr ExercisePiece kBishopCheck[] = {{wK, "g5"}, {bB, "b4"}};

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// A long-range piece slides into check, the line of the check flashes, and the king steps
// out of it to g6. False when the demonstration is to end.
bool CheckAndEscape(std::span<const ExercisePiece> pieces, const char* from, const char* to,
                    const std::vector<int16_t>& line, const LangText& text) {
    // Both positions passed in have their king on g5, the square the escape below starts from;
    // another position would need that move changed too.
    ClearBoardNoRefresh();
    ClearPanelNoRefresh();
    DrawExercisePieces(pieces);
    Refresh();
    TimDelay(kDemoPause);
    MovePieceSlowly(NameToSquare(from), NameToSquare(to));
    FlashSquares(line);
    WriteWrappedTextNoRefresh(1, InLanguage(text));
    Refresh();
    if (WaitEndsDemonstration()) return false;
    ClearPanelAndWrite(kLesson4aTheNextMoveIsForced);
    if (WaitEndsDemonstration()) return false;
    MovePieceSlowly(NameToSquare("g5"), NameToSquare("g6"));
    for (const int16_t s : line) UnmarkSquareNoRefresh(s);
    Refresh();
    return !WaitEndsDemonstration();
}

void PresentCheck() {
    if (!CheckAndEscape(kRookCheck, "a1", "a5", Squares({"b5", "c5", "d5", "e5", "f5", "g5"}),
                        kLesson4aYourRookGivesCheck))
        return;
    if (!CheckAndEscape(kBishopCheck, "b4", "d2", Squares({"e3", "f4", "g5"}), kLesson4aYourBishopGivesCheck)) return;

    ClearBoardNoRefresh();
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4aExampleFromAGame));
    DrawStartBoard();
    Refresh();
    if (WaitEndsDemonstration()) return;
    // The first pair gives the list its type. The moves open the queen's way: e2-e3 frees d1 to
    // h5, f7-f5 and g7-g5 clear f7 and g6, and d7-d5 leaves d7 free for the king's escape.
    for (const auto& [from, to] : {std::pair{"d2", "d4"}, {"f7", "f5"}, {"e2", "e3"}, {"d7", "d5"}, {"b1", "c3"},
                                   {"g7", "g5"}, {"d1", "h5"}})
        Slide(from, to);
    const auto queenLine = Squares({"g6", "f7", "e8"});
    FlashSquares(queenLine);
    ClearPanelAndWrite(kLesson4aKingInCheck);
    if (WaitEndsDemonstration()) return;
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4aKingInCheckMustMove));
    RefreshPanel();
    if (WaitEndsDemonstration()) return;
    Slide("e8", "d7");
    for (const int16_t s : queenLine) UnmarkSquareNoRefresh(s);
    Refresh();
    WaitBlinkingPressAnyKey();
}

// One exercise: the click is right on any square from which the framed piece checks.
int16_t AttemptCheckExercise(SeriesEntry& entry) {
    const Exercise& ex = *entry.exercise;
    // The order of the pieces matters: index 0 is the checking piece and index 1 the king under
    // attack.
    const int16_t from = NameToSquare(ex.pieces[0].square), king = NameToSquare(ex.pieces[1].square);
    ClearBoardNoRefresh();
    DrawExercisePieces(ex.pieces);
    LightSquareNoRefresh(from);
    RefreshScreen();
    for (;;) {
        const int16_t r = WaitForSquare();
        if (r >= 0 && r < 64) {
            UnlightSquare();
            if (!IsAnswerSquare(r, ex.solutions)) return kWrong;
            PlayCheckAndFlashItsLine(from, r, king, false);
            return in::kOK;
        }
        // The range test relies on the icon codes from kLeft to kAnswer being consecutive. Other
        // input is ignored and the wait goes on with the square still lit.
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) {
            UnlightSquare();
            return r;
        }
    }
}

// Help and answer are the same display here: the check played and its line marked, until
// a key. Each costs a point.
int16_t ShowCheck(int16_t, SeriesEntry& e) {
    // Just the first answer is played, so in exercise 1 the rook is shown going to f1 and not to
    // d8. The move is made on the displayed board, which is why board and panel are saved before
    // it and restored after it.
    const Exercise& ex = *e.exercise;
    SavePanelArea();
    SaveBoard();
    ClearPanel();
    WriteWrappedText(2, InLanguage(kRightAnswerHeadingOfOtherRunners));
    PlayCheckAndFlashItsLine(NameToSquare(ex.pieces[0].square), NameToSquare(ex.solutions[0]),
                             NameToSquare(ex.pieces[1].square), true);
    RestoreBoard();
    RestorePanelArea();
    Refresh();
    return in::kNone;
}

void RunCheckSeries() {
    // The score is passed by address, so points counted during the run land in lesson4a. The
    // lambdas that capture this object by reference are used while RunSeries runs, within its
    // lifetime.
    const Series series{lesson4a.series, &lesson4a.score};
    RunSeries(series, {.heading =
                           [&](int16_t i) {
                               SetTextColourNumber(1, 1, 0);
                               ClearPanelLineNoRefresh(1);
                               WritePanelLine(1, InLanguage(*kLesson4aTitles[size_t(i)]));
                               SetTextColourNumber(1, 0, 0);
                               WriteCounterAndScore(series, i);
                           },
                       .attempt = [](int16_t, SeriesEntry& e) { return AttemptCheckExercise(e); },
                       .help = ShowCheck,
                       .answer = ShowCheck,
                       .answerCost = Cost::APoint});
}
}  // namespace

void RunLesson4aCheck() {
    if (!OpenWithDemonstration(kLesson4aLabel, kLesson4aTitle, false, PresentCheck)) return;
    ShowExercisesHeading(kLesson4aLabel);
    if (CheckMenuRequest()) return;
    RunFinalSeries(lesson4a.series, &kLesson4aShowWhereThePieceGivesCheck, RunCheckSeries,
                   {.score = &lesson4a.score, .reset = ResetLesson4a, .grade = Grade::AfterScore});
}

// Lesson4cProgress uses the same two names, so they tell records apart within one lesson, not
// across lessons.
std::vector<ProgressRecord> Lesson4aProgress() {
    return {SeriesOf("s", lesson4a.series), ScoreOf("c", lesson4a.score)};
}
