// Lesson 10, draws: the stalemate and the perpetual check, shown without exercises.
#pragma once

void PresentLesson10();
