#include "lessons/text.h"

uint8_t prcolare = 102, prcolbke = 105;

// Until the message box exists, the quit question is answered yes.
int16_t MySure(const char*) { return 1; }
