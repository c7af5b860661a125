// Lessons 2b-2g: how the king, rook, bishop, queen, knight and pawn move. The six lessons are
// one script: the piece's presentation, its opening screen and demonstration, then two series
// of exercises in which the user marks every square the piece reaches. What differs is data,
// one record per piece.
#include "lessons/l02_piece_moves.h"

#include "board/board_view.h"
#include "font/font.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "lessons/framework/presentations.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
// ---- Exercises: the first piece is the one asked about, the answers every square it reaches ----

// The king, first series
constexpr ExercisePiece kKingFirstSeriesExercise1Pieces[] = {{wK, "d6"}};
// The answers are written out by hand, not worked out from the position, so a change to the pieces
// needs a matching change here. A king away from the edge has all eight neighbours.
constexpr SquareName kKingFirstSeriesExercise1Answers[] = {"c7", "d7", "e7", "c6", "c5", "d5", "e5", "e6"};
constexpr ExercisePiece kKingFirstSeriesExercise2Pieces[] = {{bK, "a1"}};
// The corner leaves only three of the eight neighbours.
constexpr SquareName kKingFirstSeriesExercise2Answers[] = {"b1", "b2", "a2"};
constexpr ExercisePiece kKingFirstSeriesExercise3Pieces[] = {{wK, "f4"}};
// Eight again, since f4 touches no edge and no other piece stands on the board.
constexpr SquareName kKingFirstSeriesExercise3Answers[] = {"e5", "f5", "g5", "e3", "f3", "g3", "e4", "g4"};
constexpr ExercisePiece kKingFirstSeriesExercise4Pieces[] = {{bK, "f1"}};
// On the first rank the three squares below are missing, which leaves five.
constexpr SquareName kKingFirstSeriesExercise4Answers[] = {"e2", "f2", "g2", "e1", "g1"};
constexpr ExercisePiece kKingFirstSeriesExercise5Pieces[] = {{wK, "e3"}, {wQ, "f4"}, {bP, "e2"}};
// The white queen on f4 takes away one neighbour, while the black pawn on e2 can be captured and
// so counts: 8 - 1 = 7.
constexpr SquareName kKingFirstSeriesExercise5Answers[] = {"d4", "e4", "d3", "f3", "d2", "e2", "f2"};
constexpr ExercisePiece kKingFirstSeriesExercise6Pieces[] = {{bK, "a6"}, {bB, "b7"}, {wR, "c4"}};
// From the edge five neighbours remain, and the king's own bishop holds b7, so four are left. The
// rook on c4 covers none of them.
constexpr SquareName kKingFirstSeriesExercise6Answers[] = {"a7", "a5", "b5", "b6"};
constexpr ExercisePiece kKingFirstSeriesExercise7Pieces[] = {{wK, "d3"}, {bP, "b2"}, {bP, "c2"},
                                                             {wP, "d2"}, {wR, "f4"}, {wN, "e2"}};
// Own pieces on d2 and e2 are left out and the black pawn on c2 is included, giving six. The pawn
// on b2 is not next to the king and changes nothing.
constexpr SquareName kKingFirstSeriesExercise7Answers[] = {"c4", "d4", "e4", "c3", "e3", "c2"};
constexpr ExercisePiece kKingFirstSeriesExercise8Pieces[] = {{bK, "h4"}, {bN, "e3"}, {wP, "h5"}};
// All five neighbours on the edge count, h5 among them as the capture of the white pawn.
constexpr SquareName kKingFirstSeriesExercise8Answers[] = {"h3", "g3", "g4", "g5", "h5"};
// Each object joins a position to its answers. They are named objects with static storage because
// the series further down keep pointers to them.
Exercise kingFirstSeriesExercise1{kKingFirstSeriesExercise1Pieces, kKingFirstSeriesExercise1Answers},
    kingFirstSeriesExercise2{kKingFirstSeriesExercise2Pieces, kKingFirstSeriesExercise2Answers},
    kingFirstSeriesExercise3{kKingFirstSeriesExercise3Pieces, kKingFirstSeriesExercise3Answers},
    kingFirstSeriesExercise4{kKingFirstSeriesExercise4Pieces, kKingFirstSeriesExercise4Answers},
    kingFirstSeriesExercise5{kKingFirstSeriesExercise5Pieces, kKingFirstSeriesExercise5Answers},
    kingFirstSeriesExercise6{kKingFirstSeriesExercise6Pieces, kKingFirstSeriesExercise6Answers},
    kingFirstSeriesExercise7{kKingFirstSeriesExercise7Pieces, kKingFirstSeriesExercise7Answers},
    kingFirstSeriesExercise8{kKingFirstSeriesExercise8Pieces, kKingFirstSeriesExercise8Answers};

// The king, second series
constexpr ExercisePiece kKingSecondSeriesExercise1Pieces[] = {{wK, "b7"}};
// b7 is one step inside the corner, so the full eight neighbours are still on the board.
constexpr SquareName kKingSecondSeriesExercise1Answers[] = {"a8", "b8", "c8", "a7", "c7", "a6", "b6", "c6"};
constexpr ExercisePiece kKingSecondSeriesExercise2Pieces[] = {{bK, "d4"}};
// The open-board case: eight squares around d4.
constexpr SquareName kKingSecondSeriesExercise2Answers[] = {"c5", "d5", "e5", "c4", "e4", "c3", "d3", "e3"};
constexpr ExercisePiece kKingSecondSeriesExercise3Pieces[] = {{wK, "h8"}};
// The opposite corner to a1, again with three squares.
constexpr SquareName kKingSecondSeriesExercise3Answers[] = {"g8", "g7", "h7"};
constexpr ExercisePiece kKingSecondSeriesExercise4Pieces[] = {{bK, "g3"}};
// The king stands next to the h file but not on it, so h2, h3 and h4 all count.
constexpr SquareName kKingSecondSeriesExercise4Answers[] = {"f4", "g4", "h4", "f3", "h3", "f2", "g2", "h2"};
constexpr ExercisePiece kKingSecondSeriesExercise5Pieces[] = {{wK, "e1"}, {wB, "e2"}};
// Five neighbours on the first rank, less e2 with the king's own bishop.
constexpr SquareName kKingSecondSeriesExercise5Answers[] = {"d2", "d1", "f2", "f1"};
constexpr ExercisePiece kKingSecondSeriesExercise6Pieces[] = {
    {bK, "d7"}, {bB, "d8"}, {bP, "e7"}, {wN, "c6"}, {wP, "f6"}};
// The bishop on d8 and the pawn on e7 block two squares; the white knight on c6 is a capture. That
// makes 8 - 2 = 6.
constexpr SquareName kKingSecondSeriesExercise6Answers[] = {"c8", "c7", "c6", "d6", "e6", "e8"};
constexpr ExercisePiece kKingSecondSeriesExercise7Pieces[] = {{wK, "a5"}, {bP, "a4"}, {bP, "b4"}, {bP, "c4"}};
// The black pawns on a4 and b4 are both captures; the one on c4 is out of reach. Five neighbours
// on the edge, five answers.
constexpr SquareName kKingSecondSeriesExercise7Answers[] = {"a6", "b6", "b5", "a4", "b4"};
constexpr ExercisePiece kKingSecondSeriesExercise8Pieces[] = {
    {bK, "e6"}, {bQ, "f6"}, {wR, "g6"}, {wP, "d7"}, {wB, "g5"}};
// Only f6 is taken by the king's own side. The white pawn on d7 can be captured, while the rook on
// g6 is two files away and is no answer.
constexpr SquareName kKingSecondSeriesExercise8Answers[] = {"d7", "e7", "f7", "d6", "d5", "e5", "f5"};
Exercise kingSecondSeriesExercise1{kKingSecondSeriesExercise1Pieces, kKingSecondSeriesExercise1Answers},
    kingSecondSeriesExercise2{kKingSecondSeriesExercise2Pieces, kKingSecondSeriesExercise2Answers},
    kingSecondSeriesExercise3{kKingSecondSeriesExercise3Pieces, kKingSecondSeriesExercise3Answers},
    kingSecondSeriesExercise4{kKingSecondSeriesExercise4Pieces, kKingSecondSeriesExercise4Answers},
    kingSecondSeriesExercise5{kKingSecondSeriesExercise5Pieces, kKingSecondSeriesExercise5Answers},
    kingSecondSeriesExercise6{kKingSecondSeriesExercise6Pieces, kKingSecondSeriesExercise6Answers},
    kingSecondSeriesExercise7{kKingSecondSeriesExercise7Pieces, kKingSecondSeriesExercise7Answers},
    kingSecondSeriesExercise8{kKingSecondSeriesExercise8Pieces, kKingSecondSeriesExercise8Answers};

// The rook (T), first series
constexpr ExercisePiece kRookFirstSeriesExercise1Pieces[] = {{wR, "f3"}};
// On an empty board a rook has 7 squares along the rank and 7 along the file, so 14 wherever it
// stands.
constexpr SquareName kRookFirstSeriesExercise1Answers[] = {"a3", "b3", "c3", "d3", "e3", "g3", "h3",
                                                           "f1", "f2", "f4", "f5", "f6", "f7", "f8"};
constexpr ExercisePiece kRookFirstSeriesExercise2Pieces[] = {{bR, "b4"}, {bN, "c4"}};
// The knight on c4 closes the whole right side at once, which leaves a4 and the seven squares of
// the b file.
constexpr SquareName kRookFirstSeriesExercise2Answers[] = {"a4", "b1", "b2", "b3", "b5", "b6", "b7", "b8"};
constexpr ExercisePiece kRookFirstSeriesExercise3Pieces[] = {
    {wR, "d4"}, {wQ, "f4"}, {wB, "b4"}, {bB, "d2"}, {bP, "c2"}};
// Own pieces stop the rook one square earlier: c4 before the bishop on b4, e4 before the queen on
// f4. The black bishop on d2 is itself an answer, but d1 behind it is not.
constexpr SquareName kRookFirstSeriesExercise3Answers[] = {"c4", "e4", "d2", "d3", "d5", "d6", "d7", "d8"};
constexpr ExercisePiece kRookFirstSeriesExercise4Pieces[] = {{bR, "c7"}, {bN, "e7"}, {wB, "g7"}, {wN, "c3"}};
// The two kinds of blocker side by side: to the right the rook stops at d7 before its own knight,
// downwards it ends on c3 with the capture. The bishop on g7 lies behind the knight and is not
// reached.
constexpr SquareName kRookFirstSeriesExercise4Answers[] = {"a7", "b7", "d7", "c3", "c4", "c5", "c6", "c8"};
constexpr ExercisePiece kRookFirstSeriesExercise5Pieces[] = {
    {wR, "a1"}, {wB, "b3"}, {bK, "c5"}, {bN, "e2"}, {bB, "f2"}};
// None of the other four pieces stands on the a file or the first rank, so the full 14 remain even
// from the corner.
constexpr SquareName kRookFirstSeriesExercise5Answers[] = {"b1", "c1", "d1", "e1", "f1", "g1", "h1",
                                                           "a2", "a3", "a4", "a5", "a6", "a7", "a8"};
Exercise rookFirstSeriesExercise1{kRookFirstSeriesExercise1Pieces, kRookFirstSeriesExercise1Answers},
    rookFirstSeriesExercise2{kRookFirstSeriesExercise2Pieces, kRookFirstSeriesExercise2Answers},
    rookFirstSeriesExercise3{kRookFirstSeriesExercise3Pieces, kRookFirstSeriesExercise3Answers},
    rookFirstSeriesExercise4{kRookFirstSeriesExercise4Pieces, kRookFirstSeriesExercise4Answers},
    rookFirstSeriesExercise5{kRookFirstSeriesExercise5Pieces, kRookFirstSeriesExercise5Answers};

// The rook, second series
constexpr ExercisePiece kRookSecondSeriesExercise1Pieces[] = {{wR, "c6"}};
// The same count of 14 as from any square of an empty board.
constexpr SquareName kRookSecondSeriesExercise1Answers[] = {"a6", "b6", "d6", "e6", "f6", "g6", "h6",
                                                            "c1", "c2", "c3", "c4", "c5", "c7", "c8"};
constexpr ExercisePiece kRookSecondSeriesExercise2Pieces[] = {{bR, "h3"}};
// From the edge the rank runs in one direction only, but it is 7 squares long all the same.
constexpr SquareName kRookSecondSeriesExercise2Answers[] = {"a3", "b3", "c3", "d3", "e3", "f3", "g3",
                                                            "h1", "h2", "h4", "h5", "h6", "h7", "h8"};
constexpr ExercisePiece kRookSecondSeriesExercise3Pieces[] = {{wR, "d6"}, {wQ, "e6"}, {bN, "b5"}, {bB, "d7"}};
// The queen on e6 shuts the right side completely and the bishop on d7 ends the file upwards as a
// capture: 3 + 5 + 1 = 9. The knight on b5 is on neither line.
constexpr SquareName kRookSecondSeriesExercise3Answers[] = {"a6", "b6", "c6", "d1", "d2", "d3", "d4", "d5", "d7"};
constexpr ExercisePiece kRookSecondSeriesExercise4Pieces[] = {{bR, "g4"}, {bP, "g3"}, {bQ, "e4"}, {wN, "f7"}};
// The own pawn on g3 closes the way down and the own queen on e4 leaves only f4 on the left. The
// white knight on f7 is beside the file and blocks nothing.
constexpr SquareName kRookSecondSeriesExercise4Answers[] = {"f4", "h4", "g5", "g6", "g7", "g8"};
constexpr ExercisePiece kRookSecondSeriesExercise5Pieces[] = {{wR, "h1"}, {wP, "h2"}, {bB, "f1"}, {bN, "h4"}};
// The pawn on h2 shields the rook from the whole file, the knight on h4 included, so only the rank
// up to the capture on f1 is left.
constexpr SquareName kRookSecondSeriesExercise5Answers[] = {"f1", "g1"};
Exercise rookSecondSeriesExercise1{kRookSecondSeriesExercise1Pieces, kRookSecondSeriesExercise1Answers},
    rookSecondSeriesExercise2{kRookSecondSeriesExercise2Pieces, kRookSecondSeriesExercise2Answers},
    rookSecondSeriesExercise3{kRookSecondSeriesExercise3Pieces, kRookSecondSeriesExercise3Answers},
    rookSecondSeriesExercise4{kRookSecondSeriesExercise4Pieces, kRookSecondSeriesExercise4Answers},
    rookSecondSeriesExercise5{kRookSecondSeriesExercise5Pieces, kRookSecondSeriesExercise5Answers};

// The bishop (A), first series
constexpr ExercisePiece kBishopFirstSeriesExercise1Pieces[] = {{wB, "c1"}};
// A bishop on the first rank has two diagonals to follow: five squares towards h6 and two towards
// a3.
constexpr SquareName kBishopFirstSeriesExercise1Answers[] = {"d2", "e3", "f4", "g5", "h6", "b2", "a3"};
constexpr ExercisePiece kBishopFirstSeriesExercise2Pieces[] = {{bB, "b7"}, {bR, "d5"}};
// The rook on d5 stops the long diagonal after c6; the other three directions end at the edge
// after one square.
constexpr SquareName kBishopFirstSeriesExercise2Answers[] = {"a6", "c6", "a8", "c8"};
constexpr ExercisePiece kBishopFirstSeriesExercise3Pieces[] = {
    {wB, "d3"}, {wR, "c2"}, {bQ, "b1"}, {bN, "f1"}, {bP, "g6"}};
// The bishop's own rook on c2 closes one diagonal at its first square, so the queen on b1 behind
// it cannot be reached. The captures on f1 and g6 end two others.
constexpr SquareName kBishopFirstSeriesExercise3Answers[] = {"a6", "b5", "c4", "e2", "f1", "e4", "f5", "g6"};
constexpr ExercisePiece kBishopFirstSeriesExercise4Pieces[] = {{bB, "a5"}, {bN, "d7"}, {wP, "b2"}, {wR, "d3"}};
// The pieces are all off the two diagonals, so the bishop has its full seven squares.
constexpr SquareName kBishopFirstSeriesExercise4Answers[] = {"b4", "c3", "d2", "e1", "b6", "c7", "d8"};
constexpr ExercisePiece kBishopFirstSeriesExercise5Pieces[] = {{wB, "a5"}, {wR, "d3"}, {wN, "d8"},
                                                               {wP, "b2"}, {bR, "d2"}, {bN, "d7"}};
// The same square as in the exercise before, but now the black rook on d2 ends one diagonal as a
// capture and the own knight on d8 cuts the other after c7, which leaves five.
constexpr SquareName kBishopFirstSeriesExercise5Answers[] = {"b4", "c3", "d2", "b6", "c7"};
Exercise bishopFirstSeriesExercise1{kBishopFirstSeriesExercise1Pieces, kBishopFirstSeriesExercise1Answers},
    bishopFirstSeriesExercise2{kBishopFirstSeriesExercise2Pieces, kBishopFirstSeriesExercise2Answers},
    bishopFirstSeriesExercise3{kBishopFirstSeriesExercise3Pieces, kBishopFirstSeriesExercise3Answers},
    bishopFirstSeriesExercise4{kBishopFirstSeriesExercise4Pieces, kBishopFirstSeriesExercise4Answers},
    bishopFirstSeriesExercise5{kBishopFirstSeriesExercise5Pieces, kBishopFirstSeriesExercise5Answers};

// The bishop, second series
constexpr ExercisePiece kBishopSecondSeriesExercise1Pieces[] = {{wB, "h3"}};
// Again a bishop on the edge with seven squares, five towards c8 and two towards f1.
constexpr SquareName kBishopSecondSeriesExercise1Answers[] = {"f1", "g2", "c8", "d7", "e6", "f5", "g4"};
constexpr ExercisePiece kBishopSecondSeriesExercise2Pieces[] = {{bB, "e3"}};
// Nearer the middle the count rises to eleven, since all four diagonals are open.
constexpr SquareName kBishopSecondSeriesExercise2Answers[] = {"c1", "d2", "f4", "g5", "h6", "a7",
                                                              "b6", "c5", "d4", "f2", "g1"};
constexpr ExercisePiece kBishopSecondSeriesExercise3Pieces[] = {
    {wB, "a1"}, {wN, "f6"}, {bR, "c1"}, {bN, "a3"}, {bP, "d4"}};
// The corner has a single diagonal. The black pawn on d4 is the last square on it, and the knight
// on f6 behind it plays no part.
constexpr SquareName kBishopSecondSeriesExercise3Answers[] = {"b2", "c3", "d4"};
constexpr ExercisePiece kBishopSecondSeriesExercise4Pieces[] = {
    {wB, "a1"}, {wN, "d4"}, {bR, "c1"}, {bN, "a3"}, {bP, "f6"}};
// Knight and pawn have changed places: the own piece now comes first on d4, so the bishop stops on
// c3 and there is no capture.
constexpr SquareName kBishopSecondSeriesExercise4Answers[] = {"b2", "c3"};
constexpr ExercisePiece kBishopSecondSeriesExercise5Pieces[] = {
    {bB, "c6"}, {bN, "b7"}, {wQ, "b3"}, {wN, "f3"}, {wP, "d7"}};
// Three of the four diagonals: the own knight on b7 closes the one towards a8. The captures on d7
// and f3 count, and the queen on b3 is on no diagonal of c6.
constexpr SquareName kBishopSecondSeriesExercise5Answers[] = {"a4", "b5", "d7", "d5", "e4", "f3"};
Exercise bishopSecondSeriesExercise1{kBishopSecondSeriesExercise1Pieces, kBishopSecondSeriesExercise1Answers},
    bishopSecondSeriesExercise2{kBishopSecondSeriesExercise2Pieces, kBishopSecondSeriesExercise2Answers},
    bishopSecondSeriesExercise3{kBishopSecondSeriesExercise3Pieces, kBishopSecondSeriesExercise3Answers},
    bishopSecondSeriesExercise4{kBishopSecondSeriesExercise4Pieces, kBishopSecondSeriesExercise4Answers},
    bishopSecondSeriesExercise5{kBishopSecondSeriesExercise5Pieces, kBishopSecondSeriesExercise5Answers};

// The queen (D), first series
constexpr ExercisePiece kQueenFirstSeriesExercise1Pieces[] = {{wQ, "c1"}};
// A queen's answers are the rook's and the bishop's from the same square, here 14 + 7 = 21, listed
// in the order rank, file, diagonals.
constexpr SquareName kQueenFirstSeriesExercise1Answers[] = {"a1", "b1", "d1", "e1", "f1", "g1", "h1",
                                                            "c2", "c3", "c4", "c5", "c6", "c7", "c8",
                                                            "a3", "b2", "d2", "e3", "f4", "g5", "h6"};
constexpr ExercisePiece kQueenFirstSeriesExercise2Pieces[] = {{bQ, "h4"}, {bB, "f4"}};
// The own bishop on f4 cuts the rank after g4. With seven squares on the file and seven on the two
// diagonals that makes 15.
constexpr SquareName kQueenFirstSeriesExercise2Answers[] = {"h1", "h2", "h3", "h5", "h6", "h7", "h8", "g4",
                                 "e1", "f2", "g3", "d8", "e7", "f6", "g5"};
constexpr ExercisePiece kQueenFirstSeriesExercise3Pieces[] = {{wQ, "h1"}, {wR, "e4"}, {bB, "f1"}, {bN, "h5"}};
// Three directions from the corner: two squares to the capture on f1, two to f3 before the own
// rook on e4, four to the capture on h5.
constexpr SquareName kQueenFirstSeriesExercise3Answers[] = {"f1", "g1", "f3", "g2", "h2", "h3", "h4", "h5"};
constexpr ExercisePiece kQueenFirstSeriesExercise4Pieces[] = {
    {wQ, "h1"}, {wR, "e4"}, {wN, "f1"}, {bB, "d1"}, {bN, "h5"}};
// The piece on f1 is white here, so that square drops out and eight answers become seven. The
// bishop on d1 stands behind the knight and is not reached.
constexpr SquareName kQueenFirstSeriesExercise4Answers[] = {"g1", "f3", "g2", "h2", "h3", "h4", "h5"};
constexpr ExercisePiece kQueenFirstSeriesExercise5Pieces[] = {{bQ, "c6"}, {bR, "c2"}, {bP, "b7"}, {bP, "c7"},
                                {bP, "d7"}, {wN, "c1"}, {wR, "e4"}, {wB, "g6"}};
// Three own pawns on b7, c7 and d7 close the three ways up. What remains is the rank to the
// capture on g6, the file down to c3 and the two lower diagonals, the right one ending with the
// capture on e4.
constexpr SquareName kQueenFirstSeriesExercise5Answers[] = {"a6", "b6", "d6", "e6", "f6", "g6", "c3",
                                                            "c4", "c5", "a4", "b5", "d5", "e4"};
Exercise queenFirstSeriesExercise1{kQueenFirstSeriesExercise1Pieces, kQueenFirstSeriesExercise1Answers},
    queenFirstSeriesExercise2{kQueenFirstSeriesExercise2Pieces, kQueenFirstSeriesExercise2Answers},
    queenFirstSeriesExercise3{kQueenFirstSeriesExercise3Pieces, kQueenFirstSeriesExercise3Answers},
    queenFirstSeriesExercise4{kQueenFirstSeriesExercise4Pieces, kQueenFirstSeriesExercise4Answers},
    queenFirstSeriesExercise5{kQueenFirstSeriesExercise5Pieces, kQueenFirstSeriesExercise5Answers};

// The queen, second series
constexpr ExercisePiece kQueenSecondSeriesExercise1Pieces[] = {{wQ, "c8"}};
// 14 squares on the straight lines and 7 on the diagonals, as for c1.
constexpr SquareName kQueenSecondSeriesExercise1Answers[] = {"a8", "b8", "d8", "e8", "f8", "g8", "h8",
                                                             "c1", "c2", "c3", "c4", "c5", "c6", "c7",
                                                             "a6", "b7", "d7", "e6", "f5", "g4", "h3"};
constexpr ExercisePiece kQueenSecondSeriesExercise2Pieces[] = {{bQ, "h6"}};
// Another edge square on an empty board, so again 7 + 7 + 7 = 21.
constexpr SquareName kQueenSecondSeriesExercise2Answers[] = {"a6", "b6", "c6", "d6", "e6", "f6", "g6",
                                                             "h1", "h2", "h3", "h4", "h5", "h7", "h8",
                                                             "c1", "d2", "e3", "f4", "g5", "g7", "f8"};
constexpr ExercisePiece kQueenSecondSeriesExercise3Pieces[] = {{wQ, "a8"}, {wP, "a4"}, {bN, "c8"}};
// The own pawn on a4 ends the file at a5, the knight on c8 ends the rank as a capture, and the
// diagonal runs free for seven squares: 3 + 2 + 7 = 12.
constexpr SquareName kQueenSecondSeriesExercise3Answers[] = {"a5", "a6", "a7", "b8", "c8", "b7",
                                                             "c6", "d5", "e4", "f3", "g2", "h1"};
constexpr ExercisePiece kQueenSecondSeriesExercise4Pieces[] = {{bQ, "e6"}, {bK, "c6"}, {bR, "g8"}, {bP, "d3"},
                                                               {wN, "a6"}, {wN, "g4"}, {wB, "e1"}};
// The longest list with blockers, 20 squares. The own king on c6 leaves only d6 on the left, the
// own rook on g8 stops the diagonal at f7, and the white pieces on e1 and g4 are captures. The
// pawn on d3 and the knight on a6 are on lines the queen cannot follow.
constexpr SquareName kQueenSecondSeriesExercise4Answers[] = {"e1", "e2", "e3", "e4", "e5", "e7", "e8", "d6", "f6", "g6",
                                 "h6", "a2", "b3", "c4", "d5", "f5", "g4", "c8", "d7", "f7"};
constexpr ExercisePiece kQueenSecondSeriesExercise5Pieces[] = {{wQ, "g2"}, {wK, "f2"}, {wN, "g3"}, {bB, "d2"}};
// The king on f2 and the knight on g3 block the left side and the way up. The bishop on d2 is
// hidden behind the king.
constexpr SquareName kQueenSecondSeriesExercise5Answers[] = {"a8", "b7", "c6", "d5", "e4", "f3",
                                                             "h1", "f1", "h3", "g1", "h2"};
Exercise queenSecondSeriesExercise1{kQueenSecondSeriesExercise1Pieces, kQueenSecondSeriesExercise1Answers},
    queenSecondSeriesExercise2{kQueenSecondSeriesExercise2Pieces, kQueenSecondSeriesExercise2Answers},
    queenSecondSeriesExercise3{kQueenSecondSeriesExercise3Pieces, kQueenSecondSeriesExercise3Answers},
    queenSecondSeriesExercise4{kQueenSecondSeriesExercise4Pieces, kQueenSecondSeriesExercise4Answers},
    queenSecondSeriesExercise5{kQueenSecondSeriesExercise5Pieces, kQueenSecondSeriesExercise5Answers};

// The knight (C), first series
constexpr ExercisePiece kKnightFirstSeriesExercise1Pieces[] = {{wN, "a5"}};
// On the a file half of the eight jumps leave the board.
constexpr SquareName kKnightFirstSeriesExercise1Answers[] = {"b7", "c6", "c4", "b3"};
constexpr ExercisePiece kKnightFirstSeriesExercise2Pieces[] = {{bN, "f4"}};
// All eight jumps stay on the board from f4.
constexpr SquareName kKnightFirstSeriesExercise2Answers[] = {"e6", "g6", "h5", "h3", "g2", "e2", "d3", "d5"};
constexpr ExercisePiece kKnightFirstSeriesExercise3Pieces[] = {
    {wN, "c2"}, {wQ, "d3"}, {wR, "c3"}, {bP, "b3"}, {bR, "e1"}};
// The queen, the rook and the pawn next to the knight change nothing, because a knight jumps over
// pieces. Only the landing squares matter: six are on the board, with e1 a capture.
constexpr SquareName kKnightFirstSeriesExercise3Answers[] = {"a1", "e1", "a3", "e3", "b4", "d4"};
constexpr ExercisePiece kKnightFirstSeriesExercise4Pieces[] = {
    {bN, "f3"}, {bQ, "f5"}, {bK, "g5"}, {bR, "h2"}, {bR, "g3"}, {bP, "g4"}, {wR, "h4"}, {wQ, "f1"}, {wP, "f2"}};
// Eight landing squares less g5 and h2, where the knight's own king and rook stand. The white rook
// on h4 may be captured; the pieces crowded around f3 do not get in the way.
constexpr SquareName kKnightFirstSeriesExercise4Answers[] = {"e1", "g1", "d2", "d4", "h4", "e5"};
constexpr ExercisePiece kKnightFirstSeriesExercise5Pieces[] = {{wN, "h8"}, {wQ, "g7"}, {wR, "h7"}, {bQ, "e7"}};
// A corner allows two jumps. The white pieces on g7 and h7 are jumped over.
constexpr SquareName kKnightFirstSeriesExercise5Answers[] = {"f7", "g6"};
Exercise knightFirstSeriesExercise1{kKnightFirstSeriesExercise1Pieces, kKnightFirstSeriesExercise1Answers},
    knightFirstSeriesExercise2{kKnightFirstSeriesExercise2Pieces, kKnightFirstSeriesExercise2Answers},
    knightFirstSeriesExercise3{kKnightFirstSeriesExercise3Pieces, kKnightFirstSeriesExercise3Answers},
    knightFirstSeriesExercise4{kKnightFirstSeriesExercise4Pieces, kKnightFirstSeriesExercise4Answers},
    knightFirstSeriesExercise5{kKnightFirstSeriesExercise5Pieces, kKnightFirstSeriesExercise5Answers};

// The knight, second series
constexpr ExercisePiece kKnightSecondSeriesExercise1Pieces[] = {{wN, "c2"}};
// The same square as in the third exercise of the first series, this time on an empty board and
// with the same six answers.
constexpr SquareName kKnightSecondSeriesExercise1Answers[] = {"a1", "e1", "a3", "e3", "b4", "d4"};
constexpr ExercisePiece kKnightSecondSeriesExercise2Pieces[] = {{bN, "b8"}};
// The eighth rank next to the corner leaves three jumps.
constexpr SquareName kKnightSecondSeriesExercise2Answers[] = {"a6", "c6", "d7"};
constexpr ExercisePiece kKnightSecondSeriesExercise3Pieces[] = {
    {wN, "c7"}, {wB, "c8"}, {wR, "b8"}, {wP, "b6"}, {bR, "e6"}};
// Neighbouring white pieces do not hold the knight in; e6 is the only landing square with a piece
// on it, and that is a black rook.
constexpr SquareName kKnightSecondSeriesExercise3Answers[] = {"b5", "d5", "a6", "e6", "a8", "e8"};
constexpr ExercisePiece kKnightSecondSeriesExercise4Pieces[] = {{bN, "a3"}, {bB, "b2"}, {bP, "b5"},
                                                                {wR, "c4"}, {wB, "c5"}, {wB, "d5"}};
// Of the four jumps from the edge, b5 falls away because of the own pawn, and c4 stays as the
// capture of the rook.
constexpr SquareName kKnightSecondSeriesExercise4Answers[] = {"b1", "c2", "c4"};
constexpr ExercisePiece kKnightSecondSeriesExercise5Pieces[] = {{wN, "e5"}, {wB, "d5"}, {wB, "f6"}, {wR, "c4"},
                                                                {bQ, "d7"}, {bP, "e6"}, {bP, "f7"}};
// Eight jumps less c4 with the own rook. The queen on d7 and the pawn on f7 are captures, while
// the black pawn on e6 is no landing square.
constexpr SquareName kKnightSecondSeriesExercise5Answers[] = {"d3", "f3", "g4", "c6", "g6", "d7", "f7"};
Exercise knightSecondSeriesExercise1{kKnightSecondSeriesExercise1Pieces, kKnightSecondSeriesExercise1Answers},
    knightSecondSeriesExercise2{kKnightSecondSeriesExercise2Pieces, kKnightSecondSeriesExercise2Answers},
    knightSecondSeriesExercise3{kKnightSecondSeriesExercise3Pieces, kKnightSecondSeriesExercise3Answers},
    knightSecondSeriesExercise4{kKnightSecondSeriesExercise4Pieces, kKnightSecondSeriesExercise4Answers},
    knightSecondSeriesExercise5{kKnightSecondSeriesExercise5Pieces, kKnightSecondSeriesExercise5Answers};

// The pawn, first series
constexpr ExercisePiece kPawnFirstSeriesExercise1Pieces[] = {{wP, "c2"}};
// A white pawn still on its second rank may go one square or two.
constexpr SquareName kPawnFirstSeriesExercise1Answers[] = {"c3", "c4"};
constexpr ExercisePiece kPawnFirstSeriesExercise2Pieces[] = {{bP, "c4"}};
// This pawn has left its starting rank, so it gets one square only, and black moves down the
// board.
constexpr SquareName kPawnFirstSeriesExercise2Answers[] = {"c3"};
constexpr ExercisePiece kPawnFirstSeriesExercise3Pieces[] = {{wP, "d4"}, {bQ, "d5"}, {bB, "c5"}};
// The queen on d5 blocks the way forward, since a pawn does not capture straight ahead. What is
// left is the diagonal capture on c5.
constexpr SquareName kPawnFirstSeriesExercise3Answers[] = {"c5"};
constexpr ExercisePiece kPawnFirstSeriesExercise4Pieces[] = {{bP, "f7"}, {wR, "e6"}, {wN, "e5"}, {wK, "f5"}};
// The white king on f5 stops the double step, so only f6 remains in front, plus the capture on e6.
// The knight on e5 is two ranks away and cannot be taken.
constexpr SquareName kPawnFirstSeriesExercise4Answers[] = {"e6", "f6"};
constexpr ExercisePiece kPawnFirstSeriesExercise5Pieces[] = {
    {wP, "c2"}, {bN, "b3"}, {bP, "d3"}, {bR, "d4"}, {bK, "c5"}};
// The largest pawn list: both forward steps and both diagonal captures. The rook on d4 and the
// king on c5 are not within its reach.
constexpr SquareName kPawnFirstSeriesExercise5Answers[] = {"c3", "c4", "b3", "d3"};
Exercise pawnFirstSeriesExercise1{kPawnFirstSeriesExercise1Pieces, kPawnFirstSeriesExercise1Answers},
    pawnFirstSeriesExercise2{kPawnFirstSeriesExercise2Pieces, kPawnFirstSeriesExercise2Answers},
    pawnFirstSeriesExercise3{kPawnFirstSeriesExercise3Pieces, kPawnFirstSeriesExercise3Answers},
    pawnFirstSeriesExercise4{kPawnFirstSeriesExercise4Pieces, kPawnFirstSeriesExercise4Answers},
    pawnFirstSeriesExercise5{kPawnFirstSeriesExercise5Pieces, kPawnFirstSeriesExercise5Answers};

// The pawn, second series
constexpr ExercisePiece kPawnSecondSeriesExercise1Pieces[] = {{wP, "h2"}};
// The double step again, from the edge file, where there is only one diagonal side.
constexpr SquareName kPawnSecondSeriesExercise1Answers[] = {"h3", "h4"};
constexpr ExercisePiece kPawnSecondSeriesExercise2Pieces[] = {{wP, "f3"}};
// One rank past the start, and the second step is gone.
constexpr SquareName kPawnSecondSeriesExercise2Answers[] = {"f4"};
constexpr ExercisePiece kPawnSecondSeriesExercise3Pieces[] = {{bP, "c5"}, {wR, "c4"}, {wN, "b4"}, {wB, "d4"}};
// The rook directly in front stops the advance, so both answers are captures.
constexpr SquareName kPawnSecondSeriesExercise3Answers[] = {"b4", "d4"};
constexpr ExercisePiece kPawnSecondSeriesExercise4Pieces[] = {{wP, "a2"}, {bN, "b4"}, {wN, "b3"}};
// Nothing can be captured: the knight on b3 is white and the one on b4 is too far up. The two
// forward steps stay open.
constexpr SquareName kPawnSecondSeriesExercise4Answers[] = {"a3", "a4"};
constexpr ExercisePiece kPawnSecondSeriesExercise5Pieces[] = {{bP, "g6"}, {bR, "f5"}, {bN, "g5"}, {wQ, "h5"}};
// The own knight on g5 blocks the way and the own rook on f5 is no capture, which leaves the queen
// on h5.
constexpr SquareName kPawnSecondSeriesExercise5Answers[] = {"h5"};
Exercise pawnSecondSeriesExercise1{kPawnSecondSeriesExercise1Pieces, kPawnSecondSeriesExercise1Answers},
    pawnSecondSeriesExercise2{kPawnSecondSeriesExercise2Pieces, kPawnSecondSeriesExercise2Answers},
    pawnSecondSeriesExercise3{kPawnSecondSeriesExercise3Pieces, kPawnSecondSeriesExercise3Answers},
    pawnSecondSeriesExercise4{kPawnSecondSeriesExercise4Pieces, kPawnSecondSeriesExercise4Answers},
    pawnSecondSeriesExercise5{kPawnSecondSeriesExercise5Pieces, kPawnSecondSeriesExercise5Answers};

// The help entries: the white piece alone on d4.
constexpr ExercisePiece kKingHelpPieces[] = {{wK, "d4"}};
// With the board to itself the piece shows its complete reach from d4, here all eight neighbours.
constexpr SquareName kKingHelpAnswers[] = {"c3", "d3", "e3", "c5", "d5", "e5", "c4", "e4"};
constexpr ExercisePiece kRookHelpPieces[] = {{wR, "d4"}};
// Seven along the rank and seven along the file.
constexpr SquareName kRookHelpAnswers[] = {"a4", "b4", "c4", "e4", "f4", "g4", "h4",
                                           "d1", "d2", "d3", "d5", "d6", "d7", "d8"};
constexpr ExercisePiece kBishopHelpPieces[] = {{wB, "d4"}};
// Seven squares on the diagonal a1-h8 and six on g1-a7, thirteen in all.
constexpr SquareName kBishopHelpAnswers[] = {"a1", "b2", "c3", "e5", "f6", "g7", "h8",
                                             "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr ExercisePiece kQueenHelpPieces[] = {{wQ, "d4"}};
// The rook's fourteen squares followed by the bishop's thirteen, so 27.
constexpr SquareName kQueenHelpAnswers[] = {"a4", "b4", "c4", "e4", "f4", "g4", "h4", "d1", "d2",
                                            "d3", "d5", "d6", "d7", "d8", "a1", "b2", "c3", "e5",
                                            "f6", "g7", "h8", "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr ExercisePiece kKnightHelpPieces[] = {{wN, "d4"}};
// All eight jumps fit on the board from d4.
constexpr SquareName kKnightHelpAnswers[] = {"c6", "e6", "f5", "f3", "e2", "c2", "b3", "b5"};
constexpr ExercisePiece kPawnHelpPieces[] = {{wP, "d4"}};
// One square only: the double step exists from the second rank and this pawn has already left it.
constexpr SquareName kPawnHelpAnswers[] = {"d5"};
// These are reached through the help entries that the lesson records point to, and they belong to
// neither series.
Exercise kingHelpExercise{kKingHelpPieces, kKingHelpAnswers}, rookHelpExercise{kRookHelpPieces, kRookHelpAnswers},
    bishopHelpExercise{kBishopHelpPieces, kBishopHelpAnswers}, queenHelpExercise{kQueenHelpPieces, kQueenHelpAnswers},
    knightHelpExercise{kKnightHelpPieces, kKnightHelpAnswers}, pawnHelpExercise{kPawnHelpPieces, kPawnHelpAnswers};

// ---- Series and counters: K king, T rook, A bishop, D queen, C knight, P pawn ----

std::array<SeriesEntry, 8> kingFirstSeries{{{&kingFirstSeriesExercise1},
                                            {&kingFirstSeriesExercise2},
                                            {&kingFirstSeriesExercise3},
                                            {&kingFirstSeriesExercise4},
                                            {&kingFirstSeriesExercise5},
                                            {&kingFirstSeriesExercise6},
                                            {&kingFirstSeriesExercise7},
                                            {&kingFirstSeriesExercise8}}};
// The order of the entries is the order of the exercises. The size is part of the type: too many
// initialisers do not compile, but too few do and would leave entries at the end without an
// exercise.
std::array<SeriesEntry, 8> kingSecondSeries{{{&kingSecondSeriesExercise1},
                                             {&kingSecondSeriesExercise2},
                                             {&kingSecondSeriesExercise3},
                                             {&kingSecondSeriesExercise4},
                                             {&kingSecondSeriesExercise5},
                                             {&kingSecondSeriesExercise6},
                                             {&kingSecondSeriesExercise7},
                                             {&kingSecondSeriesExercise8}}};
// The series are not const, since ResetSeries and the running exercises change the entries. Only
// the positions and the answers they refer to are fixed.
std::array<SeriesEntry, 5> rookFirstSeries{{{&rookFirstSeriesExercise1},
                                            {&rookFirstSeriesExercise2},
                                            {&rookFirstSeriesExercise3},
                                            {&rookFirstSeriesExercise4},
                                            {&rookFirstSeriesExercise5}}};
std::array<SeriesEntry, 5> rookSecondSeries{{{&rookSecondSeriesExercise1},
                                             {&rookSecondSeriesExercise2},
                                             {&rookSecondSeriesExercise3},
                                             {&rookSecondSeriesExercise4},
                                             {&rookSecondSeriesExercise5}}};
std::array<SeriesEntry, 5> bishopFirstSeries{{{&bishopFirstSeriesExercise1},
                                              {&bishopFirstSeriesExercise2},
                                              {&bishopFirstSeriesExercise3},
                                              {&bishopFirstSeriesExercise4},
                                              {&bishopFirstSeriesExercise5}}};
std::array<SeriesEntry, 5> bishopSecondSeries{{{&bishopSecondSeriesExercise1},
                                               {&bishopSecondSeriesExercise2},
                                               {&bishopSecondSeriesExercise3},
                                               {&bishopSecondSeriesExercise4},
                                               {&bishopSecondSeriesExercise5}}};
std::array<SeriesEntry, 5> queenFirstSeries{{{&queenFirstSeriesExercise1},
                                             {&queenFirstSeriesExercise2},
                                             {&queenFirstSeriesExercise3},
                                             {&queenFirstSeriesExercise4},
                                             {&queenFirstSeriesExercise5}}};
std::array<SeriesEntry, 5> queenSecondSeries{{{&queenSecondSeriesExercise1},
                                              {&queenSecondSeriesExercise2},
                                              {&queenSecondSeriesExercise3},
                                              {&queenSecondSeriesExercise4},
                                              {&queenSecondSeriesExercise5}}};
std::array<SeriesEntry, 5> knightFirstSeries{{{&knightFirstSeriesExercise1},
                                              {&knightFirstSeriesExercise2},
                                              {&knightFirstSeriesExercise3},
                                              {&knightFirstSeriesExercise4},
                                              {&knightFirstSeriesExercise5}}};
std::array<SeriesEntry, 5> knightSecondSeries{{{&knightSecondSeriesExercise1},
                                               {&knightSecondSeriesExercise2},
                                               {&knightSecondSeriesExercise3},
                                               {&knightSecondSeriesExercise4},
                                               {&knightSecondSeriesExercise5}}};
std::array<SeriesEntry, 5> pawnFirstSeries{{{&pawnFirstSeriesExercise1},
                                            {&pawnFirstSeriesExercise2},
                                            {&pawnFirstSeriesExercise3},
                                            {&pawnFirstSeriesExercise4},
                                            {&pawnFirstSeriesExercise5}}};
std::array<SeriesEntry, 5> pawnSecondSeries{{{&pawnSecondSeriesExercise1},
                                             {&pawnSecondSeriesExercise2},
                                             {&pawnSecondSeriesExercise3},
                                             {&pawnSecondSeriesExercise4},
                                             {&pawnSecondSeriesExercise5}}};

// One score for each series. They live at namespace scope, so the records can hold their addresses
// and the scores outlast a single visit to a lesson.
Score kingFirstScore, kingSecondScore, rookFirstScore, rookSecondScore, bishopFirstScore, bishopSecondScore,
    queenFirstScore, queenSecondScore, knightFirstScore, knightSecondScore, pawnFirstScore, pawnSecondScore;

constexpr uint32_t kFirstPause = 500;    // ms the piece stands before it first moves
constexpr uint32_t kAgainPause = 1000;   // ms the board stays empty before the piece is back
constexpr uint32_t kBlinkPause = 200;    // ms on and off of "CAPTURING"
constexpr uint32_t kPromotePause = 800;  // ms each of the queen and the pawn on the last rank
constexpr uint8_t kHeadColour = 7;       // the demonstrations' headings
// Takes the place of kHeadColour in the heading of the queen's demonstration.
constexpr uint8_t kHighlight = 1;
constexpr int16_t kSlideLine = 10;  // the line the demonstrations clear, and blink on

// Turns the names used in the demonstrations into square numbers at run time, because they come
// from tables as plain strings.
int16_t Sq(const char* name) { return NameToSquare(name); }

// A demonstration's heading: the heading in its colour from line 1, the rule from line 3, on a
// cleared panel and board; refreshed.
void Heading(const LangText& head, uint8_t colour, const LangText& rule) {
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    SetTextColourNumber(1, colour, 0);
    WriteWrappedTextNoRefresh(1, InLanguage(head));
    // The colour goes back before the rule is written, so only the heading stands out.
    SetTextColourNumber(1, 0, 0);
    WriteWrappedTextNoRefresh(3, InLanguage(rule));
    Refresh();
}

// ---- Demonstrations: every wait ends one on the right arrow or a menu request ----

void PresentMoveKing() {
    Heading(kLesson2bMovementOfTheKing, kHeadColour, kLesson2bOneSquareInAnyDirection);
    if (WaitEndsDemonstration()) return;
    ClearPanelLine(kSlideLine);
    ClearBoard();
    DrawPiece(wK, Sq("e1"));
    DrawPiece(bK, Sq("e8"));
    TimDelay(kFirstPause);
    // A white and a black step each time: the white king walks to a1, the black one to e4.
    constexpr const char* steps[4][4] = {
        {"e1", "d2", "e8", "f7"}, {"d2", "c2", "f7", "f6"}, {"c2", "b1", "f6", "f5"}, {"b1", "a1", "f5", "e4"}};
    // A row holds from and to for white, then from and to for black. Each king must start where
    // its previous row ended, as MovePiece is given the squares and not the king.
    for (const auto& s : steps) {
        MovePiece(Sq(s[0]), Sq(s[1]));
        MovePiece(Sq(s[2]), Sq(s[3]));
        if (WaitEndsDemonstration()) return;
    }
    // The last squares of the two walks. They have to follow any change to the table of steps.
    ClearPiece(Sq("e4"));
    ClearPiece(Sq("a1"));
    ClearPanelLine(kSlideLine);
}

// A long-range piece, or the knight, leaves d5 in each direction in turn: one slide to the
// end of a line, or two for the knight's L (via a corner square).
struct Path {
    const char* via;  // nullptr: one slide
    const char* to;
};
// Filled by position in the four demonstrations below, so the order of the fields matters. It
// holds pointers and a span only, and what they refer to must outlive the call.
struct LineDemo {
    int16_t piece;
    const LangText* head;
    uint8_t headColour;
    const LangText* rule;
    std::span<const Path> paths;
    uint32_t endPause;  // after the piece leaves the board
};

// Plays the paths one after another and keeps in `at` the square where the piece now stands, since
// the next slide and the next clearing both need it. For the rook: d5 to d1, d1 cleared, one
// second of empty board, the rook back on d5, half a second, then d5 to a5.
void SlideInEveryDirection(const LineDemo& d) {
    Heading(*d.head, d.headColour, *d.rule);
    if (WaitEndsDemonstration()) return;
    ClearPanelLine(kSlideLine);
    ClearBoard();
    const int16_t home = Sq("d5");
    int16_t at = home;
    DrawPiece(d.piece, home);
    TimDelay(kFirstPause);
    for (size_t k = 0; k < d.paths.size(); ++k) {
        // Before the first path the piece is already on its home square; later ones must first
        // take it from the end of the path before.
        if (k > 0) {
            ClearPiece(at);
            TimDelay(kAgainPause);
            DrawPiece(d.piece, home);
            TimDelay(kFirstPause);
            at = home;
        }
        // The corner square is a stop on the way: with {"d7", "c7"} the knight slides from d5 to
        // d7 and then from d7 to c7. There is no wait between the two, so the L is seen as one
        // move.
        if (d.paths[k].via) {
            MovePieceSlowly(at, Sq(d.paths[k].via));
            at = Sq(d.paths[k].via);
        }
        MovePieceSlowly(at, Sq(d.paths[k].to));
        at = Sq(d.paths[k].to);
        // Leaving here keeps the piece on the board at its last square; whatever screen comes next
        // has to clear it.
        if (WaitEndsDemonstration()) return;
    }
    ClearPiece(at);
    // An endPause of 0 skips the delay, so the demonstration ends as soon as the board is empty.
    if (d.endPause) TimDelay(d.endPause);
    ClearPanelLine(kSlideLine);
}

// Each target must lie on a line through d5, since a slide goes straight there. After the four
// edges the last path stops on f5, short of the end of its line.
constexpr Path kRookPaths[] = {{nullptr, "d1"}, {nullptr, "a5"}, {nullptr, "d8"}, {nullptr, "h5"}, {nullptr, "f5"}};
// Four diagonals to the edge, then a single step to e6.
constexpr Path kBishopPaths[] = {{nullptr, "a2"}, {nullptr, "h1"}, {nullptr, "a8"}, {nullptr, "g8"}, {nullptr, "e6"}};
// Seven targets that mix straight lines and diagonals; the last one, f3, lies on the diagonal
// already shown to h1.
constexpr Path kQueenPaths[] = {{nullptr, "a2"}, {nullptr, "a8"}, {nullptr, "d8"}, {nullptr, "g8"},
                                {nullptr, "h5"}, {nullptr, "h1"}, {nullptr, "f3"}};
// Each pair goes two squares straight to the corner, then one square to the side. Every corner is
// used twice, once for either side, which gives the eight landing squares.
constexpr Path kKnightPaths[] = {{"d7", "c7"}, {"b5", "b6"}, {"d7", "e7"}, {"f5", "f4"},
                                 {"f5", "f6"}, {"d3", "e3"}, {"d3", "c3"}, {"b5", "b4"}};

void PresentMoveRook() {
    SlideInEveryDirection(
        {wR, &kLesson2cMovementOfTheRook, kHeadColour, &kLesson2cAnySpacesVerticallyOrHorizontally, kRookPaths, 0});
}
// The pause at the end keeps the board empty for a second after the bishop has gone; the rook's
// demonstration ends without it.
void PresentMoveBishop() {
    SlideInEveryDirection(
        {wB, &kLesson2dMovementOfTheBishop, kHeadColour, &kLesson2dAnySpacesDiagonally, kBishopPaths, kAgainPause});
}
void PresentMoveQueen() {
    SlideInEveryDirection(
        {wQ, &kLesson2eMovementOfTheQueen, kHighlight, &kLesson2eAnySpacesInAnyDirection, kQueenPaths, 0});
}
void PresentMoveKnight() {
    SlideInEveryDirection(
        {wN, &kLesson2fMovementOfTheKnight, kHeadColour, &kLesson2fMovesInAnL, kKnightPaths, kAgainPause});
}

// "CAPTURING" four times on and off.
void BlinkCapturing() {
    // One round lasts 200 + 200 ms, so the four take 1.6 seconds. No input is looked at in
    // between.
    for (int i = 0; i < 4; ++i) {
        SetTextColourNumber(1, kHeadColour, 0);
        WriteWrappedText(kSlideLine, InLanguage(kLesson2gCapturing));
        SetTextColourNumber(1, 0, 0);
        TimDelay(kBlinkPause);
        ClearPanelLine(kSlideLine);
        TimDelay(kBlinkPause);
    }
}

// Slow slides, a wait after each. False when the demonstration is to end.
bool SlideAll(std::initializer_list<std::pair<const char*, const char*>> moves) {
    // The first wait that asks for the end drops the remaining moves. The board stays as it is
    // then, and the caller returns without clearing it.
    for (const auto& [from, to] : moves) {
        MovePieceSlowly(Sq(from), Sq(to));
        if (WaitEndsDemonstration()) return false;
    }
    return true;
}

// Plays one continuous game with pawns alone, so every move relies on the ones before it. The two
// captures depend on pawns standing where the earlier slides, or the starting row, have put them;
// changing one move means following the rest of the script through.
void PresentMovePawn() {
    Heading(kLesson2gMovementOfThePawn, kHeadColour, kLesson2gOneSquareForwardNeverBack);
    if (WaitEndsDemonstration()) return;
    Heading(kLesson2gMovementOfThePawn, kHeadColour, kLesson2gOneOrTwoSpacesOnItsFirstMove);
    if (WaitEndsDemonstration()) return;
    ClearPanelLine(kSlideLine);
    ClearBoardNoRefresh();
    for (int16_t f = 0; f < 8; ++f) {
        // Squares 8 to 15 are the second rank and 48 to 55 the seventh. The row is drawn without
        // refreshing and shown in one go.
        DrawPieceNoRefresh(wP, int16_t(8 + f));
        DrawPieceNoRefresh(bP, int16_t(48 + f));
    }
    Refresh();
    if (WaitEndsDemonstration()) return;
    // These moves prepare the first capture: the white pawn comes to d5 by way of d4, and the last
    // move puts a black pawn on c6, diagonally in front of it.
    if (!SlideAll({{"d2", "d4"},
                   {"h7", "h6"},
                   {"a2", "a3"},
                   {"g7", "g5"},
                   {"d4", "d5"},
                   {"h6", "h5"},
                   {"d7", "d6"},
                   {"e2", "e4"},
                   {"c7", "c6"}}))
        return;
    BlinkCapturing();
    // The slide ends on the occupied square c6; no separate step takes the black pawn away.
    if (!SlideAll({{"d5", "c6"}})) return;
    ClearPanelLine(kSlideLine);
    if (!SlideAll({{"a7", "a5"}})) return;
    BlinkCapturing();
    // The second capture takes the black pawn that has not moved from b7, and e7 to e6 is black's
    // reply.
    if (!SlideAll({{"c6", "b7"}, {"e7", "e6"}})) return;
    const int16_t b8 = Sq("b8");
    // Called directly and not through SlideAll, which would wait for a key between the pawn's
    // arrival and the promotion. b8 is empty because the demonstration sets up pawns only.
    MovePieceSlowly(Sq("b7"), b8);
    // Each round shows the queen together with the word, then the pawn without it, 800 ms each, so
    // the four rounds take 6.4 seconds.
    for (int i = 0; i < 4; ++i) {
        SetTextColourNumber(1, kHeadColour, 0);
        WriteWrappedText(kSlideLine, InLanguage(kLesson2gPromotion));
        SetTextColourNumber(1, 0, 0);
        DrawPiece(wQ, b8);
        TimDelay(kPromotePause);
        ClearPanelLine(kSlideLine);
        DrawPiece(wP, b8);
        TimDelay(kPromotePause);
    }
    // The loop ends with the pawn on b8, so the queen is drawn once more to stay there during the
    // wait.
    DrawPiece(wQ, b8);
    // The right arrow leaves with the final position still on the board; otherwise board and line
    // are cleared first.
    if (WaitBlinkingPressAnyKey() == in::kRight) return;
    ClearBoard();
    ClearPanelLine(kSlideLine);
}
}  // namespace

// ---- The six records ----

SeriesEntry kingHelp{&kingHelpExercise}, rookHelp{&rookHelpExercise}, bishopHelp{&bishopHelpExercise},
    queenHelp{&queenHelpExercise}, knightHelp{&knightHelpExercise}, pawnHelp{&pawnHelpExercise};

// The record is constant but what it points to is not: the spans and pointers refer to the live
// series, scores and help entry above, so a lesson changes its state through a const record. This
// is the one piece whose name and title are separate texts.
constexpr PieceLesson kKingLesson{.set = ".\\spr\\_king.spr",
                                  .name = &kLesson2bKingName,
                                  .label = &kLesson2bLabel,
                                  .title = &kLesson2bTitle,
                                  .demo = PresentMoveKing,
                                  .first = kingFirstSeries,
                                  .second = kingSecondSeries,
                                  .firstScore = &kingFirstScore,
                                  .secondScore = &kingSecondScore,
                                  .help = &kingHelp,
                                  .reset = ResetKingLesson};
// Name and title are the same text here, and so they are in the records that follow.
constexpr PieceLesson kRookLesson{.set = ".\\spr\\_rook.spr",
                                  .name = &kLesson2cTitle,
                                  .label = &kLesson2cLabel,
                                  .title = &kLesson2cTitle,
                                  .demo = PresentMoveRook,
                                  .first = rookFirstSeries,
                                  .second = rookSecondSeries,
                                  .firstScore = &rookFirstScore,
                                  .secondScore = &rookSecondScore,
                                  .help = &rookHelp,
                                  .reset = ResetRookLesson};
// The first and second series have matching types in every record, so a swap would compile
// unnoticed; the scores must keep the same order as the series.
constexpr PieceLesson kBishopLesson{.set = ".\\spr\\_bish.spr",
                                    .name = &kLesson2dTitle,
                                    .label = &kLesson2dLabel,
                                    .title = &kLesson2dTitle,
                                    .demo = PresentMoveBishop,
                                    .first = bishopFirstSeries,
                                    .second = bishopSecondSeries,
                                    .firstScore = &bishopFirstScore,
                                    .secondScore = &bishopSecondScore,
                                    .help = &bishopHelp,
                                    .reset = ResetBishopLesson};
// The help entry has its own exercise, so showing it does not touch an entry of either series.
constexpr PieceLesson kQueenLesson{.set = ".\\spr\\_quen.spr",
                                   .name = &kLesson2eTitle,
                                   .label = &kLesson2eLabel,
                                   .title = &kLesson2eTitle,
                                   .demo = PresentMoveQueen,
                                   .first = queenFirstSeries,
                                   .second = queenSecondSeries,
                                   .firstScore = &queenFirstScore,
                                   .secondScore = &queenSecondScore,
                                   .help = &queenHelp,
                                   .reset = ResetQueenLesson};
// demo is a plain function without arguments, so all that distinguishes this demonstration sits in
// PresentMoveKnight and its table.
constexpr PieceLesson kKnightLesson{.set = ".\\spr\\_knig.spr",
                                    .name = &kLesson2fTitle,
                                    .label = &kLesson2fLabel,
                                    .title = &kLesson2fTitle,
                                    .demo = PresentMoveKnight,
                                    .first = knightFirstSeries,
                                    .second = knightSecondSeries,
                                    .firstScore = &knightFirstScore,
                                    .secondScore = &knightSecondScore,
                                    .help = &knightHelp,
                                    .reset = ResetKnightLesson};
// The fields are named and must stand in the order in which PieceLesson declares them, or the
// initialiser does not compile.
constexpr PieceLesson kPawnLesson{.set = ".\\spr\\_pawn.spr",
                                  .name = &kLesson2gTitle,
                                  .label = &kLesson2gLabel,
                                  .title = &kLesson2gTitle,
                                  .demo = PresentMovePawn,
                                  .first = pawnFirstSeries,
                                  .second = pawnSecondSeries,
                                  .firstScore = &pawnFirstScore,
                                  .secondScore = &pawnSecondScore,
                                  .help = &pawnHelp,
                                  .reset = ResetPawnLesson};
// The order is that of lessons 2b to 2g, king at index 0 and pawn at 5. Pointers are kept, so code
// going through this list sees the same series and scores as the lessons do.
const std::array<const PieceLesson*, 6> kPieceLessons{&kKingLesson,  &kRookLesson,   &kBishopLesson,
                                                     &kQueenLesson, &kKnightLesson, &kPawnLesson};

// ---- The script ----

namespace {
// Series and score are reset in pairs, because a score left over from the old round would no
// longer match its exercises.
void ResetPieceLesson(const PieceLesson& p) {
    ResetSeries(p.first, *p.firstScore);
    ResetSeries(p.second, *p.secondScore);
}

// The lesson running, for the two-series scheme's parts.
const PieceLesson* currentLesson = nullptr;

// Reads the label, name and help entry from currentLesson, which therefore has to be set
// beforehand. A menu request after the heading leaves before any exercise is shown.
void RunPieceSeries(std::span<SeriesEntry> series, Score& score) {
    ShowExercisesHeading(*currentLesson->label);
    if (CheckMenuRequest()) return;
    RunMarkSeries(series, score, *currentLesson->name, *currentLesson->help);
}
// Searches from exercise 0 and stores nothing, so asking has no effect on the lesson; -1 means
// that no exercise is left open.
bool FirstSeriesOpen() { return NextOpenExercise(currentLesson->first, 0) != -1; }
bool SecondSeriesOpen() { return NextOpenExercise(currentLesson->second, 0) != -1; }
// Takes no argument, as the two-series scheme expects; the lesson comes from currentLesson, and
// series and score are passed on as a matching pair.
void RunFirstSeries() { RunPieceSeries(currentLesson->first, *currentLesson->firstScore); }
void RunSecondSeries() { RunPieceSeries(currentLesson->second, *currentLesson->secondScore); }

// currentLesson is set first because the four functions above dereference it without a check, and
// it is null until a lesson has run. It may keep pointing to the record afterwards, since the
// records last for the whole program.
void RunPieceLesson(const PieceLesson& p) {
    currentLesson = &p;
    // Taken up again, the turning piece and the demonstration are offered, not played.
    if (!OpenLesson([&] { WriteTitles(*p.label, *p.title); },
                    [&] {
                        // Runs when the opening is played: the turning piece first, then the
                        // demonstration, whose result decides whether OpenLesson lets the lesson
                        // go on.
                        ShowPieceOpening(p.set, InLanguage(*p.name));
                        return OpenWithDemonstration(*p.label, *p.title, false, p.demo);
                    }))
        return;
    // Each part joins the test, the runner and the score of one series. The mix is deliberate: the
    // functions find the lesson through currentLesson, while the scores and the reset come from p,
    // and both are the same record.
    RunTwoSeries({{FirstSeriesOpen, RunFirstSeries, p.firstScore},
                  {SecondSeriesOpen, RunSecondSeries, p.secondScore},
                  p.reset,
                  true});
}
}  // namespace

// The reset in a record takes no argument, so each piece needs a function of its own that names
// its record.
void ResetKingLesson() { ResetPieceLesson(kKingLesson); }
void ResetRookLesson() { ResetPieceLesson(kRookLesson); }
void ResetBishopLesson() { ResetPieceLesson(kBishopLesson); }
void ResetQueenLesson() { ResetPieceLesson(kQueenLesson); }
void ResetKnightLesson() { ResetPieceLesson(kKnightLesson); }
void ResetPawnLesson() { ResetPieceLesson(kPawnLesson); }

// The entry points differ only in the record they pass; a change to the course of the lessons
// belongs in RunPieceLesson.
void RunLesson2bKing() { RunPieceLesson(kKingLesson); }
void RunLesson2cRook() { RunPieceLesson(kRookLesson); }
void RunLesson2dBishop() { RunPieceLesson(kBishopLesson); }
void RunLesson2eQueen() { RunPieceLesson(kQueenLesson); }
void RunLesson2fKnight() { RunPieceLesson(kKnightLesson); }
void RunLesson2gPawn() { RunPieceLesson(kPawnLesson); }

namespace {
// The keys are the same four for every piece, so they tell records apart within one lesson only.
// No exercise index is saved, because the open exercise is searched from the start each time.
std::vector<ProgressRecord> PieceRecords(const PieceLesson& p) {
    return {SeriesOf("s1", p.first), SeriesOf("s2", p.second), ScoreOf("c1", *p.firstScore),
            ScoreOf("c2", *p.secondScore)};
}
}  // namespace

// Reads the live series and scores through the record, so the result shows the lesson as it stands
// at the moment of the call.
std::vector<ProgressRecord> KingLessonProgress() { return PieceRecords(kKingLesson); }
std::vector<ProgressRecord> RookLessonProgress() { return PieceRecords(kRookLesson); }
std::vector<ProgressRecord> BishopLessonProgress() { return PieceRecords(kBishopLesson); }
std::vector<ProgressRecord> QueenLessonProgress() { return PieceRecords(kQueenLesson); }
std::vector<ProgressRecord> KnightLessonProgress() { return PieceRecords(kKnightLesson); }
std::vector<ProgressRecord> PawnLessonProgress() { return PieceRecords(kPawnLesson); }
