// Writes true-colour PNG files (screenshots, contact sheets).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// rgb holds w * h * 3 bytes, row by row. false when the file cannot be written.
bool WritePngRgb(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb);
// rgba holds w * h * 4 bytes (straight alpha), row by row: pictures with a transparent
// background, such as the program's icon.
bool WritePngRgba(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);
