// Lesson 13, against the computer: the play screen as a menu line. Its game is CHESS.SAV's
// (F7, F8) and games.pgn's, not the progress file's.
#pragma once

void RunLesson13AgainstTheComputer();
