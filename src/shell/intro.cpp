#include "shell/intro.h"

void Intro() {}
void Credits() {}
