// The list of every text table the program shows, for the checks that read them all (the
// font's letters, the five languages). A lesson's tables join with one line below.
#include "engine/msgfile.h"
#include "shell/menu.h"
#include "shell/testi.h"

namespace {
const TextTables kTables[] = {
    {"framework", FrameTexts},
    {"exercises", ExerciseTexts},
    {"lesson menu", menus},
    {"lessons 2b-2g", L2Texts},
    {"lesson 4", L4Texts},
    {"lessons 9 and 10", L9Texts},
    {"play screen", PlayTexts},
    {"engine messages", EngineTexts},
};
}  // namespace

std::span<const TextTables> AllTextTables() { return kTables; }
