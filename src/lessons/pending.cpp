// Menu lines whose lessons are not written yet return at once.
// Each lesson's module takes its line out of here when it arrives.
#include "lessons/lessons.h"

void Less1() {}
void Less2_a() {}
void L2King() {}
void L2Rook() {}
void L2Bishop() {}
void L2Queen() {}
void L2Knight() {}
void L2Pawn() {}
void L2fin() {}
void L3a() {}
void L3b() {}
void L5() {}
void L6() {}
void L7() {}
void L8() {}
void L9() {}
void L10() {}
void L11() {}
void L12() {}
