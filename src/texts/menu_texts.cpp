// The lesson menu's lines: the number in front of each and the table of its title (the titles
// are compiled from the translation files; the empty line says nothing in any language, so it
// has no message there).
#include "texts/texts.h"

const LangText kMenuEmptyLine{"", "", "", "", ""};

const char* const kMenuLesson1Number = "1.";
const char* const kMenuLesson2aNumber = "2.a";
const char* const kMenuLesson2bNumber = "2.b";
const char* const kMenuLesson2cNumber = "2.c";
const char* const kMenuLesson2dNumber = "2.d";
const char* const kMenuLesson2eNumber = "2.e";
const char* const kMenuLesson2fNumber = "2.f";
const char* const kMenuLesson2gNumber = "2.g";
const char* const kMenuLesson2hNumber = "2.h";
const char* const kMenuLesson3aNumber = "3.a";
const char* const kMenuLesson3bNumber = "3.b";
const char* const kMenuLesson4aNumber = "4.a";
const char* const kMenuLesson4bNumber = "4.b";
const char* const kMenuLesson4cNumber = "4.c";
const char* const kMenuLesson5Number = "5.";
const char* const kMenuLesson6Number = "6.";
const char* const kMenuLesson7Number = "7.";
const char* const kMenuLesson8Number = "8.";
const char* const kMenuLesson9Number = "9.";
const char* const kMenuLesson10Number = "10.";
const char* const kMenuLesson11Number = "11.";
const char* const kMenuLesson12Number = "12.";
const char* const kMenuEmptyLineNumber = "";
const char* const kMenuLesson13Number = "13.";

// The lines in menu order: the left column (lines 0-11), then the right (12-23).
const std::array<const LangText*, 24> kMenuTitles{
    // left column
    &kMenuLesson1Chessboard, &kMenuLesson2aPlacementOfThePieces, &kMenuLesson2bKing, &kMenuLesson2cRook,
    &kMenuLesson2dBishop, &kMenuLesson2eQueen, &kMenuLesson2fKnight, &kMenuLesson2gPawn,
    &kMenuLesson2hReviewExercises, &kMenuLesson3aCapturing, &kMenuLesson3bEnPassantCapture, &kMenuLesson4aChecking,
    // right column
    &kMenuLesson4bCastling, &kMenuLesson4cCheckmating, &kMenuLesson5AdvantageousExchanges, &kMenuLesson6Defense,
    &kMenuLesson7CheckToTheKing, &kMenuLesson8Checkmates, &kMenuLesson9Attacks, &kMenuLesson10CallingADraw,
    &kMenuLesson11ReviewExercises, &kMenuLesson12SimpleCheckmates, &kMenuEmptyLine,
    &kMenuLesson13AgainstTheComputer,
};
const std::array<const char*, 24> kMenuNumbers{
    kMenuLesson1Number, kMenuLesson2aNumber, kMenuLesson2bNumber, kMenuLesson2cNumber, kMenuLesson2dNumber,
    kMenuLesson2eNumber, kMenuLesson2fNumber, kMenuLesson2gNumber, kMenuLesson2hNumber, kMenuLesson3aNumber,
    kMenuLesson3bNumber, kMenuLesson4aNumber,
    kMenuLesson4bNumber, kMenuLesson4cNumber, kMenuLesson5Number, kMenuLesson6Number, kMenuLesson7Number,
    kMenuLesson8Number, kMenuLesson9Number, kMenuLesson10Number, kMenuLesson11Number, kMenuLesson12Number,
    kMenuEmptyLineNumber, kMenuLesson13Number,
};
