#include "shell/menu.h"

#include <algorithm>

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/registry.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "platform/sound.h"
#include "shell/lesson_record.h"
#include "texts/texts.h"

std::vector<uint8_t> menuLineMarked(Lessons().size(), 0);
std::string menuGreeting;

namespace {
constexpr int16_t kMenuTop = 102;  // the menu area starts here
constexpr int16_t kMenuRows = (200 - kMenuTop) / 8;  // lines a column has room for

int16_t LineCount() { return std::min(int16_t(Lessons().size()), MenuCapacity()); }
// Lines in the left column; the right holds the rest.
int16_t ColumnLength() { return int16_t((LineCount() + 1) / 2); }
int16_t LastLine() { return int16_t(LineCount() - 1); }

// A line the menu shows and that has an entry point.
bool Choosable(int16_t line) { return line < LineCount() && MenuLineChoosable(line); }

// The first line from `line` down, wrapping round, that can be chosen.
int16_t ChoosableFrom(int16_t line) {
    for (int16_t k = 0; k < LineCount(); ++k) {
        const auto l = int16_t((line + k) % LineCount());
        if (Choosable(l)) return l;
    }
    return 0;
}

constexpr int16_t kMarkOffset = 17;  // a mark's left edge from its column's, between number and title
constexpr int16_t kGreetingY1 = 90, kGreetingY2 = 101;  // the greeting's plaque on the crest's foot

// The line that names the report card: the first shown without a lesson; -1 for none.
int16_t ReportCardRow() {
    for (int16_t l = 0; l < LineCount(); ++l)
        if (!MenuLineChoosable(l)) return l;
    return -1;
}

int16_t LineX(int16_t line) { return line < ColumnLength() ? 0 : 160; }
int16_t LineY(int16_t line) { return int16_t(kMenuTop + 8 * (line < ColumnLength() ? line : line - ColumnLength())); }

void DrawMark(int16_t line) {
    if (const int16_t mark = MarkSpriteOf(line); mark != 0) DrawSprite(int16_t(LineX(line) + kMarkOffset), LineY(line), mark);
}

// A small plaque on the crest's foot: the line on black in a thin gilt frame.
void DrawGreeting() {
    if (menuGreeting.empty()) return;
    const int16_t w = TextWidth(menuGreeting);
    const int16_t x1 = int16_t(160 - w / 2 - 5), x2 = int16_t(160 + w / 2 + 5);
    FillRect(x1, kGreetingY1, x2, kGreetingY2, uint8_t(kMenuHighlight + 2));
    FillRect(int16_t(x1 + 1), int16_t(kGreetingY1 + 1), int16_t(x2 - 1), kGreetingY2, 0);
    SetTextColour(1, kMenuHighlight, 0);
    DrawTextNoRefresh(1, int16_t(160 - w / 2), int16_t(kGreetingY1 + 2), menuGreeting);
    SetTextColourNumber(1, 0, 0);
    menuGreeting.clear();
}
}  // namespace

void WriteMenuLine(int16_t line, uint8_t colour) {
    const LessonEntry* entry = LessonAt(line);
    if (!entry || line >= LineCount()) return;
    const bool left = line < ColumnLength();
    const int16_t y = LineY(line);
    const LangText& title = line == ReportCardRow() ? kReportCard : *entry->title;
    SetTextColour(1, colour, 0);
    DrawTextNoRefresh(1, left ? 1 : 160, y, entry->number);
    DrawTextNoRefresh(1, left ? 26 : 185, y, title[size_t(currentLanguage)]);
    RefreshRect(0, kMenuTop, 319, 199);
    SetTextColourNumber(1, 0, 0);
}

int16_t MenuCapacity() { return 2 * kMenuRows; }

int16_t MenuLineAt(int16_t x, int16_t y) {
    return std::min(LastLine(), int16_t((y - kMenuTop) / 8 + (x >= 160 ? ColumnLength() : 0)));
}

void HighlightMenuLine(int16_t line) { WriteMenuLine(line, kMenuHighlight); }

void UnhighlightMenuLine(int16_t line) { WriteMenuLine(line, menuLineMarked[size_t(line)] ? kMenuMarked : kMenuPlain); }

int16_t MenuStep(int16_t line, int16_t k) {
    switch (k) {
        case key::kUp:
            do line = line <= 0 ? LastLine() : int16_t(line - 1);
            while (!Choosable(line));
            return line;
        case key::kDown: return line >= LastLine() ? 0 : int16_t(line + 1);
        case key::kLeft: return line >= ColumnLength() ? int16_t(line - ColumnLength()) : line;
        case key::kRight: return line < ColumnLength() ? std::min(LastLine(), int16_t(line + ColumnLength())) : line;
        default: return line;
    }
}

int16_t RunMenu(int16_t n) {
    pointerSprite = 2;
    if (const int16_t r = LoadScreenSet(".\\spr\\_menu.spr"); r != 0) ExitProgram(r);
    ShowBlackPalette();
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    FillRect(0, kMenuTop, 319, 199, 0);
    DrawGreeting();
    for (int16_t l = 0; l < LineCount(); ++l) DrawMark(l);
    RefreshScreen();
    for (int16_t l = 0; l < LineCount(); ++l) UnhighlightMenuLine(l);
    n = ChoosableFrom(n);
    HighlightMenuLine(n);
    ReadKey(0);
    SetMouseYBound(kMenuTop, 198);
    int16_t status = 0, count = 0, x = 0, y = 0;
    GetMousePress(0, status, count, x, y);  // a click from before the menu does not count
    FadePaletteIn(0, 255, 20);
    int16_t shown = n, line = n;
    for (;;) {
        int16_t chosen = 0;
        if (mouseButtons != -1) {
            GetMousePress(0, status, count, x, y);
            if (pointerMoved || count > 0) line = MenuLineAt(x, y);
            chosen = count;
        }
        const int16_t k = ReadKey(0);
        if (k == key::kF3) {
            line = kReportCardLine;
            break;
        }
        if (k == key::kEnter || k == key::kCtrlEnter) chosen = 1;
        // The arrows pass over the report card's line; the pointer may rest on it.
        if (line != ReportCardRow() || MenuStep(line, k) != line) line = ChoosableFrom(MenuStep(line, k));
        if (line != shown) {
            UnhighlightMenuLine(shown);
            HighlightMenuLine(line);
            shown = line;
        }
        if (chosen > 0) {
            if (line == ReportCardRow()) line = kReportCardLine;
            break;
        }
        PlatIdle();
    }
    SndPlay(Sound::icon);  // a lesson chosen clicks as an icon does
    FadePaletteOut(0, 255, 20);
    SetMouseYBound(0, 199);
    UnloadScreenSet();
    return line;
}
