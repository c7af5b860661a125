// A contact sheet of a sprite set: every sprite cropped, scaled, numbered, on a grey grid.
#pragma once
#include <string>

bool ContactSheet(const std::string& setPath, const std::string& pngPath);
