// The lesson menu's empty line: its title says nothing in any language, so it has no message
// in the translation files. The other titles are compiled from them; their numbers and order
// are the lesson registry's (lessons/registry.cpp).
#include "texts/texts.h"

const LangText kMenuEmptyLine{"", "", "", "", ""};
