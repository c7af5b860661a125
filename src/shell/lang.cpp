#include "shell/lang.h"

int16_t SelectLang() { return 1; }
