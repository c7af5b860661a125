// What the screen says, read from the log of texts on the visible screen: the checks of the
// headless scripts and of the browser tests.
#pragma once
#include <string>

// The text is on the screen: drawn whole, in pieces along one row, or wrapped over the
// panel's lines (read as one text with the lines joined by a blank).
bool TextOnScreen(const std::string& text);
// Panel line n (1..13), without its leading and trailing blanks.
std::string PanelLine(int n);
// Every text on the screen, one a line with its position: "(x,y) "text"".
std::string ScreenTexts();
