// Lesson 10, draws: the stalemate and the perpetual check, shown without exercises.
#pragma once

void PresentLesson10();

// The menu line's entry point; the lesson keeps nothing between visits.
void RunLesson10Draws();
