// The font: a text glyph sheet packed into font8.chv.
#pragma once
#include <string>

bool PackFont(const std::string& sheetPath, const std::string& outPath, std::string& error);
