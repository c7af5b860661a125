// A record of the texts drawn into the screen buffer and still there, so that tests read
// what a user sees. Text that something draws over is dropped; save records keep the texts
// they cover and give them back when they restore the pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TextEntry {
    int16_t x, y, w;   // top-left corner and width; 8 rows high
    std::string text;
    bool shown;        // a refresh has put it on the visible screen
};

void TxtLogClear();
void TxtLogAdd(int16_t x, int16_t y, int16_t w, const std::string& text);
// Something was drawn over the rectangle: texts it touches go.
void TxtLogCover(int x1, int y1, int x2, int y2);
// The same for a run of buffer bytes.
void TxtLogCoverByteRange(uint16_t start, uint16_t end);
// A refresh copied these bytes to the screen.
void TxtLogMarkShown(uint16_t start, uint16_t end);
// The texts the rectangle touches, for a save record.
std::vector<TextEntry> TxtLogTake(int x1, int y1, int x2, int y2);
// A save record put its rectangle back: what is there now goes, the saved texts return.
void TxtLogPutBack(int x1, int y1, int x2, int y2, const std::vector<TextEntry>& saved);
// The texts on the screen now, top to bottom, left to right.
std::vector<TextEntry> TxtLogVisible();
