// The list of every text table the program shows, for the checks that read them all (the
// font's letters, the five languages). A lesson's tables join with one line below.
#include "texts/game_message_texts.h"
#include "texts/texts.h"

namespace {
const TextArea kTables[] = {
    {"framework", kFrameworkTexts},
    {"exercises", kExerciseTexts},
    {"lesson menu", kMenuTitles},
    {"lesson 1", kLesson1Texts},
    {"lesson 2a", kLesson2aTexts},
    {"lessons 2b-2g", kLessons2bTo2gTexts},
    {"lesson 2h", kLesson2hTexts},
    {"lesson 3", kLesson3Texts},
    {"lesson 4", kLesson4Texts},
    {"lessons 5 and 6", kLessons5And6Texts},
    {"lessons 7 and 8", kLessons7And8Texts},
    {"lessons 9 and 10", kLessons9And10Texts},
    {"lesson 11", kLesson11Texts},
    {"lesson 12", kLesson12Texts},
    {"play screen", kPlayScreenTexts},
    {"engine messages", kGameMessageTexts},
};
}  // namespace

std::span<const TextArea> AllTextTables() { return kTables; }
