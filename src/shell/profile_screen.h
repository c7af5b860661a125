// "Who is learning?": the screen before the language when more than one child learns here.
#pragma once
#include <string>
#include <vector>

#include "shell/profiles.h"

// The children's names, one a line (the first child under the login name), and a last line
// for a new name typed with the font's letters; arrows and Enter, or a click. Speaks the
// language of the child who learned last. Returns the name chosen ("" for the first child).
std::string ChooseProfile(const std::vector<Profile>& profiles);
