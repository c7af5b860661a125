// Lesson entry points, one per menu line.
#pragma once

// These take nothing and return nothing, so whatever a lesson must keep or report goes through
// state outside the call. A definition elsewhere must repeat the name and empty parameter list
// exactly, or the linker sees another function.
void RunLesson1Chessboard();
void RunLesson2aPlacement();
void RunLesson2bKing();
void RunLesson2cRook();
void RunLesson2dBishop();
void RunLesson2eQueen();
void RunLesson2fKnight();
void RunLesson2gPawn();
void RunLesson2hReview();
void RunLesson3aCapturing();
void RunLesson3bEnPassant();
void RunLesson4aCheck();
void RunLesson4bCastling();
void RunLesson4cCheckmate();
void RunLesson5Exchanges();
void RunLesson6Defence();
void RunLesson7CheckToTheKing();
void RunLesson8Checkmates();
void RunLesson9Attacks();
void RunLesson10Draws();
void RunLesson11Review();
void RunLesson12BasicMates();
void RunLesson13AgainstTheComputer();
