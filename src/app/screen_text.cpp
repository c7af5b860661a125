#include "app/screen_text.h"

#include <vector>

#include "graphics/text_log.h"

namespace {
// The texts of the panel, read as one text with the lines joined by a blank.
std::string PanelText(const std::vector<TextEntry>& vis) {
    std::string out;
    for (const TextEntry& e : vis)
        if (e.x >= 9 && e.x <= 102 && e.y >= 82 && e.y <= 178) {
            if (!out.empty()) out += ' ';
            out += e.text;
        }
    return out;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
}  // namespace

bool TextOnScreen(const std::string& text) {
    const auto vis = TxtLogVisible();
    for (const TextEntry& e : vis)
        if (e.text.find(text) != std::string::npos) return true;
    // A wrapped text, and a text drawn in pieces along one row.
    if (PanelText(vis).find(text) != std::string::npos) return true;
    for (size_t i = 0; i < vis.size(); ++i) {
        std::string row;
        for (size_t j = i; j < vis.size() && vis[j].y == vis[i].y; ++j) row += vis[j].text;
        if (row.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string PanelLine(int n) {
    std::string out;
    for (const TextEntry& e : TxtLogVisible())
        if (e.y == 74 + 8 * n && e.x >= 9 && e.x <= 102) out += e.text;
    return Trim(out);
}

std::string ScreenTexts() {
    std::string out;
    for (const TextEntry& e : TxtLogVisible())
        out += "    (" + std::to_string(e.x) + "," + std::to_string(e.y) + ") \"" + e.text + "\"\n";
    return out;
}
