// Lesson 12 is not written yet: until its module brings the restart question, the answer is
// no. (The question comes only while a lesson-12 game runs.) The body is weak, so lesson 12's
// module replaces it.
#include "input/input.h"
#include "play/playhin.h"

[[gnu::weak]] int16_t ReqLess12Repeat() { return in::kNo; }
