// The five-language text tables, by the area that shows them. Each table is a LangText:
// Italian, English, French, German, Spanish; the comment gives the English wording.
// The tables are compiled at build time from the translation files, assets/po/*.po (the
// message context is the table's name); each area's list of its tables is in area_lists.cpp.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "texts/language.h"

// ---- Framework: the panel, scores, pop-ups ----
extern const LangText kPressAnyKey;                        // "press any key"
extern const LangText kExercisePointsLabel;                // "Exer. points"
extern const LangText kTotalLabel;                         // "Tot."
extern const LangText kPercentageLabel;                    // "Perc."
extern const LangText kExerciseLabel;                      // "Exer."
extern const LangText kExerciseOf;                         // "of"
extern const LangText kRightAnswer;                        // "RIGHT !"
extern const LangText kWrongAnswer;                        // "WRONG !"
extern const LangText kTryAgain;                           // "Try again"
extern const LangText kAdviseRedoingSecondSetOfExercises;  // advice to redo the second set of exercises
extern const LangText kAdviseRepeatingLessonAndExercises;  // advice to repeat the lesson
extern const LangText kToContinue;                         // "to continue"
extern const LangText kRightArrow;                         // "Right Arrow"
extern const LangText kToRepeat;                           // "to repeat"
extern const LangText kLeftArrow;                          // "Left Arrow"
extern const LangText kPressOkForSecondSetAnyKeyForMenu;   // "press OK to do the second set of exercises; ..."
extern const LangText kQuit;                               // "Quit"
extern const LangText kAreYouSure;                         // "Are you sure?"
extern const LangText kChooseAPiece;                       // "choose a piece" (the promotion chooser)
extern const LangText kYesLabel;                           // "Yes"; its first letter answers yes
extern const LangText kNoLabel;                            // "No"

// ---- Lesson menu ----
// The menu lines' titles (their numbers and order are the lesson registry's); the empty line
// says nothing in any language (menu_texts.cpp).
extern const LangText kMenuLesson1Chessboard, kMenuLesson2aPlacementOfThePieces, kMenuLesson2bKing, kMenuLesson2cRook,
    kMenuLesson2dBishop, kMenuLesson2eQueen, kMenuLesson2fKnight, kMenuLesson2gPawn, kMenuLesson2hReviewExercises,
    kMenuLesson3aCapturing, kMenuLesson3bEnPassantCapture, kMenuLesson4aChecking, kMenuLesson4bCastling,
    kMenuLesson4cCheckmating, kMenuLesson5AdvantageousExchanges, kMenuLesson6Defense, kMenuLesson7CheckToTheKing,
    kMenuLesson8Checkmates, kMenuLesson9Attacks, kMenuLesson10CallingADraw, kMenuLesson11ReviewExercises,
    kMenuLesson12SimpleCheckmates, kMenuEmptyLine, kMenuLesson13AgainstTheComputer;
// Every table of the framework's area above, for the checks that each text fits its place.
extern const std::array<const LangText*, 21> kFrameworkTexts;

// ---- Credits screen ----
extern const LangText kCreditsSoundKey;  // "F9 turns the sound on and off"

// ---- Lessons: each lesson's tables follow here in its own section ----

// ---- Lesson 1: the chessboard ----
extern const LangText kLesson1Label;                         // "LESSON 1"
extern const LangText kLesson1Title;                         // "THE CHESSBOARD"
// "Chess is a battle between two players, the WHITEs and the BLACKs, ..."
extern const LangText kLesson1ChessIsABattleBetweenTwoPlayers;
// "The pieces are moved on a board made up of 64 squares or spaces. ..."
extern const LangText kLesson1BoardOf64Squares;
extern const LangText kLesson1EachSquareHasLetterAndNumber;  // "Each square has its own LETTER and NUMBER."
// "Letters name the VERTICAL files, numbers the HORIZONTAL ranks"
extern const LangText kLesson1LettersVerticalNumbersHorizontal;
extern const LangText kLesson1VerticalLabel;                 // "VERT."
extern const LangText kLesson1HorizontalLabel;               // "HORIZ."
// "Each square has its own name called by its COORDINATES, ..."
extern const LangText kLesson1SquareNamedByCoordinates;
extern const LangText kLesson1TheseAreTheSquaresNames;       // "These are the squares' names"
extern const LangText kLesson1WriteTheNameOfTheSquare;       // "Write the name of the square shown"
extern const LangText kLesson1FirstFindTheLetter;            // "First find the letter"
extern const LangText kLesson1ThenTheNumber;                 // "then the number"
extern const std::array<const LangText*, 14> kLesson1Texts;  // every table the lesson shows
// (end of lesson 1)

// ---- Lesson 2a: placing the pieces ----
extern const LangText kLesson2aLabel;                 // "LESSON 2.a"
extern const LangText kLesson2aTitle;                 // "PLACEMENT OF THE PIECES" (the title)
extern const LangText kLesson2aPlacementOfThePieces;  // "PLACEMENT OF THE PIECES"
extern const LangText kLesson2aRooks;                 // "Rooks"
extern const LangText kLesson2aKnights;               // "Knights"
extern const LangText kLesson2aBishops;               // "Bishops"
extern const LangText kLesson2aKingAndQueen;          // "King and Queen"
extern const LangText kLesson2aPawns;                 // "Pawns"
extern const LangText kLesson2aAllThePieces;          // "All the pieces"
extern const LangText kLesson2aShowThePiecesSquare;   // "Show the piece's square"
extern const LangText kLesson2aCorrectPlacement;      // "Correct placement"
extern const std::array<const LangText*, 11> kLesson2aTexts;
// (end of lesson 2a)

// ---- Lessons 2b-2g: how each piece moves ----
// The piece's name (presentation screen, exercises), the lesson's label and its title.
// "KING", "THE ROOK" ...
extern const LangText kLesson2bKingName, kLesson2cTitle, kLesson2dTitle, kLesson2eTitle, kLesson2fTitle, kLesson2gTitle;
// "LESSON 2.b" ...
extern const LangText kLesson2bLabel, kLesson2cLabel, kLesson2dLabel, kLesson2eLabel, kLesson2fLabel, kLesson2gLabel;
extern const LangText kLesson2bTitle;  // "HIS MAJESTY THE KING"
// The demonstrations: each heading and its rule.
extern const LangText kLesson2bMovementOfTheKing;             // "Movement of the King"
extern const LangText kLesson2bOneSquareInAnyDirection;       // "one square in any direction"
extern const LangText kLesson2cMovementOfTheRook;             // "Movement of the Rook"
// "Moves any number of squares up and down or from side to side"
extern const LangText kLesson2cAnySpacesVerticallyOrHorizontally;
extern const LangText kLesson2dMovementOfTheBishop;           // "Movement of the Bishop"
extern const LangText kLesson2dAnySpacesDiagonally;           // "Moves any number of squares along a diagonal"
extern const LangText kLesson2eMovementOfTheQueen;            // "Movement of the Queen"
extern const LangText kLesson2eAnySpacesInAnyDirection;       // "Moves any number of squares in any direction"
extern const LangText kLesson2fMovementOfTheKnight;           // "Movement of the Knight"
// "Moves in an 'L', 2 squares straight, then 1 square to the side"
extern const LangText kLesson2fMovesInAnL;
extern const LangText kLesson2gMovementOfThePawn;             // "Movement of the Pawn"
extern const LangText kLesson2gOneSquareForwardNeverBack;     // "Moves one square forward and may not turn back."
extern const LangText kLesson2gOneOrTwoSpacesOnItsFirstMove;  // "May move 1 or 2 spaces forward on its first move."
extern const LangText kLesson2gCapturing;                     // "CAPTURING"
extern const LangText kLesson2gPromotion;                     // "PROMOTION"
extern const std::array<const LangText*, 28> kLessons2bTo2gTexts;
// (end of lessons 2b-2g)

// ---- Lesson 2h: review ----
extern const LangText kLesson2hLabel;    // "LESSON 2.h"
extern const LangText kLesson2hTitle;    // "REVIEW EXERCISES"
// "Show to which squares the piece may go in 1 move, including ..."
extern const LangText kLesson2hShowSquaresIncludingCaptures;
extern const LangText kLesson2hKing;     // "King"
extern const LangText kLesson2hQueen;    // "Queen"
extern const LangText kLesson2hPawn;     // "Pawn"
extern const LangText kLesson2hKnight;   // "Knight"
extern const LangText kLesson2hTheRook;  // "The Rook"
extern const LangText kLesson2hBishop;   // "Bishop"
extern const std::array<const LangText*, 9> kLesson2hTexts;
// (end of lesson 2h)

// ---- Lesson 3: capturing and en passant ----
extern const LangText kLesson3aLabel, kLesson3aTitle;  // "LESSON 3.a", "CAPTURING"
// "Indicate which pieces may be captured by the indicated piece in 1 move"
extern const LangText kLesson3aWhichPiecesMayBeCaptured;
// "LESSON 3.b", "CAPTURING", "'EN PASSANT'"
extern const LangText kLesson3bLabel, kLesson3bTitle, kLesson3bTitleEnPassant;
// "As stated, the Pawn may move forward 2 spaces from its starting position"
extern const LangText kLesson3bPawnMayMoveTwoSpaces;
// "It's Black's turn to move and he may capture the White Pawn as if ..."
extern const LangText kLesson3bBlackMayCaptureAsIfOneSpace;
extern const LangText kLesson3bExampleFromARealGame;  // "Let's look at the following example taken from a real game"
// "From this position, when it's White's move, you can capture 'en passant' ..."
extern const LangText kLesson3bWhiteCanCaptureEnPassant;
// "Show where to put the White Pawn after the 'en passant' capture"
extern const LangText kLesson3bWhereToPutTheWhitePawn;
// "Show where to put the Black Pawn after the 'en passant' capture"
extern const LangText kLesson3bWhereToPutTheBlackPawn;
extern const LangText kLesson3bGood;                  // "GOOD !"
// "Remember you may capture 'en passant' as soon as it's your move again. ..."
extern const LangText kLesson3bCaptureEnPassantAtOnce;
extern const std::array<const LangText*, 14> kLesson3Texts;
// (end of lesson 3)

// ---- Lessons 5 and 6: exchanges, attack and defence ----
extern const LangText kLesson5Label, kLesson5Title;           // "LESSON 5", "ADVANTAGEOUS EXCHANGES"
extern const LangText kLesson5AdvantageousCaptureExample;     // "Example of an advantageous capture"
extern const LangText kLesson5DisadvantageousCaptureExample;  // "Example of a disadvantageous capture"
extern const LangText kLesson5TheQueenGetsTaken;              // "The Queen gets taken, we lose more than we gain"
// "Show if the capture the piece outlined in yellow can make is favourable"
extern const LangText kLesson5IsTheCaptureFavourable;
// "All captures in which we earn more points than we lose are advantageous"
extern const LangText kLesson5WhichCapturesAreAdvantageous;
extern const LangText kLesson5Yes;                            // "Yes"
extern const LangText kLesson5YesKnight3Queen10;              // "Yes, the Knight is worth 3 and the Queen 10"
// "No, because if the Queen takes the Pawn, she'll be taken next move"
extern const LangText kLesson5NoTheQueenIsTakenNextMove;
extern const LangText kLesson5NoTheKnightTakesTheRook;        // "No, because the Knight captures the Rook next move"
extern const LangText kLesson5YesPawn1Queen10;                // "Yes, the Pawn is worth 1 and the Queen 10"
// "Make a move attacking an undefended opponent piece. ..."
extern const LangText kLesson5AttackAnUndefendedPiece;
extern const LangText kLesson5RookMayThreatenTheBishop;       // "The Rook may threaten the Bishop"
extern const LangText kLesson5KnightInJeopardy;               // "The Knight is in jeopardy in the highlighted squares"
// "The white pieces are in jeopardy in the highlighted squares."
extern const LangText kLesson5WhitePiecesInJeopardy;
// "The Queen may move up or down and attack along a diagonal"
extern const LangText kLesson5QueenMovesVerticallyAttacksDiagonally;
// "The Bishop and Pawn defend each other, the Rook is not defended"
extern const LangText kLesson5BishopAndPawnDefendEachOther;
// "The black pieces are in jeopardy in the highlighted squares"
extern const LangText kLesson5BlackPiecesInJeopardy;
extern const LangText kLesson5RookOnG7OnlyPieceOpenToAttack;  // "The G7 Rook is the only piece open to attack. ..."
extern const LangText kLesson6Label, kLesson6Title;           // "LESSON 6", "DEFENSE"
// "Defend the piece in jeopardy by moving another piece. ..."
extern const LangText kLesson6DefendByMovingAnotherPiece;
// "Defend yourself by capturing, or by moving or by defending your piece. ..."
extern const LangText kLesson6DefendByCapturingMovingOrDefending;
// The helps of 6.a.
extern const LangText kLesson6HelpKnightOpenToAttack, kLesson6HelpBishopOpenToAttack, kLesson6HelpBishopWithTheKing,
    kLesson6HelpRookWithTheBishop, kLesson6HelpPawnB6OnlyTheKnight, kLesson6HelpRookOnlyThePawn,
    kLesson6HelpKnightOnlyTheQueen, kLesson6HelpRookOnlyTheKnight;
// The helps of 6.b.
extern const LangText kLesson6HelpIfTheRookMoves, kLesson6HelpPawnDefendedByAPawn, kLesson6HelpBishopMustCapture,
    kLesson6HelpBishopDefendedOneFreeSquare, kLesson6HelpKnightC1WillBeTaken,
    kLesson6HelpQueenCannotMoveAway;
extern const std::array<const LangText*, 38> kLessons5And6Texts;
// (end of lessons 5 and 6)

// ---- Lessons 7 and 8: check and checkmate ----
// "LESSON 7", "CHECK TO THE KING", "DEFENSE FROM CHECK"
extern const LangText kLesson7Label, kLesson7Title, kLesson7TitleDefenseFromCheck;
extern const LangText kLesson7CheckTheKing;              // "Check the King. Be careful not to lose pieces"
// "Play to get out of check; interfere, capture or move. Don't lose any pieces"
extern const LangText kLesson7GetOutOfCheck;
extern const LangText kLesson7LookAtACheck;              // "Let's look at a check to the King."
extern const LangText kLesson7BlackHasTwoPossibilities;  // "Black now has 2 possibilities."
extern const LangText kLesson7Escape;                    // "Escape"
extern const LangText kLesson7OrInterfere;               // "or block the check by putting a piece in between."
extern const LangText kLesson7NoInterferingWithAKnight;  // "It is not possible to block a Knight's check ..."
// "There's another chance, to capture the piece holding the King in check"
extern const LangText kLesson7CaptureTheCheckingPiece;
extern const LangText kLesson7TheKingTakesTheRook;       // "the King takes the Rook."
extern const LangText kLesson7NotAlwaysPossible;         // "This isn't always possible. The King cannot take a piece ..."
extern const LangText kLesson7WhiteChecks;               // "White checks"
// "The King cannot take the Rook because the Queen's protecting it, ..."
extern const LangText kLesson7KingCannotTakeAProtectedRook;
// Help texts of lesson 7's first half (exercises 1 and 2 share kLesson7HelpCheckDiagonally) and second half.
extern const LangText kLesson7HelpCheckDiagonally, kLesson7HelpCheckVertically, kLesson7HelpCheckWithAJump,
    kLesson7HelpAllPiecesCanCheck;
extern const LangText kLesson7HelpKnightWouldBeLost, kLesson7HelpBringInAPiece, kLesson7HelpAgainstAKnightMoveTheKing,
    kLesson7HelpBishopProtectedByTheQueen, kLesson7HelpCheckingBishopUnderAttack, kLesson7HelpKnightWillBeTaken,
    kLesson7HelpKingHeldCaptive, kLesson7HelpInterfereWithoutLosingPieces, kLesson7HelpRookD3UnderAttack,
    kLesson7HelpBishopKeepsKingFromQueen;
extern const LangText kLesson8Label, kLesson8Title;  // "LESSON 8", "CHECKMATES"
// "Show where to put the white Queen in order to checkmate the black King"
extern const LangText kLesson8WhereToPutTheQueen;
// Help texts of lesson 8's three series (kLesson8HelpQueenProtectedByTheKing serves exercises 7 and 8,
// kLesson8HelpKingTrappedNotChecked 3 to 6).
extern const LangText kLesson8HelpKingOnlyToF8AndH8, kLesson8HelpQueenProtectedByTheRook, kLesson8HelpKingOnlyToG8,
    kLesson8HelpQueenProtectedByTheKnight, kLesson8HelpQueenProtectedByTheBishop, kLesson8HelpRookProtectedByTheKnight,
    kLesson8HelpQueenProtectedByTheKing, kLesson8HelpPawnProtectedByAPawn, kLesson8HelpCheckmateWhileCapturing;
extern const LangText kLesson8QueenHelpKingOnlyToG5H3H5, kLesson8QueenHelpKingOnlyToC8E7E8,
    kLesson8QueenHelpKingOnlyToG8, kLesson8QueenHelpKingOnlyToA7C8, kLesson8QueenHelpKingOnlyToA7B8,
    kLesson8QueenHelpKingOnlyToC5D6;
extern const LangText kLesson8HelpQueenProtectedByThePawn, kLesson8HelpBishopBlocksTheEscape,
    kLesson8HelpKingTrappedNotChecked, kLesson8HelpBishopProtectedByTheKnight, kLesson8HelpEvenThePawnCanCheckmate;
extern const std::array<const LangText*, 52> kLessons7And8Texts;
// (end of lessons 7 and 8)

// ---- Lessons 9 and 10: attacks and draws ----
extern const LangText kLesson9Label, kLesson9Title;       // "LESSON 9", "ATTACKS"
extern const LangText kLesson9TwoRooksAttackTheKnight;    // "The 2 white Rooks attack the Knight"
extern const LangText kLesson9KnightDefendedByTheRook;    // "Knight defended by Black Rook"
// "The Knight's been attacked twice and defended once. Does it pay to take it?"
extern const LangText kLesson9DoesItPayToTakeTheKnight;
extern const LangText kLesson9YesWeGainAPiece;            // "Yes, because we gain a piece."
// "The white Bishop's been attacked twice and defended once"
extern const LangText kLesson9BishopAttackedTwiceDefendedOnce;
extern const LangText kLesson9ItPaysToCapture;            // "It pays to capture because we gain a piece"
extern const LangText kLesson9TakeThePieceAttackedTwice;  // "Take the piece that's been attacked twice"
// The help texts of the eight exercises: "Bishop D6 is under attack", ...
extern const LangText kLesson9HelpBishopD6UnderAttack, kLesson9HelpKnightC7UnderAttack, kLesson9HelpKnightF4UnderAttack,
    kLesson9HelpPawnD4UnderAttack, kLesson9HelpPawnD5UnderAttack, kLesson9HelpKnightF6UnderAttack,
    kLesson9HelpPawnD4UnderAttackAgain, kLesson9HelpRookE3UnderAttack;
extern const LangText kLesson10Label, kLesson10Title;    // "LESSON 10", "STALEMATE, PERPETUAL CHECK, DRAW"
extern const LangText kLesson10InThePositionOfTheBoard;  // "In the position of the board"
extern const LangText kLesson10CheckToTheKing;           // "Check to the King"
extern const LangText kLesson10KingGetsOutOfCheck;       // "King gets out of check"
extern const LangText kLesson10WhiteKeepsChecking;       // "White continues to check the King"
// "A perpetual check situation has evolved; ..., a draw is called"
extern const LangText kLesson10PerpetualCheckIsADraw;
extern const LangText kLesson10WhiteMoves;               // "White moves"
// "It's a stalemate; the black King can't move, ... A draw is called"
extern const LangText kLesson10StalemateIsADraw;
extern const std::array<const LangText*, 26> kLessons9And10Texts;
// (end of lessons 9 and 10)

// ---- Lesson 11: review ----
extern const LangText kLesson11Label, kLesson11Title;  // "LESSON 11", "REVIEW EXERCISES"
extern const std::array<const LangText*, 4> kLesson11Texts;
// (end of lesson 11)

// ---- Lesson 12: elementary checkmates ----
extern const LangText kLesson12aLabel, kLesson12bLabel;       // "LESSON 12a", "LESSON 12b"
extern const LangText kLesson12Title;                         // "SIMPLE CHECKMATES"
extern const LangText kLesson12KingAndTwoRooksAgainstKing;    // "King and 2 Rooks against King"
// "The correct strategy is to force the King to the edge of chessboard"
extern const LangText kLesson12ForceTheKingToTheEdge;
extern const LangText kLesson12RookBlocksTheEscape;           // "The Rook blocks the King's escape"
extern const LangText kLesson12BlackMakesHisMove;             // "Black makes his move"
extern const LangText kLesson12CheckKingForcedToTheEdge;      // "Check. The black King is forced to the edge"
extern const LangText kLesson12BlackHasOnlyTheLastColumn;     // "Black has only the last column"
extern const LangText kLesson12StrategyCompleted;             // "Strategy completed. Checkmate!"
extern const LangText kLesson12TryTheStrategy;                // "Now you try to checkmate with this strategy"
extern const LangText kLesson12StartFromTheOriginalPosition;  // "Do you want to start from the original position?"
extern const LangText kLesson12KingAndRookAgainstKing;        // "King and Rook against King"
extern const LangText kLesson12KingHelpsTheRook;              // "King helps the Rook"
// "The black King cannot escape because the white King prevents him"
extern const LangText kLesson12WhiteKingPreventsEscape;
extern const LangText kLesson12RookForcesTheKingToTheEdge;    // "Rook forces the king to the edge"
extern const LangText kLesson12BlackKingTriesToEscape;        // "The black King tries to escape"
extern const LangText kLesson12WhiteKingPursuesHim;           // "The white King pursues him"
extern const std::array<const LangText*, 18> kLesson12Texts;
// (end of lesson 12)

// ---- Exercises shared by several lessons ----
extern const LangText kExercisesHeading;                       // "EXERCISES"
extern const LangText kPossibleSolution;                       // "possible solution"
extern const LangText kRightAnswerHeading;                     // "the right answer" (answer display of the mark and move runners)
extern const LangText kRightAnswerHeadingOfOtherRunners;       // "the right answer" (answer display of the other runners)
extern const LangText kAndNowDoTheCorrectMove;                 // "and now do the correct move"
extern const LangText kShowSquaresInOneMove;                   // "Show to which squares you can go in one move"
extern const LangText kShowSquaresInOneMoveIncludingCaptures;  // ... "including those in which you can take a piece"
// Piece names: White/Black Rook, Knight, Bishop, Queen, Pawn; Black King.
extern const LangText kPieceNameWhiteRook, kPieceNameWhiteKnight, kPieceNameWhiteBishop, kPieceNameWhiteQueen,
    kPieceNameWhitePawn, kPieceNameBlackRook, kPieceNameBlackKnight, kPieceNameBlackBishop, kPieceNameBlackQueen,
    kPieceNameBlackKing, kPieceNameBlackPawn;
extern const LangText kExerciseWhiteMoves;        // "White moves"
extern const LangText kExerciseBlackMoves;        // "Black moves"
// "Give checkmate. Show the piece to move and where to move it"
extern const LangText kGiveCheckmateShowThePieceAndWhere;
extern const LangText kAdviseReviewingTheLesson;  // "We advise reviewing the lesson"
extern const LangText kGradeFair;                 // "FAIR"
extern const LangText kGradeExcellent;            // "EXCELLENT"
extern const LangText kGradeOutstanding;          // "OUTSTANDING!"
extern const std::array<const LangText*, 25> kExerciseTexts;

// ---- Lesson 4: check, castling, checkmate ----
extern const LangText kLesson4aLabel, kLesson4aTitle;   // "LESSON 4.a", "KING IN CHECK"
extern const LangText kLesson4aYourRookGivesCheck;      // "Your Rook has the opponent's King in check."
extern const LangText kLesson4aYourBishopGivesCheck;    // "Your Bishop has the opponent's King in check."
// "The next move is forced, the King must be moved to a safe square."
extern const LangText kLesson4aTheNextMoveIsForced;
extern const LangText kLesson4aExampleFromAGame;        // "Let's look at the following example taken from a game"
extern const LangText kLesson4aKingInCheck;             // "King in Check"
extern const LangText kLesson4aKingInCheckMustMove;     // "The King is in check and must move"
// "Show the square where the piece shown must go to check the King"
extern const LangText kLesson4aShowWhereThePieceGivesCheck;
extern const LangText kLesson4bLabel, kLesson4bTitle;   // "LESSON 4.b", "CASTLING"
extern const LangText kLesson4bShortCastling;           // "Short castling"
extern const LangText kLesson4bLongCastling;            // "Long castling"
extern const LangText kLesson4bNotWithTheLeftRook;      // "It is illegal to castle with the left-hand Rook, ..."
extern const LangText kLesson4bNotWhileInCheck;         // "It is illegal to Castle, because the King is in check, ..."
extern const LangText kLesson4bShowIfCastlingIsLegal;   // "Show if Castling is legal"
extern const LangText kLesson4bNotIntoCheck;            // "It is illegal to castle because you'd put the King in check"
extern const LangText kLesson4bWhereTheKingGoes;        // "Show the square where the King must go when castling"
extern const LangText kLesson4bAndNowWhereTheRookGoes;  // ".... and now where the Rook must go"
// "We advise reviewing the lesson on castling"
extern const LangText kLesson4bAdviseReviewingCastling;
extern const LangText kLesson4cLabel, kLesson4cTitle;   // "LESSON 4.c", "CHECKMATE"
extern const LangText kLesson4cCheckTheKingMustMove;    // "Check to the King! He must be moved"
extern const LangText kLesson4cCheckmateNoSafeSquares;  // "Checkmate! There are no safe squares for the King to go to"
// "Checkmate!  There are no safe squares ... taken by the Knight"
extern const LangText kLesson4cCheckmateKingCannotTakeTheRook;
extern const std::array<const LangText*, 25> kLesson4Texts;

// ---- Play screen: lesson 13's menu of function keys, the level dialog, the confirmations ----
extern const LangText kPlayNewGame;                   // "New game" (F1's confirmation)
extern const LangText kPlayLoadingGame;               // "Load the game?" (F8's confirmation)
extern const LangText kPlayF1NewPlay;                 // "New game" (the menu of function keys)
extern const LangText kPlayF2RotateTheBoard;          // "Rotate the board"
extern const LangText kPlayF5Level;                   // "Level"
extern const LangText kPlayF7Save;                    // "Save"
extern const LangText kPlayF8Load;                    // "Load"
extern const LangText kPlayChooseYourLevel;           // "Choose your Level from 0 to 9"
extern const LangText kPlayCurrentLevel;              // "Current level %d"
extern const LangText kPlayEnterOrOkToConfirm;        // "Enter or OK to confirm"
extern const LangText kPlayGameOver;                  // "Game over" (the waiting line after the end)
extern const LangText kPlayF1NewGame;                 // "F1 new game" (the line below it)
extern const LangText kPlayGameNotWrittenToGamesPgn;  // "Game not written to games.pgn"
extern const std::array<const LangText*, 13> kPlayScreenTexts;

// ---- A child's progress: praise, welcome back, report card, profiles ----
extern const LangText kPraisePerfect;     // "Perfect! You got them all!" (100 per cent)
extern const LangText kPraiseGreat;       // "Great work!" (80 to 99)
extern const LangText kPraiseGood;        // "Well done!" (60 to 79)
extern const LangText kPraiseKeepGoing;   // "Keep going, you are learning!" (some points)
extern const LangText kPraiseLookAgain;   // "Look at the lesson again, then retry!" (no point)
extern const LangText kWelcomeBack;       // "Welcome back! You were in lesson %s"
extern const LangText kGoOnOrWatchAgain;  // "You have seen this part. The left arrow shows it again"
extern const LangText kReportCard;        // "Report card"
extern const LangText kReportBest;        // "Best" (percentage)
extern const LangText kReportLast;        // "Last"
extern const LangText kReportDay;         // "Done" (the day)
extern const LangText kReportNotStarted;  // "not started"
extern const LangText kReportStarted;     // "started"
extern const LangText kReportFinished;    // "finished"
extern const LangText kReportGames;       // "Games of lesson 13"
extern const LangText kReportLevel;       // "Level"
extern const LangText kReportWon;         // "Won"
extern const LangText kReportDrawn;       // "Drawn"
extern const LangText kReportLost;        // "Lost"
extern const LangText kReportBack;        // "Enter, menu"
extern const LangText kReportClear;       // "Delete clears the progress"
extern const LangText kReportTurnPage;    // "Arrows, other page"
extern const LangText kClearProgress;     // "Clear progress" (the yes/no question's title)
extern const LangText kReportOf;          // "Report card of %s"
extern const LangText kWhoIsLearning;     // "Who is learning?"
extern const LangText kNewPlayer;         // "New name"
extern const LangText kTypeYourName;      // "Type your name, then Enter"
extern const std::array<LangText, 2> kGameNamedPlayerColour;  // "White %s", "Black %s": the child by name
extern const std::array<const LangText*, 29> kProgressTexts;
// A text with its "%s" replaced by the word (a name, a lesson's number).
std::string FillIn(const char* text, std::string_view word);
