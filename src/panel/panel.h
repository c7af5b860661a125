// The text panel beside the board, the framework's messages and scores, the blinking prompt,
// and the two pop-ups (the yes/no question and the message box).
//
// The panel is (9, 82)-(102, 186), 94 pixels wide, 13 lines of 8 pixels: line n has its top
// at y = 74 + 8n. Lines 1-8 hold lesson texts, 9 "RIGHT !"/"WRONG !", 10 the exercise
// counter, 11 the points, 12 the running score, 13 the blinking "press any key".
// A name ending in NoRefresh only draws into the buffer; the plain name also refreshes.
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

extern uint8_t popupFrameColour, popupInsideColour;  // frame/text and inside colours of the pop-ups
extern RectSave savedPanelArea;                      // the panel while it is lent to something else

// Refreshes the panel (after the retrace), or one of its lines.
void RefreshPanel();
void RefreshPanelLine(int16_t n);
// Width of the text in the panel font.
int16_t PanelTextWidth(std::string_view text);
// Blanks over line n (1..13) in the current text colours; other numbers do nothing.
void ClearPanelLineNoRefresh(int16_t n);
void ClearPanelLine(int16_t n);
// One line: at most 39 characters and 94 pixels (cut at the end); an empty text or a line
// outside 1..13 changes nothing.
void WritePanelLineNoRefresh(int16_t n, std::string_view text);
void WritePanelLine(int16_t n, std::string_view text);
// A text word-wrapped from line n on; lines past 13 are dropped.
void WriteWrappedTextNoRefresh(int16_t n, std::string_view text);
void WriteWrappedText(int16_t n, std::string_view text);
// The lines WriteWrappedTextNoRefresh would write, in order (for tests and for measuring a text's height).
std::vector<std::string> WrapLines(std::string_view text);
void ClearPanelNoRefresh();
void ClearPanel();
// Saves the panel into savedPanelArea; the restore puts it back (RestorePanelArea refreshes the screen).
void SavePanelArea();
void RestorePanelAreaNoRefresh();
void RestorePanelArea();

// "press any key" centred on line 13.
void ShowPressAnyKey();
// Blinks "press any key" on line 13 until a click or key: its icon code, 110, or 70.
int16_t WaitBlinkingPressAnyKey();
// Line 10: "Exer. 3 of8".
void WriteExerciseCounterNoRefresh(int16_t number, int16_t count);
void WriteExerciseCounter(int16_t number, int16_t count);
// Lines 11 and 12: "Exer. points 2", "Tot.4 Perc.80".
void WriteScoreNoRefresh(int16_t points, int16_t total, int16_t percentage);
void WriteScore(int16_t points, int16_t total, int16_t percentage);
// A series scored at least this has passed: the framework's advice and the end-of-series
// sound follow it.
constexpr int16_t kPassingPercentage = 60;
// The final score on line 11, with the end-of-series sound, good or gentle.
void WriteFinalScore(int16_t total, int16_t percentage);
// The texts of those lines in the current language.
std::string ExerciseCounterText(int16_t number, int16_t count);
std::string PointsText(int16_t points);
std::string ScoreText(int16_t total, int16_t percentage);
// "RIGHT !" / "WRONG !" blinking three times on line 9; "Try again" staying there.
void BlinkRightAnswer();
void BlinkWrongAnswer();
void ShowTryAgain();
// Left arrow (65) repeats, right arrow (66) goes on; a menu request counts as 66.
int16_t AskRepeatOrContinue();
// OK (65: do the second series) or anything else (66).
int16_t AskSecondSeries();
// Advice to do the second series again, or to repeat the lesson.
void AdviseRedoingSecondSeries();
void AdviseRepeatingLesson();

// The pop-ups' colours go with the palette of the screen under them: the lesson screens'
// board set (the colours at start-up) or the menu's set.
constexpr uint8_t kLessonPopupFrame = 102, kLessonPopupInside = 105;
constexpr uint8_t kMenuPopupFrame = 172, kMenuPopupInside = 204;
void UseLessonPopupColours();
void UseMenuPopupColours();
// The yes/no question in a pop-up: 1 for yes, 0 for no.
int16_t AskAreYouSure(std::string_view text);
// A message in a box until a key or a click.
void ShowMessageBox(std::string_view text);
