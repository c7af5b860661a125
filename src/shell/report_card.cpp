/*
 * Shows a child's lesson records and game tallies, as a two-page screen that runs until the user
 * goes back, and as plain text for a report. Both forms read the shared lessonRecords and
 * gamesByLevel, so progress must be loaded before either is called. On screen, each click or key
 * becomes an Action, which the loop in RunReportCard carries out before drawing the whole card
 * again. The text form draws nothing and takes its language as a parameter, where the screen uses
 * currentLanguage.
 */
#include "shell/report_card.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "panel/panel.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "lessons/registry.h"
#include "play/games_pgn.h"
#include "shell/lesson_record.h"
#include "shell/menu.h"
#include "shell/progress_file.h"
#include "texts/texts.h"

namespace {
constexpr uint8_t kPlain = kMenuPlain, kHeading = kMenuHighlight;
// The first page: the heading row, then one lesson a row; the second: lesson 13's games. The
// actions on the bottom row of both.
constexpr int16_t kTitleY = 1, kRowsY = 12, kActionsY = 191;
// The names ending in Right are right edges for DrawRight; the others are left edges where text or
// a sprite begins.
constexpr int16_t kNumberX = 4, kMarkX = 22, kTitleX = 34, kBestRight = 214, kLastRight = 250, kDayX = 260;
constexpr int16_t kGamesY = 30, kLevelsX = 64, kLevelStep = 25;
constexpr int16_t kBackX = 4, kRightEdge = 316, kClearY = 120;  // clearing is the games page's

// The index is not checked, so lang must be a valid language: a negative one would turn into a
// huge index. ReportText brings its argument into range before calling this.
const char* Say(const LangText& t, int16_t lang) { return t[size_t(lang)]; }
const char* Say(const LangText& t) { return Say(t, currentLanguage); }

// A negative value means no result yet and leaves the column blank, while a real 0 is still
// printed.
std::string Number(int16_t v) { return v < 0 ? "" : std::to_string(v); }

// Text starts its own width to the left of the edge, so numbers of different lengths line up on
// their last digit.
void DrawRight(int16_t right, int16_t y, const std::string& text) {
    DrawTextNoRefresh(1, int16_t(right - TextWidth(text)), y, text);
}

// The actions' places: back at the bottom left, the other page at the bottom right, clearing
// (on the games page, away from the rest) at the right under the table.
int16_t TurnX() { return int16_t(kRightEdge - TextWidth(Say(kReportTurnPage))); }
int16_t ClearX() { return int16_t(kRightEdge - TextWidth(Say(kReportClear))); }

void DrawLessons() {
    DrawRight(kBestRight, kTitleY, Say(kReportBest));
    DrawRight(kLastRight, kTitleY, Say(kReportLast));
    DrawTextNoRefresh(1, kDayX, kTitleY, Say(kReportDay));
    int16_t y = kRowsY;
    for (int16_t line = 0; size_t(line) < Lessons().size(); ++line) {
        // A skipped line leaves y alone, so the rows close up without a gap, while line goes on
        // counting because it also indexes lessonRecords.
        if (LessonKey(line).empty() || IsGamesLine(line)) continue;
        const LessonRecord& r = lessonRecords[size_t(line)];
        SetTextColour(1, r.state == LessonState::NotStarted ? kPlain : kHeading, 0);
        DrawTextNoRefresh(1, kNumberX, y, LessonAt(line)->number);
        SetTextColour(1, kPlain, 0);
        if (const int16_t mark = MarkSpriteOf(line); mark != 0) DrawSprite(kMarkX, y, mark);
        DrawTextNoRefresh(1, kTitleX, y, Say(*LessonAt(line)->title));
        DrawRight(kBestRight, y, Number(r.best));
        DrawRight(kLastRight, y, Number(r.last));
        DrawTextNoRefresh(1, kDayX, y, DayText(r.finishedOn));
        // With this step 22 rows fit, at y 12 to 180; a 23rd would start at 188, only three pixels
        // above the actions at 191.
        y = int16_t(y + 8);
    }
}

void DrawGames() {
    SetTextColour(1, kHeading, 0);
    DrawTextNoRefresh(1, 8, kGamesY - 14, Say(kReportGames));
    DrawTextNoRefresh(1, 8, kGamesY, Say(kReportLevel));
    // Level 0 ends at x 89, level 1 at 114, and so on; the counts below use the same formula and
    // so stay under their headings.
    for (size_t level = 0; level < gamesByLevel.size(); ++level)
        DrawRight(int16_t(kLevelsX + kLevelStep * int16_t(level + 1)), kGamesY, std::to_string(level));
    SetTextColour(1, kPlain, 0);
    // The order here must match the choice of n below, which picks won, drawn or lost by row
    // number.
    const std::array<const LangText*, 3> rows{&kReportWon, &kReportDrawn, &kReportLost};
    for (size_t row = 0; row < rows.size(); ++row) {
        const int16_t y = int16_t(kGamesY + 12 + 10 * int16_t(row));
        DrawTextNoRefresh(1, 8, y, Say(*rows[row]));
        for (size_t level = 0; level < gamesByLevel.size(); ++level) {
            const GameTally& t = gamesByLevel[level];
            const int16_t n = row == 0 ? t.won : row == 1 ? t.drawn : t.lost;
            DrawRight(int16_t(kLevelsX + kLevelStep * int16_t(level + 1)), y, std::to_string(n));
        }
    }
}

// Clears and redraws everything for either page without refreshing, then shows the result in one
// go at the end.
void DrawCard(const std::string& childName, int16_t page) {
    FillRect(0, 0, 319, 199, 0);
    SetTextColour(1, kHeading, 0);
    DrawTextNoRefresh(1, kNumberX, kTitleY, childName.empty() ? Say(kReportCard) : FillIn(Say(kReportOf), childName));
    if (page == 0)
        DrawLessons();
    else
        DrawGames();
    SetTextColour(1, kHeading, 0);
    DrawTextNoRefresh(1, kBackX, kActionsY, Say(kReportBack));
    DrawTextNoRefresh(1, TurnX(), kActionsY, Say(kReportTurnPage));
    if (page == 1) DrawTextNoRefresh(1, ClearX(), kClearY, Say(kReportClear));
    SetTextColourNumber(1, 0, 0);
    RefreshScreen();
}

enum class Action { None, Back, Turn, Clear };

// The hit areas use the same TurnX, ClearX and text widths as the drawing, so they follow the
// length of the words in each language. Clear is tested first because it lies above the bottom
// row: it takes y 118 to 129, and any other click above 189 does nothing.
Action ActionAt(int16_t x, int16_t y, int16_t page) {
    if (page == 1 && y >= kClearY - 2 && y <= kClearY + 9 && x >= ClearX() && x <= kRightEdge) return Action::Clear;
    if (y < kActionsY - 2) return Action::None;
    if (x >= kBackX && x < kBackX + TextWidth(Say(kReportBack))) return Action::Back;
    if (x >= TurnX() && x <= kRightEdge) return Action::Turn;
    return Action::None;
}

Action ActionOfKey(int16_t k) {
    switch (k) {
        case key::kEnter: case key::kEsc: case key::kAltM: case key::kCtrlEnter: return Action::Back;
        // With only two pages, every arrow means the same thing: go to the other one.
        case key::kLeft: case key::kRight: case key::kUp: case key::kDown: return Action::Turn;
        case key::kDelete: return Action::Clear;
        default: return Action::None;
    }
}

// Text already as wide as the column or wider comes back uncut, and pushes what follows to the
// right.
std::string Padded(std::string s, size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}
}  // namespace

// Keeps the entry's number without its dots and spaces, so "7. " becomes "7". A line with no entry
// gives an empty string.
std::string LessonNumberText(int16_t line) {
    std::string n;
    const LessonEntry* e = LessonAt(line);
    for (const char* p = e ? e->number : ""; *p; ++p)
        if (*p != '.' && *p != ' ') n += *p;
    return n;
}

void RunReportCard(const std::string& childName) {
    pointerSprite = 2;
    if (const int16_t r = LoadScreenSet(".\\spr\\_menu.spr"); r != 0) ExitProgram(r);
    // The palette stays black while the first page is drawn, so the card is seen only once it
    // fades in.
    ShowBlackPalette();
    int16_t page = 0;
    DrawCard(childName, page);
    int16_t status = 0, count = 0, x = 0, y = 0;
    GetMousePress(0, status, count, x, y);  // a click from the menu does not count here
    FadePaletteIn(0, 255, 20);
    for (;;) {
        Action action = Action::None;
        if (mouseButtons != -1) {
            GetMousePress(0, status, count, x, y);
            if (count > 0) action = ActionAt(x, y, page);
        }
        // A key that means something replaces a click found in the same pass; other keys leave the
        // click standing.
        if (const Action a = ActionOfKey(ReadKey(0)); a != Action::None) action = a;
        if (action == Action::Back) break;
        if (action == Action::Turn) page = int16_t(1 - page);
        // The card is drawn again below whether the answer was yes or no, which removes the
        // question and shows the emptied records after a yes.
        if (action == Action::Clear && AskAreYouSure(Say(kClearProgress))) ProgressClear();
        if (action != Action::None)
            DrawCard(childName, page);
        else
            PlatIdle();
    }
    FadePaletteOut(0, 255, 20);
    UnloadScreenSet();
}

std::string ReportText(const std::string& childName, int16_t language) {
    // A language outside 0 to 4 falls back to 1, which keeps every later index into the texts
    // valid.
    const int16_t lang = language >= 0 && language <= 4 ? language : 1;
    std::string t = childName.empty() ? Say(kReportCard, lang) : FillIn(Say(kReportOf, lang), childName);
    t += "\n\n";
    // Both widths are measured over all the texts that can appear before any row is built, so the
    // columns line up in whichever language is used.
    size_t titleWidth = 0, stateWidth = 0;
    for (const LessonEntry& e : Lessons())
        if (!e.key.empty()) titleWidth = std::max(titleWidth, std::string((*e.title)[size_t(lang)]).size());
    for (const LangText* s : {&kReportNotStarted, &kReportStarted, &kReportFinished})
        stateWidth = std::max(stateWidth, std::string(Say(*s, lang)).size());
    for (int16_t line = 0; size_t(line) < Lessons().size(); ++line) {
        // Unlike the card's first page, the games lesson is not left out here.
        if (LessonKey(line).empty()) continue;
        const LessonRecord& r = lessonRecords[size_t(line)];
        const LangText& state = r.state == LessonState::Finished  ? kReportFinished
                                : r.state == LessonState::Started ? kReportStarted
                                                                  : kReportNotStarted;
        std::string row = Padded(LessonNumberText(line), 5) +
                          Padded((*LessonAt(line)->title)[size_t(lang)], titleWidth + 2) +
                          Padded(Say(state, lang), stateWidth + 2);
        // A best of 0 is a result and is printed; a negative one leaves out both best and last.
        if (r.best >= 0)
            row += Say(kReportBest, lang) + std::string(" ") + std::to_string(r.best) + "%  " + Say(kReportLast, lang) +
                   " " + std::to_string(r.last) + "%  ";
        // Zero stands for no finishing day. The padding left at the end of a shorter row is then
        // stripped.
        if (r.finishedOn != 0) row += Say(kReportDay, lang) + std::string(" ") + DayText(r.finishedOn);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        t += row + "\n";
    }
    t += std::string("\n") + Say(kReportGames, lang) + "\n";
    const std::array<const LangText*, 3> columns{&kReportWon, &kReportDrawn, &kReportLost};
    std::string head = Padded(Say(kReportLevel, lang), 8);
    for (const LangText* c : columns) head += Padded(Say(*c, lang), 10);
    while (head.back() == ' ') head.pop_back();
    t += head + "\n";
    for (size_t level = 0; level < gamesByLevel.size(); ++level) {
        const GameTally& g = gamesByLevel[level];
        // The widths 8, 10 and 10 repeat those of the heading, so won starts at column 8, drawn at
        // 18 and lost at 28, counting from 0. The last number needs no padding.
        std::string row = Padded(std::to_string(level), 8) + Padded(std::to_string(g.won), 10) +
                          Padded(std::to_string(g.drawn), 10) + std::to_string(g.lost);
        t += row + "\n";
    }
    return t;
}
