/*
 * Holds the index by which InLanguage picks one of a text's five strings; it starts at 1, English,
 * and must stay from 0 to 4 because the lookup does not check it.
 */
#include "texts/language.h"

int16_t currentLanguage = 1;
