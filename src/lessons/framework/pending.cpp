// Menu lines whose lessons are not written yet return at once. Each body here is weak: a
// lesson's own module defines the real one, which the linker takes instead.
#include "lessons/framework/lessons.h"

[[gnu::weak]] void RunLesson1Chessboard() {}
[[gnu::weak]] void RunLesson2aPlacement() {}
[[gnu::weak]] void RunLesson2bKing() {}
[[gnu::weak]] void RunLesson2cRook() {}
[[gnu::weak]] void RunLesson2dBishop() {}
[[gnu::weak]] void RunLesson2eQueen() {}
[[gnu::weak]] void RunLesson2fKnight() {}
[[gnu::weak]] void RunLesson2gPawn() {}
[[gnu::weak]] void RunLesson2hReview() {}
[[gnu::weak]] void RunLesson3aCapturing() {}
[[gnu::weak]] void RunLesson3bEnPassant() {}
[[gnu::weak]] void RunLesson5Exchanges() {}
[[gnu::weak]] void RunLesson6Defence() {}
[[gnu::weak]] void RunLesson7CheckToTheKing() {}
[[gnu::weak]] void RunLesson8Checkmates() {}
[[gnu::weak]] void RunLesson9Attacks() {}
[[gnu::weak]] void RunLesson10Draws() {}
[[gnu::weak]] void RunLesson11Review() {}
[[gnu::weak]] void RunLesson12BasicMates() {}
