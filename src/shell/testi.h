// The five-language text tables, by the area that shows them. Each table is a LangText:
// Italian, English, French, German, Spanish; the comment gives the English wording.
// Definitions live in testi_<area>.cpp, one file an area.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "shell/lang.h"

// ---- Framework: the panel, scores, pop-ups (testi_frame.cpp) ----
extern const LangText t0000;     // "press any key"
extern const LangText t0001;     // "Exer. points"
extern const LangText t0002;     // "Tot."
extern const LangText t0003;     // "Perc."
extern const LangText t0004;     // "Exer."
extern const LangText t00041;    // "of"
extern const LangText t0005;     // "RIGHT !"
extern const LangText t0006;     // "WRONG !"
extern const LangText t0007;     // "Try again"
extern const LangText t0161;     // advice to redo the second set of exercises
extern const LangText t0170;     // advice to repeat the lesson
extern const LangText t0181;     // "to continue"
extern const LangText t0182;     // "Right Arrow"
extern const LangText t0183;     // "to repeat"
extern const LangText t0184;     // "Left Arrow"
extern const LangText t0190;     // "press OK to do the second set of exercises; ..."
extern const LangText t0000end;  // "Quit"
extern const LangText t0001end;  // "Are you sure?"
extern const LangText t000ch;    // "choose a piece" (the promotion chooser)
extern const LangText YL;        // "Yes"; its first letter answers yes
extern const LangText NL;        // "No"

// ---- Lesson menu (testi_menu.cpp) ----
// Titles of the 24 menu lines; line 22 is empty in every language.
extern const LangText tm1000, tm200a, tm200b, tm200c, tm200d, tm200e, tm200f, tm200g, tm200h, tm300a, tm300b,
    tm400a, tm400b, tm400c, tm500, tm600, tm700, tm800, tm900, tm10_00, tm11_00, tm12_00, tm13_00, tm13_00a;
// The numbers in front of the titles, the same in every language.
extern const char* const tm1000n;
extern const char* const tm200an;
extern const char* const tm200bn;
extern const char* const tm200cn;
extern const char* const tm200dn;
extern const char* const tm200en;
extern const char* const tm200fn;
extern const char* const tm200gn;
extern const char* const tm200hn;
extern const char* const tm300an;
extern const char* const tm300bn;
extern const char* const tm400an;
extern const char* const tm400bn;
extern const char* const tm400cn;
extern const char* const tm500n;
extern const char* const tm600n;
extern const char* const tm700n;
extern const char* const tm800n;
extern const char* const tm900n;
extern const char* const tm10_00n;
extern const char* const tm11_00n;
extern const char* const tm12_00n;
extern const char* const tm13_00n;
extern const char* const tm13_00an;
// Every table of the two areas above, for the checks that each text fits its place.
extern const std::array<const LangText*, 21> FrameTexts;

// ---- Lessons: each lesson's tables follow here in its own section (testi_<lesson>.cpp) ----

// ---- Lesson 1: the chessboard (testi_l1.cpp) ----
// (end of lesson 1)

// ---- Lesson 2a: placing the pieces (testi_l2a.cpp) ----
// (end of lesson 2a)

// ---- Lessons 2b-2g: how each piece moves (testi_l2.cpp) ----
// The piece's name (presentation screen, exercises), the lesson's label and its title.
extern const LangText tb2002, tb2001r, tb2001a, tb2001q, tb2001kn, tb2001w;  // "KING", "THE ROOK" ...
extern const LangText tb2000king, tb2000r, tb2000a, tb2000q, tb2000kn, tb2000w;  // "LESSON 2.b" ...
extern const LangText tb2001;     // "HIS MAJESTY THE KING"
// The demonstrations: each heading and its rule.
extern const LangText tb2010;     // "Movement of the King"
extern const LangText tb2011;     // "one square in any direction"
extern const LangText tb2010r;    // "Movement of the Rook"
extern const LangText tb2012r;    // "Moves of any no. of spaces in a vert. or horiz. direction"
extern const LangText tb2010a;    // "Movement of the Bishop"
extern const LangText tb2012a;    // "Moves of any no. of spaces in a diagonal dir."
extern const LangText tb2010q;    // "Movement of the Queen"
extern const LangText tb2012q;    // "Moves of any no. of spaces in any direction"
extern const LangText tb2010kn;   // "Movement of the Knight"
extern const LangText tb2012kn;   // "Moves in an 'L', 2 horiz. or vert. spaces and 1 space to the right or left"
extern const LangText tb2010w;    // "Movement of the Pawn"
extern const LangText tb2012w;    // "Moves one square forward and may not turn back."
extern const LangText tb2019w;    // "May move 1 or 2 spaces forward on its first move."
extern const LangText tb2040w;    // "CAPTURING"
extern const LangText tb2050w;    // "PROMOTION"
extern const std::array<const LangText*, 28> L2Texts;
// (end of lessons 2b-2g)

// ---- Lesson 2h: review (testi_l2h.cpp) ----
// (end of lesson 2h)

// ---- Lesson 3: capturing and en passant (testi_l3.cpp) ----
// (end of lesson 3)

// ---- Lessons 5 and 6: exchanges, attack and defence (testi_l5.cpp) ----
// (end of lessons 5 and 6)

// ---- Lessons 7 and 8: check and checkmate (testi_l7.cpp) ----
// (end of lessons 7 and 8)

// ---- Lessons 9 and 10: attacks and draws (testi_l9.cpp) ----
extern const LangText L90, L91;  // "LESSON 9", "ATTACKS"
extern const LangText L901;      // "The 2 white Rooks attack the Knight"
extern const LangText L902;      // "Knight defended by Black Rook"
extern const LangText L903;      // "The Knight's been attacked twice and defended once. Does it pay to take it?"
extern const LangText L904;      // "Yes, because we gain a piece."
extern const LangText L905;      // "The white Bishop's been attacked twice and defended once"
extern const LangText L906;      // "It pays to capture because we gain a piece"
extern const LangText L910;      // "Take the piece that's been attacked 2ce"
// The help texts of the eight exercises: "Bishop D6 is under attack", ...
extern const LangText L9h_1, L9h_2, L9h_3, L9h_4, L9h_5, L9h_6, L9h_7, L9h_8;
extern const LangText L10_0, L10_1;  // "LESSON 10", "STALEMATE, PERPETUAL CHECK, DRAW"
extern const LangText L10_11;    // "In the position of the board"
extern const LangText L10_12;    // "Check to the King"
extern const LangText L10_13;    // "King gets out of check"
extern const LangText L10_14;    // "White continues to check the King"
extern const LangText L10_15;    // "A perpetual check situation has evolved; ..., a draw is called"
extern const LangText L10_21;    // "White moves"
extern const LangText L10_22;    // "It's a stalemate; the black King can't move, ... A draw is called"
extern const std::array<const LangText*, 26> L9Texts;
// (end of lessons 9 and 10)

// ---- Lesson 11: review (testi_l11.cpp) ----
// (end of lesson 11)

// ---- Lesson 12: elementary checkmates (testi_l12.cpp) ----
// (end of lesson 12)

// ---- Exercises shared by several lessons (testi_ex.cpp) ----
extern const LangText L_ESERCIZI;  // "EXERCISES"
extern const LangText tu000;       // "possible solution"
extern const LangText LRispEs;     // "right" (answer display of the mark and move runners)
extern const LangText LRISP_ES;    // "right" (answer display of the other runners)
extern const LangText L911;        // "and now do the correct move"
extern const LangText tu002;       // "Show to which squares you can go in one move"
extern const LangText tu0021;      // ... "including those in which you can take a piece"
// Piece names: White/Black Rook, Knight, Bishop, Queen, Pawn; Black King.
extern const LangText LNPtb, LNPcb, LNPab, LNPdb, LNPpb, LNPtn, LNPcn, LNPan, LNPdn, LNPrn, LNPpn;
extern const LangText Lmb;         // "White moves"
extern const LangText Lmn;         // "Black moves"
extern const LangText L8e0;        // "Give checkmate. Show the piece to move and where to move it"
extern const LangText Lb220;       // "We advise reviewing the lesson"
extern const LangText tb2200f;     // "FAIR"
extern const LangText tb2201f;     // "EXCELLENT"
extern const LangText tb2202f;     // "OUTSTANDING!"
extern const std::array<const LangText*, 25> ExerciseTexts;

// ---- Lesson 4: check, castling, checkmate (testi_l4.cpp) ----
extern const LangText t40, t41;    // "LESSON 4.a", "KING IN CHECK"
extern const LangText t401t;       // "Your Rook has the opponent's King in check."
extern const LangText t401a;       // "Your Bishop has the opponent's King in check."
extern const LangText t405;        // "The next move is forced, the King must be moved to a safe space,"
extern const LangText t411;        // "Let's look at the following example taken from a game"
extern const LangText t414;        // "King in Check"
extern const LangText t415;        // "The King is in check and must move"
extern const LangText t420;        // "Indicates the square where the indicated piece must go to check the King"
extern const LangText t4b0, t4b1;  // "LESSON 4.b", "CASTLING"
extern const LangText t4b01c;      // "Short castling"
extern const LangText t4b01l;      // "Long castling"
extern const LangText t4b02;       // "It is illegal to castle with the left-hand Rook, ..."
extern const LangText t4b09;       // "It is illegal to Castle, because the King is in check, ..."
extern const LangText L4b1;        // "Show if Castling is legal"
extern const LangText t4b26;       // "It is illegal to castle because you'd put the King in check"
extern const LangText t4b29;       // "Show the square where the King must go when castling"
extern const LangText t4b33;       // ".... and now where the Rook must go"
extern const LangText t4b40;       // "We advise reviewing the lesson on castling"
extern const LangText t4c0, t4c1;  // "LESSON 4.c", "CHECKMATE"
extern const LangText t4c10;       // "Check to the King! He must be moved"
extern const LangText t4c13;       // "Checkmate! There are no safe squares for the King to go to"
extern const LangText t4c18;       // "Checkmate!  There are no safe squares ... taken by the Knight"
extern const std::array<const LangText*, 25> L4Texts;

// ---- Play screen: lesson 13's menu of function keys, the level dialog, the confirmations
// (testi_play.cpp) ----
extern const LangText _NewGame;   // "New game" (F1's confirmation)
extern const LangText _LoadGame;  // "Loading game" (F8's confirmation)
extern const LangText _F1;        // "New Play"
extern const LangText _F2;        // "Rotate the board"
extern const LangText _F5;        // "Level"
extern const LangText _F7;        // "Save"
extern const LangText _F8;        // "Load"
extern const LangText _SelLevel;  // "Choose your Level from 0 to 9"
extern const LangText _ActLevel;  // "Current level %d"
extern const LangText _ConfLevel; // "Enter or OK to confirm"
extern const LangText _GameOver;  // "Game over" (the waiting line after the end)
extern const LangText _GameAgain; // "F1 new game" (the line below it)
extern const std::array<const LangText*, 12> PlayTexts;

// ---- Every table the program shows, area by area (testi_tables.cpp) ----
// The font and language checks read every table through this list: an area's or a lesson's
// array of tables joins it with one line there.
struct TextTables {
    std::string_view area;
    std::span<const LangText* const> texts;
};
std::span<const TextTables> AllTextTables();
