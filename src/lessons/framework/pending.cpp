// Menu lines whose lessons are not written yet return at once. Each body here is weak: a
// lesson's own module defines the real one, which the linker takes instead.
#include "lessons/framework/lessons.h"

[[gnu::weak]] void Less1() {}
[[gnu::weak]] void Less2_a() {}
[[gnu::weak]] void L2King() {}
[[gnu::weak]] void L2Rook() {}
[[gnu::weak]] void L2Bishop() {}
[[gnu::weak]] void L2Queen() {}
[[gnu::weak]] void L2Knight() {}
[[gnu::weak]] void L2Pawn() {}
[[gnu::weak]] void L2fin() {}
[[gnu::weak]] void L3a() {}
[[gnu::weak]] void L3b() {}
[[gnu::weak]] void L5() {}
[[gnu::weak]] void L6() {}
[[gnu::weak]] void L7() {}
[[gnu::weak]] void L8() {}
[[gnu::weak]] void L9() {}
[[gnu::weak]] void L10() {}
[[gnu::weak]] void L11() {}
[[gnu::weak]] void L12() {}
