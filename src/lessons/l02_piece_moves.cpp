// Lessons 2b-2g: how the king, rook, bishop, queen, knight and pawn move. The six lessons are
// one script: the piece's presentation, its opening screen and demonstration, then two series
// of exercises in which the user marks every square the piece reaches. What differs is data,
// one record per piece.
#include "lessons/l02_piece_moves.h"

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "lessons/l04_check.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/intro.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
// ---- Exercises: the first piece is the one asked about, the answers every square it reaches ----

// The king, first series
constexpr ExPiece ExCnf1K1[] = {{wK, "d6"}};
constexpr ExSquare ExSol1K1[] = {"c7", "d7", "e7", "c6", "c5", "d5", "e5", "e6"};
constexpr ExPiece ExCnf1K2[] = {{bK, "a1"}};
constexpr ExSquare ExSol1K2[] = {"b1", "b2", "a2"};
constexpr ExPiece ExCnf1K3[] = {{wK, "f4"}};
constexpr ExSquare ExSol1K3[] = {"e5", "f5", "g5", "e3", "f3", "g3", "e4", "g4"};
constexpr ExPiece ExCnf1K4[] = {{bK, "f1"}};
constexpr ExSquare ExSol1K4[] = {"e2", "f2", "g2", "e1", "g1"};
constexpr ExPiece ExCnf1K5[] = {{wK, "e3"}, {wQ, "f4"}, {bP, "e2"}};
constexpr ExSquare ExSol1K5[] = {"d4", "e4", "d3", "f3", "d2", "e2", "f2"};
constexpr ExPiece ExCnf1K6[] = {{bK, "a6"}, {bB, "b7"}, {wR, "c4"}};
constexpr ExSquare ExSol1K6[] = {"a7", "a5", "b5", "b6"};
constexpr ExPiece ExCnf1K7[] = {{wK, "d3"}, {bP, "b2"}, {bP, "c2"}, {wP, "d2"}, {wR, "f4"}, {wN, "e2"}};
constexpr ExSquare ExSol1K7[] = {"c4", "d4", "e4", "c3", "e3", "c2"};
constexpr ExPiece ExCnf1K8[] = {{bK, "h4"}, {bN, "e3"}, {wP, "h5"}};
constexpr ExSquare ExSol1K8[] = {"h3", "g3", "g4", "g5", "h5"};
Exercise Ex1K1{ExCnf1K1, ExSol1K1}, Ex1K2{ExCnf1K2, ExSol1K2}, Ex1K3{ExCnf1K3, ExSol1K3}, Ex1K4{ExCnf1K4, ExSol1K4},
    Ex1K5{ExCnf1K5, ExSol1K5}, Ex1K6{ExCnf1K6, ExSol1K6}, Ex1K7{ExCnf1K7, ExSol1K7}, Ex1K8{ExCnf1K8, ExSol1K8};

// The king, second series
constexpr ExPiece ExCnf2K1[] = {{wK, "b7"}};
constexpr ExSquare ExSol2K1[] = {"a8", "b8", "c8", "a7", "c7", "a6", "b6", "c6"};
constexpr ExPiece ExCnf2K2[] = {{bK, "d4"}};
constexpr ExSquare ExSol2K2[] = {"c5", "d5", "e5", "c4", "e4", "c3", "d3", "e3"};
constexpr ExPiece ExCnf2K3[] = {{wK, "h8"}};
constexpr ExSquare ExSol2K3[] = {"g8", "g7", "h7"};
constexpr ExPiece ExCnf2K4[] = {{bK, "g3"}};
constexpr ExSquare ExSol2K4[] = {"f4", "g4", "h4", "f3", "h3", "f2", "g2", "h2"};
constexpr ExPiece ExCnf2K5[] = {{wK, "e1"}, {wB, "e2"}};
constexpr ExSquare ExSol2K5[] = {"d2", "d1", "f2", "f1"};
constexpr ExPiece ExCnf2K6[] = {{bK, "d7"}, {bB, "d8"}, {bP, "e7"}, {wN, "c6"}, {wP, "f6"}};
constexpr ExSquare ExSol2K6[] = {"c8", "c7", "c6", "d6", "e6", "e8"};
constexpr ExPiece ExCnf2K7[] = {{wK, "a5"}, {bP, "a4"}, {bP, "b4"}, {bP, "c4"}};
constexpr ExSquare ExSol2K7[] = {"a6", "b6", "b5", "a4", "b4"};
constexpr ExPiece ExCnf2K8[] = {{bK, "e6"}, {bQ, "f6"}, {wR, "g6"}, {wP, "d7"}, {wB, "g5"}};
constexpr ExSquare ExSol2K8[] = {"d7", "e7", "f7", "d6", "d5", "e5", "f5"};
Exercise Ex2K1{ExCnf2K1, ExSol2K1}, Ex2K2{ExCnf2K2, ExSol2K2}, Ex2K3{ExCnf2K3, ExSol2K3}, Ex2K4{ExCnf2K4, ExSol2K4},
    Ex2K5{ExCnf2K5, ExSol2K5}, Ex2K6{ExCnf2K6, ExSol2K6}, Ex2K7{ExCnf2K7, ExSol2K7}, Ex2K8{ExCnf2K8, ExSol2K8};

// The rook (T), first series
constexpr ExPiece ExCnf1T1[] = {{wR, "f3"}};
constexpr ExSquare ExSol1T1[] = {"a3", "b3", "c3", "d3", "e3", "g3", "h3", "f1", "f2", "f4", "f5", "f6", "f7", "f8"};
constexpr ExPiece ExCnf1T2[] = {{bR, "b4"}, {bN, "c4"}};
constexpr ExSquare ExSol1T2[] = {"a4", "b1", "b2", "b3", "b5", "b6", "b7", "b8"};
constexpr ExPiece ExCnf1T3[] = {{wR, "d4"}, {wQ, "f4"}, {wB, "b4"}, {bB, "d2"}, {bP, "c2"}};
constexpr ExSquare ExSol1T3[] = {"c4", "e4", "d2", "d3", "d5", "d6", "d7", "d8"};
constexpr ExPiece ExCnf1T4[] = {{bR, "c7"}, {bN, "e7"}, {wB, "g7"}, {wN, "c3"}};
constexpr ExSquare ExSol1T4[] = {"a7", "b7", "d7", "c3", "c4", "c5", "c6", "c8"};
constexpr ExPiece ExCnf1T5[] = {{wR, "a1"}, {wB, "b3"}, {bK, "c5"}, {bN, "e2"}, {bB, "f2"}};
constexpr ExSquare ExSol1T5[] = {"b1", "c1", "d1", "e1", "f1", "g1", "h1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};
Exercise Ex1T1{ExCnf1T1, ExSol1T1}, Ex1T2{ExCnf1T2, ExSol1T2}, Ex1T3{ExCnf1T3, ExSol1T3}, Ex1T4{ExCnf1T4, ExSol1T4},
    Ex1T5{ExCnf1T5, ExSol1T5};

// The rook, second series
constexpr ExPiece ExCnf2T1[] = {{wR, "c6"}};
constexpr ExSquare ExSol2T1[] = {"a6", "b6", "d6", "e6", "f6", "g6", "h6", "c1", "c2", "c3", "c4", "c5", "c7", "c8"};
constexpr ExPiece ExCnf2T2[] = {{bR, "h3"}};
constexpr ExSquare ExSol2T2[] = {"a3", "b3", "c3", "d3", "e3", "f3", "g3", "h1", "h2", "h4", "h5", "h6", "h7", "h8"};
constexpr ExPiece ExCnf2T3[] = {{wR, "d6"}, {wQ, "e6"}, {bN, "b5"}, {bB, "d7"}};
constexpr ExSquare ExSol2T3[] = {"a6", "b6", "c6", "d1", "d2", "d3", "d4", "d5", "d7"};
constexpr ExPiece ExCnf2T4[] = {{bR, "g4"}, {bP, "g3"}, {bQ, "e4"}, {wN, "f7"}};
constexpr ExSquare ExSol2T4[] = {"f4", "h4", "g5", "g6", "g7", "g8"};
constexpr ExPiece ExCnf2T5[] = {{wR, "h1"}, {wP, "h2"}, {bB, "f1"}, {bN, "h4"}};
constexpr ExSquare ExSol2T5[] = {"f1", "g1"};
Exercise Ex2T1{ExCnf2T1, ExSol2T1}, Ex2T2{ExCnf2T2, ExSol2T2}, Ex2T3{ExCnf2T3, ExSol2T3}, Ex2T4{ExCnf2T4, ExSol2T4},
    Ex2T5{ExCnf2T5, ExSol2T5};

// The bishop (A), first series
constexpr ExPiece ExCnf1A1[] = {{wB, "c1"}};
constexpr ExSquare ExSol1A1[] = {"d2", "e3", "f4", "g5", "h6", "b2", "a3"};
constexpr ExPiece ExCnf1A2[] = {{bB, "b7"}, {bR, "d5"}};
constexpr ExSquare ExSol1A2[] = {"a6", "c6", "a8", "c8"};
constexpr ExPiece ExCnf1A3[] = {{wB, "d3"}, {wR, "c2"}, {bQ, "b1"}, {bN, "f1"}, {bP, "g6"}};
constexpr ExSquare ExSol1A3[] = {"a6", "b5", "c4", "e2", "f1", "e4", "f5", "g6"};
constexpr ExPiece ExCnf1A4[] = {{bB, "a5"}, {bN, "d7"}, {wP, "b2"}, {wR, "d3"}};
constexpr ExSquare ExSol1A4[] = {"b4", "c3", "d2", "e1", "b6", "c7", "d8"};
constexpr ExPiece ExCnf1A5[] = {{wB, "a5"}, {wR, "d3"}, {wN, "d8"}, {wP, "b2"}, {bR, "d2"}, {bN, "d7"}};
constexpr ExSquare ExSol1A5[] = {"b4", "c3", "d2", "b6", "c7"};
Exercise Ex1A1{ExCnf1A1, ExSol1A1}, Ex1A2{ExCnf1A2, ExSol1A2}, Ex1A3{ExCnf1A3, ExSol1A3}, Ex1A4{ExCnf1A4, ExSol1A4},
    Ex1A5{ExCnf1A5, ExSol1A5};

// The bishop, second series
constexpr ExPiece ExCnf2A1[] = {{wB, "h3"}};
constexpr ExSquare ExSol2A1[] = {"f1", "g2", "c8", "d7", "e6", "f5", "g4"};
constexpr ExPiece ExCnf2A2[] = {{bB, "e3"}};
constexpr ExSquare ExSol2A2[] = {"c1", "d2", "f4", "g5", "h6", "a7", "b6", "c5", "d4", "f2", "g1"};
constexpr ExPiece ExCnf2A3[] = {{wB, "a1"}, {wN, "f6"}, {bR, "c1"}, {bN, "a3"}, {bP, "d4"}};
constexpr ExSquare ExSol2A3[] = {"b2", "c3", "d4"};
constexpr ExPiece ExCnf2A4[] = {{wB, "a1"}, {wN, "d4"}, {bR, "c1"}, {bN, "a3"}, {bP, "f6"}};
constexpr ExSquare ExSol2A4[] = {"b2", "c3"};
constexpr ExPiece ExCnf2A5[] = {{bB, "c6"}, {bN, "b7"}, {wQ, "b3"}, {wN, "f3"}, {wP, "d7"}};
constexpr ExSquare ExSol2A5[] = {"a4", "b5", "d7", "d5", "e4", "f3"};
Exercise Ex2A1{ExCnf2A1, ExSol2A1}, Ex2A2{ExCnf2A2, ExSol2A2}, Ex2A3{ExCnf2A3, ExSol2A3}, Ex2A4{ExCnf2A4, ExSol2A4},
    Ex2A5{ExCnf2A5, ExSol2A5};

// The queen (D), first series
constexpr ExPiece ExCnf1D1[] = {{wQ, "c1"}};
constexpr ExSquare ExSol1D1[] = {"a1", "b1", "d1", "e1", "f1", "g1", "h1", "c2", "c3", "c4", "c5",
                                 "c6", "c7", "c8", "a3", "b2", "d2", "e3", "f4", "g5", "h6"};
constexpr ExPiece ExCnf1D2[] = {{bQ, "h4"}, {bB, "f4"}};
constexpr ExSquare ExSol1D2[] = {"h1", "h2", "h3", "h5", "h6", "h7", "h8", "g4",
                                 "e1", "f2", "g3", "d8", "e7", "f6", "g5"};
constexpr ExPiece ExCnf1D3[] = {{wQ, "h1"}, {wR, "e4"}, {bB, "f1"}, {bN, "h5"}};
constexpr ExSquare ExSol1D3[] = {"f1", "g1", "f3", "g2", "h2", "h3", "h4", "h5"};
constexpr ExPiece ExCnf1D4[] = {{wQ, "h1"}, {wR, "e4"}, {wN, "f1"}, {bB, "d1"}, {bN, "h5"}};
constexpr ExSquare ExSol1D4[] = {"g1", "f3", "g2", "h2", "h3", "h4", "h5"};
constexpr ExPiece ExCnf1D5[] = {{bQ, "c6"}, {bR, "c2"}, {bP, "b7"}, {bP, "c7"},
                                {bP, "d7"}, {wN, "c1"}, {wR, "e4"}, {wB, "g6"}};
constexpr ExSquare ExSol1D5[] = {"a6", "b6", "d6", "e6", "f6", "g6", "c3", "c4", "c5", "a4", "b5", "d5", "e4"};
Exercise Ex1D1{ExCnf1D1, ExSol1D1}, Ex1D2{ExCnf1D2, ExSol1D2}, Ex1D3{ExCnf1D3, ExSol1D3}, Ex1D4{ExCnf1D4, ExSol1D4},
    Ex1D5{ExCnf1D5, ExSol1D5};

// The queen, second series
constexpr ExPiece ExCnf2D1[] = {{wQ, "c8"}};
constexpr ExSquare ExSol2D1[] = {"a8", "b8", "d8", "e8", "f8", "g8", "h8", "c1", "c2", "c3", "c4",
                                 "c5", "c6", "c7", "a6", "b7", "d7", "e6", "f5", "g4", "h3"};
constexpr ExPiece ExCnf2D2[] = {{bQ, "h6"}};
constexpr ExSquare ExSol2D2[] = {"a6", "b6", "c6", "d6", "e6", "f6", "g6", "h1", "h2", "h3", "h4",
                                 "h5", "h7", "h8", "c1", "d2", "e3", "f4", "g5", "g7", "f8"};
constexpr ExPiece ExCnf2D3[] = {{wQ, "a8"}, {wP, "a4"}, {bN, "c8"}};
constexpr ExSquare ExSol2D3[] = {"a5", "a6", "a7", "b8", "c8", "b7", "c6", "d5", "e4", "f3", "g2", "h1"};
constexpr ExPiece ExCnf2D4[] = {{bQ, "e6"}, {bK, "c6"}, {bR, "g8"}, {bP, "d3"}, {wN, "a6"}, {wN, "g4"}, {wB, "e1"}};
constexpr ExSquare ExSol2D4[] = {"e1", "e2", "e3", "e4", "e5", "e7", "e8", "d6", "f6", "g6",
                                 "h6", "a2", "b3", "c4", "d5", "f5", "g4", "c8", "d7", "f7"};
constexpr ExPiece ExCnf2D5[] = {{wQ, "g2"}, {wK, "f2"}, {wN, "g3"}, {bB, "d2"}};
constexpr ExSquare ExSol2D5[] = {"a8", "b7", "c6", "d5", "e4", "f3", "h1", "f1", "h3", "g1", "h2"};
Exercise Ex2D1{ExCnf2D1, ExSol2D1}, Ex2D2{ExCnf2D2, ExSol2D2}, Ex2D3{ExCnf2D3, ExSol2D3}, Ex2D4{ExCnf2D4, ExSol2D4},
    Ex2D5{ExCnf2D5, ExSol2D5};

// The knight (C), first series
constexpr ExPiece ExCnf1C1[] = {{wN, "a5"}};
constexpr ExSquare ExSol1C1[] = {"b7", "c6", "c4", "b3"};
constexpr ExPiece ExCnf1C2[] = {{bN, "f4"}};
constexpr ExSquare ExSol1C2[] = {"e6", "g6", "h5", "h3", "g2", "e2", "d3", "d5"};
constexpr ExPiece ExCnf1C3[] = {{wN, "c2"}, {wQ, "d3"}, {wR, "c3"}, {bP, "b3"}, {bR, "e1"}};
constexpr ExSquare ExSol1C3[] = {"a1", "e1", "a3", "e3", "b4", "d4"};
constexpr ExPiece ExCnf1C4[] = {{bN, "f3"}, {bQ, "f5"}, {bK, "g5"}, {bR, "h2"}, {bR, "g3"},
                                {bP, "g4"}, {wR, "h4"}, {wQ, "f1"}, {wP, "f2"}};
constexpr ExSquare ExSol1C4[] = {"e1", "g1", "d2", "d4", "h4", "e5"};
constexpr ExPiece ExCnf1C5[] = {{wN, "h8"}, {wQ, "g7"}, {wR, "h7"}, {bQ, "e7"}};
constexpr ExSquare ExSol1C5[] = {"f7", "g6"};
Exercise Ex1C1{ExCnf1C1, ExSol1C1}, Ex1C2{ExCnf1C2, ExSol1C2}, Ex1C3{ExCnf1C3, ExSol1C3}, Ex1C4{ExCnf1C4, ExSol1C4},
    Ex1C5{ExCnf1C5, ExSol1C5};

// The knight, second series
constexpr ExPiece ExCnf2C1[] = {{wN, "c2"}};
constexpr ExSquare ExSol2C1[] = {"a1", "e1", "a3", "e3", "b4", "d4"};
constexpr ExPiece ExCnf2C2[] = {{bN, "b8"}};
constexpr ExSquare ExSol2C2[] = {"a6", "c6", "d7"};
constexpr ExPiece ExCnf2C3[] = {{wN, "c7"}, {wB, "c8"}, {wR, "b8"}, {wP, "b6"}, {bR, "e6"}};
constexpr ExSquare ExSol2C3[] = {"b5", "d5", "a6", "e6", "a8", "e8"};
constexpr ExPiece ExCnf2C4[] = {{bN, "a3"}, {bB, "b2"}, {bP, "b5"}, {wR, "c4"}, {wB, "c5"}, {wB, "d5"}};
constexpr ExSquare ExSol2C4[] = {"b1", "c2", "c4"};
constexpr ExPiece ExCnf2C5[] = {{wN, "e5"}, {wB, "d5"}, {wB, "f6"}, {wR, "c4"}, {bQ, "d7"}, {bP, "e6"}, {bP, "f7"}};
constexpr ExSquare ExSol2C5[] = {"d3", "f3", "g4", "c6", "g6", "d7", "f7"};
Exercise Ex2C1{ExCnf2C1, ExSol2C1}, Ex2C2{ExCnf2C2, ExSol2C2}, Ex2C3{ExCnf2C3, ExSol2C3}, Ex2C4{ExCnf2C4, ExSol2C4},
    Ex2C5{ExCnf2C5, ExSol2C5};

// The pawn, first series
constexpr ExPiece ExCnf1P1[] = {{wP, "c2"}};
constexpr ExSquare ExSol1P1[] = {"c3", "c4"};
constexpr ExPiece ExCnf1P2[] = {{bP, "c4"}};
constexpr ExSquare ExSol1P2[] = {"c3"};
constexpr ExPiece ExCnf1P3[] = {{wP, "d4"}, {bQ, "d5"}, {bB, "c5"}};
constexpr ExSquare ExSol1P3[] = {"c5"};
constexpr ExPiece ExCnf1P4[] = {{bP, "f7"}, {wR, "e6"}, {wN, "e5"}, {wK, "f5"}};
constexpr ExSquare ExSol1P4[] = {"e6", "f6"};
constexpr ExPiece ExCnf1P5[] = {{wP, "c2"}, {bN, "b3"}, {bP, "d3"}, {bR, "d4"}, {bK, "c5"}};
constexpr ExSquare ExSol1P5[] = {"c3", "c4", "b3", "d3"};
Exercise Ex1P1{ExCnf1P1, ExSol1P1}, Ex1P2{ExCnf1P2, ExSol1P2}, Ex1P3{ExCnf1P3, ExSol1P3}, Ex1P4{ExCnf1P4, ExSol1P4},
    Ex1P5{ExCnf1P5, ExSol1P5};

// The pawn, second series
constexpr ExPiece ExCnf2P1[] = {{wP, "h2"}};
constexpr ExSquare ExSol2P1[] = {"h3", "h4"};
constexpr ExPiece ExCnf2P2[] = {{wP, "f3"}};
constexpr ExSquare ExSol2P2[] = {"f4"};
constexpr ExPiece ExCnf2P3[] = {{bP, "c5"}, {wR, "c4"}, {wN, "b4"}, {wB, "d4"}};
constexpr ExSquare ExSol2P3[] = {"b4", "d4"};
constexpr ExPiece ExCnf2P4[] = {{wP, "a2"}, {bN, "b4"}, {wN, "b3"}};
constexpr ExSquare ExSol2P4[] = {"a3", "a4"};
constexpr ExPiece ExCnf2P5[] = {{bP, "g6"}, {bR, "f5"}, {bN, "g5"}, {wQ, "h5"}};
constexpr ExSquare ExSol2P5[] = {"h5"};
Exercise Ex2P1{ExCnf2P1, ExSol2P1}, Ex2P2{ExCnf2P2, ExSol2P2}, Ex2P3{ExCnf2P3, ExSol2P3}, Ex2P4{ExCnf2P4, ExSol2P4},
    Ex2P5{ExCnf2P5, ExSol2P5};

// The help entries: the white piece alone on d4.
constexpr ExPiece ExCnfHelpK[] = {{wK, "d4"}};
constexpr ExSquare ExSolHelpK[] = {"c3", "d3", "e3", "c5", "d5", "e5", "c4", "e4"};
constexpr ExPiece ExCnfHelpT[] = {{wR, "d4"}};
constexpr ExSquare ExSolHelpT[] = {"a4", "b4", "c4", "e4", "f4", "g4", "h4", "d1", "d2", "d3", "d5", "d6", "d7", "d8"};
constexpr ExPiece ExCnfHelpA[] = {{wB, "d4"}};
constexpr ExSquare ExSolHelpA[] = {"a1", "b2", "c3", "e5", "f6", "g7", "h8", "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr ExPiece ExCnfHelpD[] = {{wQ, "d4"}};
constexpr ExSquare ExSolHelpD[] = {"a4", "b4", "c4", "e4", "f4", "g4", "h4", "d1", "d2", "d3", "d5", "d6", "d7", "d8",
                                   "a1", "b2", "c3", "e5", "f6", "g7", "h8", "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr ExPiece ExCnfHelpC[] = {{wN, "d4"}};
constexpr ExSquare ExSolHelpC[] = {"c6", "e6", "f5", "f3", "e2", "c2", "b3", "b5"};
constexpr ExPiece ExCnfHelpP[] = {{wP, "d4"}};
constexpr ExSquare ExSolHelpP[] = {"d5"};
Exercise ExHelpK{ExCnfHelpK, ExSolHelpK}, ExHelpT{ExCnfHelpT, ExSolHelpT}, ExHelpA{ExCnfHelpA, ExSolHelpA},
    ExHelpD{ExCnfHelpD, ExSolHelpD}, ExHelpC{ExCnfHelpC, ExSolHelpC}, ExHelpP{ExCnfHelpP, ExSolHelpP};

// ---- Series and counters: K king, T rook, A bishop, D queen, C knight, P pawn ----

std::array<ExSeries, 8> ExSer1K{{{&Ex1K1}, {&Ex1K2}, {&Ex1K3}, {&Ex1K4}, {&Ex1K5}, {&Ex1K6}, {&Ex1K7}, {&Ex1K8}}};
std::array<ExSeries, 8> ExSer2K{{{&Ex2K1}, {&Ex2K2}, {&Ex2K3}, {&Ex2K4}, {&Ex2K5}, {&Ex2K6}, {&Ex2K7}, {&Ex2K8}}};
std::array<ExSeries, 5> ExSer1T{{{&Ex1T1}, {&Ex1T2}, {&Ex1T3}, {&Ex1T4}, {&Ex1T5}}};
std::array<ExSeries, 5> ExSer2T{{{&Ex2T1}, {&Ex2T2}, {&Ex2T3}, {&Ex2T4}, {&Ex2T5}}};
std::array<ExSeries, 5> ExSer1A{{{&Ex1A1}, {&Ex1A2}, {&Ex1A3}, {&Ex1A4}, {&Ex1A5}}};
std::array<ExSeries, 5> ExSer2A{{{&Ex2A1}, {&Ex2A2}, {&Ex2A3}, {&Ex2A4}, {&Ex2A5}}};
std::array<ExSeries, 5> ExSer1D{{{&Ex1D1}, {&Ex1D2}, {&Ex1D3}, {&Ex1D4}, {&Ex1D5}}};
std::array<ExSeries, 5> ExSer2D{{{&Ex2D1}, {&Ex2D2}, {&Ex2D3}, {&Ex2D4}, {&Ex2D5}}};
std::array<ExSeries, 5> ExSer1C{{{&Ex1C1}, {&Ex1C2}, {&Ex1C3}, {&Ex1C4}, {&Ex1C5}}};
std::array<ExSeries, 5> ExSer2C{{{&Ex2C1}, {&Ex2C2}, {&Ex2C3}, {&Ex2C4}, {&Ex2C5}}};
std::array<ExSeries, 5> ExSer1P{{{&Ex1P1}, {&Ex1P2}, {&Ex1P3}, {&Ex1P4}, {&Ex1P5}}};
std::array<ExSeries, 5> ExSer2P{{{&Ex2P1}, {&Ex2P2}, {&Ex2P3}, {&Ex2P4}, {&Ex2P5}}};

int16_t ScoreTot1K = 0, ScoreLost1K = 0, ScorePerCent1K = 0, ScoreTot2K = 0, ScoreLost2K = 0, ScorePerCent2K = 0;
int16_t ScoreTot1T = 0, ScoreLost1T = 0, ScorePerCent1T = 0, ScoreTot2T = 0, ScoreLost2T = 0, ScorePerCent2T = 0;
int16_t ScoreTot1A = 0, ScoreLost1A = 0, ScorePerCent1A = 0, ScoreTot2A = 0, ScoreLost2A = 0, ScorePerCent2A = 0;
int16_t ScoreTot1D = 0, ScoreLost1D = 0, ScorePerCent1D = 0, ScoreTot2D = 0, ScoreLost2D = 0, ScorePerCent2D = 0;
int16_t ScoreTot1C = 0, ScoreLost1C = 0, ScorePerCent1C = 0, ScoreTot2C = 0, ScoreLost2C = 0, ScorePerCent2C = 0;
int16_t ScoreTot1P = 0, ScoreLost1P = 0, ScorePerCent1P = 0, ScoreTot2P = 0, ScoreLost2P = 0, ScorePerCent2P = 0;

constexpr uint32_t kFirstPause = 500;    // ms the piece stands before it first moves
constexpr uint32_t kAgainPause = 1000;   // ms the board stays empty before the piece is back
constexpr uint32_t kBlinkPause = 200;    // ms on and off of "CAPTURING"
constexpr uint32_t kPromotePause = 800;  // ms each of the queen and the pawn on the last rank
constexpr uint8_t kHeadColour = 7;       // the demonstrations' headings
constexpr uint8_t kHighlight = 1;
constexpr int16_t kSlideLine = 10;  // the line the demonstrations clear, and blink on

const char* L(const LangText& t) { return t[size_t(Lang)]; }
int16_t Sq(const char* name) { return NameToSquare(name); }

// A demonstration's heading: the heading in its colour from line 1, the rule from line 3, on a
// cleared panel and board; refreshed.
void Heading(const LangText& head, uint8_t colour, const LangText& rule) {
    _ClearTable();
    _ClearBoard();
    settextcolorvga(1, colour, 0);
    _MyTxt(1, L(head));
    settextcolorvga(1, 0, 0);
    _MyTxt(3, L(rule));
    Refresh();
}

// ---- Demonstrations: every wait ends one on the right arrow or a menu request ----

void PresentMoveKing() {
    Heading(tb2010, kHeadColour, tb2011);
    if (StopWait()) return;
    DelLine(kSlideLine);
    ClearBoard();
    PrintPiece(wK, Sq("e1"));
    PrintPiece(bK, Sq("e8"));
    TimDelay(kFirstPause);
    // A white and a black step each time: the white king walks to a1, the black one to e4.
    constexpr const char* steps[4][4] = {
        {"e1", "d2", "e8", "f7"}, {"d2", "c2", "f7", "f6"}, {"c2", "b1", "f6", "f5"}, {"b1", "a1", "f5", "e4"}};
    for (const auto& s : steps) {
        MovePiece(Sq(s[0]), Sq(s[1]));
        MovePiece(Sq(s[2]), Sq(s[3]));
        if (StopWait()) return;
    }
    ClearPiece(Sq("e4"));
    ClearPiece(Sq("a1"));
    DelLine(kSlideLine);
}

// A long-range piece, or the knight, leaves d5 in each direction in turn: one slide to the
// end of a line, or two for the knight's L (via a corner square).
struct Path {
    const char* via;  // nullptr: one slide
    const char* to;
};
struct LineDemo {
    int16_t piece;
    const LangText* head;
    uint8_t headColour;
    const LangText* rule;
    std::span<const Path> paths;
    uint32_t endPause;  // after the piece leaves the board
};

void Slides(const LineDemo& d) {
    Heading(*d.head, d.headColour, *d.rule);
    if (StopWait()) return;
    DelLine(kSlideLine);
    ClearBoard();
    const int16_t home = Sq("d5");
    int16_t at = home;
    PrintPiece(d.piece, home);
    TimDelay(kFirstPause);
    for (size_t k = 0; k < d.paths.size(); ++k) {
        if (k > 0) {
            ClearPiece(at);
            TimDelay(kAgainPause);
            PrintPiece(d.piece, home);
            TimDelay(kFirstPause);
            at = home;
        }
        if (d.paths[k].via) {
            MovePieceSpecial(at, Sq(d.paths[k].via));
            at = Sq(d.paths[k].via);
        }
        MovePieceSpecial(at, Sq(d.paths[k].to));
        at = Sq(d.paths[k].to);
        if (StopWait()) return;
    }
    ClearPiece(at);
    if (d.endPause) TimDelay(d.endPause);
    DelLine(kSlideLine);
}

constexpr Path kRookPaths[] = {{nullptr, "d1"}, {nullptr, "a5"}, {nullptr, "d8"}, {nullptr, "h5"}, {nullptr, "f5"}};
constexpr Path kBishopPaths[] = {{nullptr, "a2"}, {nullptr, "h1"}, {nullptr, "a8"}, {nullptr, "g8"}, {nullptr, "e6"}};
constexpr Path kQueenPaths[] = {{nullptr, "a2"}, {nullptr, "a8"}, {nullptr, "d8"}, {nullptr, "g8"},
                                {nullptr, "h5"}, {nullptr, "h1"}, {nullptr, "f3"}};
constexpr Path kKnightPaths[] = {{"d7", "c7"}, {"b5", "b6"}, {"d7", "e7"}, {"f5", "f4"},
                                 {"f5", "f6"}, {"d3", "e3"}, {"d3", "c3"}, {"b5", "b4"}};

void PresentMoveRook() { Slides({wR, &tb2010r, kHeadColour, &tb2012r, kRookPaths, 0}); }
void PresentMoveBishop() { Slides({wB, &tb2010a, kHeadColour, &tb2012a, kBishopPaths, kAgainPause}); }
void PresentMoveQueen() { Slides({wQ, &tb2010q, kHighlight, &tb2012q, kQueenPaths, 0}); }
void PresentMoveKnight() { Slides({wN, &tb2010kn, kHeadColour, &tb2012kn, kKnightPaths, kAgainPause}); }

// "CAPTURING" four times on and off.
void BlinkCapturing() {
    for (int i = 0; i < 4; ++i) {
        settextcolorvga(1, kHeadColour, 0);
        MyTxt(kSlideLine, L(tb2040w));
        settextcolorvga(1, 0, 0);
        TimDelay(kBlinkPause);
        DelLine(kSlideLine);
        TimDelay(kBlinkPause);
    }
}

// Slow slides, a wait after each. False when the demonstration is to end.
bool SlideAll(std::initializer_list<std::pair<const char*, const char*>> moves) {
    for (const auto& [from, to] : moves) {
        MovePieceSpecial(Sq(from), Sq(to));
        if (StopWait()) return false;
    }
    return true;
}

void PresentMovePawn() {
    Heading(tb2010w, kHeadColour, tb2012w);
    if (StopWait()) return;
    Heading(tb2010w, kHeadColour, tb2019w);
    if (StopWait()) return;
    DelLine(kSlideLine);
    _ClearBoard();
    for (int16_t f = 0; f < 8; ++f) {
        _PrintPiece(wP, int16_t(8 + f));
        _PrintPiece(bP, int16_t(48 + f));
    }
    Refresh();
    if (StopWait()) return;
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
    if (!SlideAll({{"d5", "c6"}})) return;
    DelLine(kSlideLine);
    if (!SlideAll({{"a7", "a5"}})) return;
    BlinkCapturing();
    if (!SlideAll({{"c6", "b7"}, {"e7", "e6"}})) return;
    const int16_t b8 = Sq("b8");
    MovePieceSpecial(Sq("b7"), b8);
    for (int i = 0; i < 4; ++i) {
        settextcolorvga(1, kHeadColour, 0);
        MyTxt(kSlideLine, L(tb2050w));
        settextcolorvga(1, 0, 0);
        PrintPiece(wQ, b8);
        TimDelay(kPromotePause);
        DelLine(kSlideLine);
        PrintPiece(wP, b8);
        TimDelay(kPromotePause);
    }
    PrintPiece(wQ, b8);
    if (getContinueSosp() == in::kRight) return;
    ClearBoard();
    DelLine(kSlideLine);
}
}  // namespace

// ---- The six records ----

ExSeries HelpKing{&ExHelpK}, HelpRook{&ExHelpT}, HelpBish{&ExHelpA}, HelpQueen{&ExHelpD}, HelpKnight{&ExHelpC},
    HelpPawn{&ExHelpP};

constexpr PieceLesson LessonKing{
    .set = ".\\spr\\_king.spr", .name = &tb2002, .label = &tb2000king, .title = &tb2001, .demo = PresentMoveKing,
    .first = ExSer1K, .second = ExSer2K,
    .score1 = {&ScoreTot1K, &ScoreLost1K, &ScorePerCent1K}, .score2 = {&ScoreTot2K, &ScoreLost2K, &ScorePerCent2K},
    .help = &HelpKing, .reset = ResetKing};
constexpr PieceLesson LessonRook{
    .set = ".\\spr\\_rook.spr", .name = &tb2001r, .label = &tb2000r, .title = &tb2001r, .demo = PresentMoveRook,
    .first = ExSer1T, .second = ExSer2T,
    .score1 = {&ScoreTot1T, &ScoreLost1T, &ScorePerCent1T}, .score2 = {&ScoreTot2T, &ScoreLost2T, &ScorePerCent2T},
    .help = &HelpRook, .reset = ResetRook};
constexpr PieceLesson LessonBishop{
    .set = ".\\spr\\_bish.spr", .name = &tb2001a, .label = &tb2000a, .title = &tb2001a, .demo = PresentMoveBishop,
    .first = ExSer1A, .second = ExSer2A,
    .score1 = {&ScoreTot1A, &ScoreLost1A, &ScorePerCent1A}, .score2 = {&ScoreTot2A, &ScoreLost2A, &ScorePerCent2A},
    .help = &HelpBish, .reset = ResestBhp};
constexpr PieceLesson LessonQueen{
    .set = ".\\spr\\_quen.spr", .name = &tb2001q, .label = &tb2000q, .title = &tb2001q, .demo = PresentMoveQueen,
    .first = ExSer1D, .second = ExSer2D,
    .score1 = {&ScoreTot1D, &ScoreLost1D, &ScorePerCent1D}, .score2 = {&ScoreTot2D, &ScoreLost2D, &ScorePerCent2D},
    .help = &HelpQueen, .reset = ResetQuen};
constexpr PieceLesson LessonKnight{
    .set = ".\\spr\\_knig.spr", .name = &tb2001kn, .label = &tb2000kn, .title = &tb2001kn, .demo = PresentMoveKnight,
    .first = ExSer1C, .second = ExSer2C,
    .score1 = {&ScoreTot1C, &ScoreLost1C, &ScorePerCent1C}, .score2 = {&ScoreTot2C, &ScoreLost2C, &ScorePerCent2C},
    .help = &HelpKnight, .reset = ResetKngt};
constexpr PieceLesson LessonPawn{
    .set = ".\\spr\\_pawn.spr", .name = &tb2001w, .label = &tb2000w, .title = &tb2001w, .demo = PresentMovePawn,
    .first = ExSer1P, .second = ExSer2P,
    .score1 = {&ScoreTot1P, &ScoreLost1P, &ScorePerCent1P}, .score2 = {&ScoreTot2P, &ScoreLost2P, &ScorePerCent2P},
    .help = &HelpPawn, .reset = ResetPawn};
const std::array<const PieceLesson*, 6> PieceLessons{&LessonKing,  &LessonRook,   &LessonBishop,
                                                     &LessonQueen, &LessonKnight, &LessonPawn};

// ---- The script ----

namespace {
void ResetLesson(const PieceLesson& p) {
    ResetSeries(p.first, *p.score1.total, *p.score1.lost, *p.score1.percentage);
    ResetSeries(p.second, *p.score2.total, *p.score2.lost, *p.score2.percentage);
}

// The lesson running, for the two-series scheme's parts.
const PieceLesson* Current = nullptr;

void RunSeries(std::span<ExSeries> series, const SeriesScore& s) {
    PresEx(*Current->label);
    if (MenuR()) return;
    ExerR(series, *s.total, *s.lost, *s.percentage, *Current->name, *Current->help);
}
bool FirstOpen() { return SelNumR(Current->first, 0) != -1; }
bool SecondOpen() { return SelNumR(Current->second, 0) != -1; }
void RunFirst() { RunSeries(Current->first, Current->score1); }
void RunSecond() { RunSeries(Current->second, Current->score2); }

void PieceLessonScript(const PieceLesson& p) {
    Current = &p;
    Present(p.set, L(*p.name));
    if (!L4Opening(*p.label, *p.title, false, p.demo)) return;
    TwoSeries({{FirstOpen, RunFirst, p.score1.total, p.score1.percentage},
               {SecondOpen, RunSecond, p.score2.total, p.score2.percentage},
               p.reset,
               true});
}
}  // namespace

void ResetKing() { ResetLesson(LessonKing); }
void ResetRook() { ResetLesson(LessonRook); }
void ResestBhp() { ResetLesson(LessonBishop); }
void ResetQuen() { ResetLesson(LessonQueen); }
void ResetKngt() { ResetLesson(LessonKnight); }
void ResetPawn() { ResetLesson(LessonPawn); }

void L2King() { PieceLessonScript(LessonKing); }
void L2Rook() { PieceLessonScript(LessonRook); }
void L2Bishop() { PieceLessonScript(LessonBishop); }
void L2Queen() { PieceLessonScript(LessonQueen); }
void L2Knight() { PieceLessonScript(LessonKnight); }
void L2Pawn() { PieceLessonScript(LessonPawn); }
