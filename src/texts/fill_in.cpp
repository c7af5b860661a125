// A text with a word put in for its "%s": a child's name, a lesson's number.
#include "texts/texts.h"

std::string FillIn(const char* text, std::string_view word) {
    std::string s = text;
    if (const size_t at = s.find("%s"); at != std::string::npos) s.replace(at, 2, word);
    return s;
}
