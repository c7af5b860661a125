// The text panel, messages, scores and the pop-up windows.
#pragma once
#include <cstdint>

extern uint8_t prcolare, prcolbke;  // frame/text and inside colours of the pop-ups

// The yes/no question in a message box: 1 for yes, 0 for no.
int16_t MySure(const char* text);
