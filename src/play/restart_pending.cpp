// Lesson 12 is not written yet: until its module brings the restart question, the answer is
// no. (The question comes only while a lesson-12 game runs.)
#include "input/input.h"
#include "play/playhin.h"

int16_t ReqLess12Repeat() { return in::kNo; }
