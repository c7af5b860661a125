// The text panel beside the board, the framework's messages and scores, and the two pop-ups
// (the yes/no question and the message box).
//
// The panel is (9, 82)-(102, 186), 94 pixels wide, 13 lines of 8 pixels: line n has its top
// at y = 74 + 8n. Lines 1-8 hold lesson texts, 9 "RIGHT !"/"WRONG !", 10 the exercise
// counter, 11 the points, 12 the running score, 13 the blinking "press any key".
// A name with a leading underscore only draws into the buffer; the plain name also refreshes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/sprites.h"

constexpr int16_t kPanelX1 = 9, kPanelY1 = 82, kPanelX2 = 102, kPanelY2 = 186;
constexpr int16_t kPanelWidth = 94;   // pixels a line may take
constexpr size_t kLineChars = 39;     // characters a line may take
constexpr int16_t PanelLineY(int16_t n) { return int16_t(74 + 8 * n); }

extern uint8_t prcolare, prcolbke;  // frame/text and inside colours of the pop-ups
extern WindowSave BuffTable;        // the panel while it is lent to something else

// Refreshes the panel (after the retrace), or one of its lines.
void MyRefTable();
void MyRefLine(int16_t n);
// Width of the text in the panel font.
int16_t TestLen(std::string_view text);
// Blanks over line n (1..13) in the current text colours; other numbers do nothing.
void _DelLine(int16_t n);
void DelLine(int16_t n);
// One line: at most 39 characters and 94 pixels (cut at the end); an empty text or a line
// outside 1..13 changes nothing.
void _WrTxt(int16_t n, std::string_view text);
void WrTxt(int16_t n, std::string_view text);
// A text word-wrapped from line n on; lines past 13 are dropped.
void _MyTxt(int16_t n, std::string_view text);
void MyTxt(int16_t n, std::string_view text);
// The lines _MyTxt would write, in order (for tests and for measuring a text's height).
std::vector<std::string> WrapLines(std::string_view text);
void _ClearTable();
void ClearTable();
// Saves the panel into BuffTable; the restore puts it back (RestoreTable refreshes the screen).
void SaveTable();
void _RestoreTable();
void RestoreTable();

// "press any key" centred on line 13.
void TextContinue();
// Line 10: "Exer. 3 of8".
void _WriteExXdiY(int16_t number, int16_t count);
void WriteExXdiY(int16_t number, int16_t count);
// Lines 11 and 12: "Exer. points 2", "Tot.4 Perc.80".
void _WriteScore(int16_t points, int16_t total, int16_t percentage);
void WriteScore(int16_t points, int16_t total, int16_t percentage);
// The final score on line 11.
void WriteScoreEnd(int16_t total, int16_t percentage);
// The texts of those lines in the current language.
std::string ExXdiYText(int16_t number, int16_t count);
std::string PointsText(int16_t points);
std::string ScoreText(int16_t total, int16_t percentage);
// "RIGHT !" / "WRONG !" blinking three times on line 9; "Try again" staying there.
void RispOk();
void RispWrong();
void Riprova();
// Left arrow (65) repeats, right arrow (66) goes on; a menu request counts as 66.
int16_t OkContinue();
// OK (65: do the second series) or anything else (66).
int16_t SeconSerie();
// Advice to do the second series again, or to repeat the lesson.
void WrRepEx();
void WrRepLess();

// The yes/no question in a pop-up: 1 for yes, 0 for no.
int16_t MySure(std::string_view text);
// A message in a box until a key or a click.
void SendMsg(std::string_view text);
