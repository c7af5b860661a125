// The intro, the presentation screens and the credits.
#pragma once
#include <cstdint>

void Intro();
void Credits();
