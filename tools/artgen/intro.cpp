// The pictures that frame the program: the title and the intro, the presentations, the credits.
#include "present.h"
#include "sets.h"

namespace stage {
bool MakeTitleAndIntro(const std::string& dir);
bool MakeCredits(const std::string& dir);
}  // namespace stage

bool MakeIntroFamily(const std::string& dir) {
    return stage::MakeTitleAndIntro(dir) && stage::MakePresentations(dir) && stage::MakeCredits(dir);
}
