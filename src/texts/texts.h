// The five-language text tables, by the area that shows them. Each table is a LangText:
// Italian, English, French, German, Spanish; the comment gives the English wording.
// Definitions live in testi_<area>.cpp, one file an area.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "texts/language.h"

// ---- Framework: the panel, scores, pop-ups (framework_texts.cpp) ----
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

// ---- Lesson menu (menu_texts.cpp) ----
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

// ---- Lesson 1: the chessboard (l01_chessboard_texts.cpp) ----
extern const LangText t01000;  // "LESSON 1"
extern const LangText t01001;  // "THE CHESSBOARD"
extern const LangText t0101;   // "Chess is a battle between two players, the WHITEs and the BLACKs, ..."
extern const LangText t0109;   // "The pieces are moved on a board made up of 64 squares or spaces. ..."
extern const LangText t0115;   // "Each square has its own LETTER and NUMBER."
extern const LangText t0119;   // "Letters label the VERTICAL rows, numbers the HORIZONTAL"
extern const LangText t0132;   // "VERT."
extern const LangText t0135;   // "HORIZ."
extern const LangText t01241;  // "Each square has its own name called by its COORDINATES, ..."
extern const LangText t0136;   // "These are the squares' names"
extern const LangText t0139;   // "Write the names of the shown square"
extern const LangText t0150;   // "First find the letter"
extern const LangText t0152;   // "then the number"
extern const std::array<const LangText*, 14> L1Texts;  // every table the lesson shows
// (end of lesson 1)

// ---- Lesson 2a: placing the pieces (l02a_placing_texts.cpp) ----
extern const LangText ta2000;   // "LESSON 2.a"
extern const LangText ta2001;   // "PIECES AND THEIR VALUE"
extern const LangText ta2010;   // "PLACEMENT OF THE PIECES"
extern const LangText ta2020;   // "Rooks"
extern const LangText ta2030;   // "Knights"
extern const LangText ta2040;   // "Bishops"
extern const LangText ta2050;   // "King and Queen"
extern const LangText ta2060;   // "Pawns"
extern const LangText ta2210;   // "All the pieces"
extern const LangText ta2120;   // "Shows the piece's square"
extern const LangText ta2160;   // "Correct placement"
extern const std::array<const LangText*, 11> L2aTexts;
// (end of lesson 2a)

// ---- Lessons 2b-2g: how each piece moves (l02_piece_moves_texts.cpp) ----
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

// ---- Lesson 2h: review (l02h_review_texts.cpp) ----
extern const LangText tb2000fin;  // "LESSON 2.h"
extern const LangText tb2000f;    // "REVIEW EXERCISES"
extern const LangText tb2020f;    // "Show to which squares the piece may go in 1 move, including ..."
extern const LangText tb2101f;    // "King"
extern const LangText tb2102f;    // "Queen"
extern const LangText tb2103f;    // "Pawn"
extern const LangText tb2104f;    // "Knight"
extern const LangText tb2105f;    // "The Rook"
extern const LangText tb2106f;    // "Bishop"
extern const std::array<const LangText*, 9> L2hTexts;
// (end of lesson 2h)

// ---- Lesson 3: capturing and en passant (l03_capturing_texts.cpp) ----
extern const LangText t3000, t3001;  // "LESSON 3.a", "CAPTURING"
extern const LangText t3010;         // "Indicate which pieces may be captured by the indicated piece in 1 move"
extern const LangText t3000b, t3001b, t3002b;  // "LESSON 3.b", "CAPTURING", "'EN PASSANT'"
extern const LangText t3010b;  // "As stated, the Pawn may move forward 2 spaces from its starting position"
extern const LangText t3016b;  // "It's Black's turn to move and he may capture the White Pawn as if ..."
extern const LangText t3023b;  // "Let's look at the following example taken from a real game"
extern const LangText t3026b;  // "From this position, when it's White's move, you can capture 'en passant' ..."
extern const LangText t3031b;  // "Show where to put the White Pawn after the 'en passant' capture"
extern const LangText t3031n;  // "Show where to put the Black Pawn after the 'en passant' capture"
extern const LangText t3040b;  // "GOOD !"
extern const LangText t3041b;  // "Remember you may capture 'en passant' as soon as it's your move again. ..."
extern const std::array<const LangText*, 14> L3Texts;
// (end of lesson 3)

// ---- Lessons 5 and 6: exchanges, attack and defence (l05_l06_exchanges_defence_texts.cpp) ----
extern const LangText L50, L51;    // "LESSON 5", "ADVANTAGEOUS EXCHANGES"
extern const LangText L52;         // "Example of an adv. capture"
extern const LangText L53;         // "Example of a disadvantageous capture"
extern const LangText L54;         // "The Queen gets taken, we lose more than we gain"
extern const LangText L5e0;        // "Show if the capture the piece outlined in yellow can make is favourable"
extern const LangText L5Help;      // "All captures in which we earn more points than we lose are advantageous"
extern const LangText L5e1;        // "Yes"
extern const LangText L5e2;        // "Yes, the Knight is worth 3 and the Queen 10"
extern const LangText L5e3;        // "No, because if the Queen takes the Pawn, she'll be taken next move"
extern const LangText L5e4;        // "No, because the Knight captures the Rook next move"
extern const LangText L5e5;        // "Yes, the Pawn is worth 1 and the Queen 10"
extern const LangText L5e20;       // "Make a move attacking an undefended opponent piece. ..."
extern const LangText L5es2;       // "The Rook may threaten the Bishop"
extern const LangText L5es3;       // "The Knight is in jeopardy in the highlighted squares"
extern const LangText L5es4;       // "The white pieces are in jeopardy in the highlighted squares."
extern const LangText L5es5;       // "The Queen may move in a vert. dir. and attack on a diagonal"
extern const LangText L5es6;       // "The Bishop and Pawn defend each other, the Rook is not defended"
extern const LangText L5es7;       // "The black pieces are in jeopardy in the highlighted squares"
extern const LangText L5es8;       // "The G7 Rook is the only piece open to attack. ..."
extern const LangText L60, L61;    // "LESSON 6", "DEFENSE"
extern const LangText L6e20;       // "Defend the piece in jeopardy by moving another piece. ..."
extern const LangText L6e201;      // "Defend yourself by capturing, or by moving or by defending your piece. ..."
extern const LangText L6h_1, L6h_2, L6h_3, L6h_4, L6h_5, L6h_6, L6h_7, L6h_8;  // helps of 6.a
extern const LangText L61h_1, L61h_2, L61h_3, L61h_4, L61h_5, L61h_6;         // helps of 6.b
extern const std::array<const LangText*, 38> L5Texts;
// (end of lessons 5 and 6)

// ---- Lessons 7 and 8: check and checkmate (l07_l08_check_mates_texts.cpp) ----
extern const LangText L70, L71, L72;  // "LESSON 7", "CHECK TO THE KING", "DEFENSE FROM CHECK"
extern const LangText L7e0;     // "Check the King. Be careful not to lose pieces"
extern const LangText L7e02;    // "Play to get out of check; interfere, capture or move. Don't lose any pieces"
extern const LangText L7p01;    // "Let's look at a check to the King."
extern const LangText L7p02;    // "Black now has 2 possibilities."
extern const LangText L7p03;    // "Escape"
extern const LangText L7p04;    // "or interfere and get the King out of check."
extern const LangText L7p05;    // "It is not possible to interfere with a Knight's check ..."
extern const LangText L7p06;    // "There's another chance, to capture the piece holding the King in check"
extern const LangText L7p08;    // "the King takes the Rook."
extern const LangText L7p09;    // "This isn't always possible; when a piece is defended ..."
extern const LangText L7p10;    // "White checks"
extern const LangText L7p11;    // "The King cannot take the Rook because the Queen's protecting it, ..."
// Help texts of lesson 7's first half (exercises 1 and 2 share L7h_1) and second half.
extern const LangText L7h_1, L7h_3, L7h_4, L7h_5;
extern const LangText L72h_1, L72h_2, L72h_3, L72h_4, L72h_5, L72h_6, L72h_7, L72h_8, L72h_9, L72h_0;
extern const LangText L80, L81;  // "LESSON 8", "CHECKMATES"
extern const LangText L8e02;     // "Show where to put the white Queen in order to checkmate the black King"
// Help texts of lesson 8's three series (L8h_7 serves exercises 7 and 8, L8_3h_3 3 to 6).
extern const LangText L8h_1, L8h_2, L8h_3, L8h_4, L8h_5, L8h_6, L8h_7, L8h_9, L8h_0;
extern const LangText L82h_1, L82h_2, L82h_3, L82h_4, L82h_5, L82h_6;
extern const LangText L8_3h_1, L8_3h_2, L8_3h_3, L8_3h_7, L8_3h_8;
extern const std::array<const LangText*, 52> L7Texts;
// (end of lessons 7 and 8)

// ---- Lessons 9 and 10: attacks and draws (l09_l10_attacks_draws_texts.cpp) ----
extern const LangText L90, L91;  // "LESSON 9", "ATTACKS"
extern const LangText L901;      // "The 2 white Rooks attack the Knight"
extern const LangText L902;      // "Knight defended by Black Rook"
extern const LangText L903;      // "The Knight's been attacked twice and defended once. Does it pay to take it?"
extern const LangText L904;      // "Yes, because we gain a piece."
extern const LangText L905;      // "The white Bishop's been attacked twice and defended once"
extern const LangText L906;      // "It pays to capture because we gain a piece"
extern const LangText L910;      // "Take the piece that's been attacked twice"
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

// ---- Lesson 11: review (l11_review_texts.cpp) ----
extern const LangText L_10, L_11;  // "LESSON 11", "REVIEW EXERCISES"
extern const std::array<const LangText*, 4> L11Texts;
// (end of lesson 11)

// ---- Lesson 12: elementary checkmates (l12_basic_mates_texts.cpp) ----
extern const LangText L_12, L_12b;  // "LESSON 12a", "LESSON 12b"
extern const LangText L_12_00;      // "SIMPLE CHECKMATES"
extern const LangText L12_02;       // "King and 2 Rooks against King"
extern const LangText L12_03;       // "The correct strategy is to force the King to the edge of chessboard"
extern const LangText L12_04;       // "The Rook blocks the King's escape"
extern const LangText L12_05;       // "Black makes his move"
extern const LangText L12_06;       // "Check. The black King is forced to the edge"
extern const LangText L12_09;       // "Black has only the last column"
extern const LangText L12_10;       // "Strategy completed. Check Mate!"
extern const LangText L12_11;       // "Try and carry out the check mate strategy"
extern const LangText L12_12;       // "Do you want to start from the original position?"
extern const LangText L12_13;       // "King and Rook against King"
extern const LangText L12_14;       // "King helps the Rook"
extern const LangText L12_15;       // "The black King cannot escape because the white King prevents him"
extern const LangText L12_16;       // "Rook forces the king to the edge"
extern const LangText L12_17;       // "The black King tries to escape"
extern const LangText L12_18;       // "The white King pursues him"
extern const std::array<const LangText*, 18> L12Texts;
// (end of lesson 12)

// ---- Exercises shared by several lessons (exercise_texts.cpp) ----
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

// ---- Lesson 4: check, castling, checkmate (l04_check_castling_mate_texts.cpp) ----
extern const LangText t40, t41;    // "LESSON 4.a", "KING IN CHECK"
extern const LangText t401t;       // "Your Rook has the opponent's King in check."
extern const LangText t401a;       // "Your Bishop has the opponent's King in check."
extern const LangText t405;        // "The next move is forced, the King must be moved to a safe square."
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
// (play_texts.cpp) ----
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
extern const LangText _GameNotKept;  // "Game not written to games.pgn"
extern const std::array<const LangText*, 13> PlayTexts;

// ---- Every table the program shows, area by area (all_tables.cpp) ----
// The font and language checks read every table through this list: an area's or a lesson's
// array of tables joins it with one line there.
struct TextTables {
    std::string_view area;
    std::span<const LangText* const> texts;
};
std::span<const TextTables> AllTextTables();
