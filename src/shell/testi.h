// The five-language text tables of the framework and the lessons.
#pragma once
#include "shell/lang.h"

extern const LangText t0000end;  // "Quit"
