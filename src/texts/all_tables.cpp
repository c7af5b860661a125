// The list of every text table the program shows, for the checks that read them all (the
// font's letters, the five languages). A lesson's tables join with one line below.
#include "texts/game_texts.h"
#include "shell/menu.h"
#include "texts/texts.h"

namespace {
const TextTables kTables[] = {
    {"framework", FrameTexts},
    {"exercises", ExerciseTexts},
    {"lesson menu", menus},
    {"lesson 1", L1Texts},
    {"lesson 2a", L2aTexts},
    {"lessons 2b-2g", L2Texts},
    {"lesson 2h", L2hTexts},
    {"lesson 3", L3Texts},
    {"lesson 4", L4Texts},
    {"lessons 5 and 6", L5Texts},
    {"lessons 7 and 8", L7Texts},
    {"lessons 9 and 10", L9Texts},
    {"lesson 11", L11Texts},
    {"lesson 12", L12Texts},
    {"play screen", PlayTexts},
    {"engine messages", EngineTexts},
};
}  // namespace

std::span<const TextTables> AllTextTables() { return kTables; }
