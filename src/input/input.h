// Keys, the five icons, the menu request and the answer widgets.
//
// Key codes: a key with a character gives the character as a signed byte; a key without one
// gives its scan code * 256. Input codes returned by the widgets: 0..63 a square, 64 OK,
// 65 left arrow, 66 right arrow, 67 help, 68 answer, 70 nothing recognised, 110 menu
// request, 120 a move or yes, 130 no, 200 no input yet.
#pragma once
#include <cstdint>
#include <string>

// Key codes the program gives a meaning to.
namespace key {
constexpr int16_t kBackspace = 8, kCtrlEnter = 10, kEnter = 13, kEsc = 27, kAnswer = '!', kHelp = '?',
                  kCtrlBackspace = 127;
constexpr int16_t kAltM = 0x3200, kF1 = 0x3B00, kF2 = 0x3C00, kF3 = 0x3D00, kF5 = 0x3F00, kF7 = 0x4100, kF8 = 0x4200;
constexpr int16_t kUp = 0x4800, kDown = 0x5000, kLeft = 0x4B00, kRight = 0x4D00, kEnd = 0x4F00;
constexpr int16_t kInsert = 0x5200, kDelete = 0x5300, kCtrlLeft = 0x7300, kCtrlRight = 0x7400;
}  // namespace key

// Input codes of the widgets.
namespace in {
constexpr int16_t kOK = 64, kLeft = 65, kRight = 66, kHelp = 67, kAnswer = 68, kNothing = 70, kMenu = 110,
                  kYes = 120, kMove = 120, kNo = 130, kNone = 200;
}  // namespace in

extern int16_t cursorSquare, hotFrameSquare;  // the keyboard square cursor and its hot frame, 70 for none
extern uint8_t menuRequested;                 // 1 when the last key read by ReadKey was Alt+M

// Where the square cursor starts once the mouse is known: on a1 without a mouse, where keys
// are the only way to pick a square; with one it stays off until a key moves it.
void StartSquareCursor();
// As a lesson opens: with a mouse the cursor is taken off the board, so that no frame is left
// where the last visit clicked, away from the pointer, until the pointer or a key moves it.
// Without one it stays where the keys left it.
void LiftSquareCursor();
// Reads one key; with wait 0 returns 0 at once when none waits. End is the user's request to
// quit (ExitProgram(0): the quit question), and comes back as End when the user declines;
// Alt+M sets menuRequested.
int16_t ReadKey(uint8_t wait);
// 1 when a click or a key was waiting (and takes it), else 0.
int16_t TakeKeyOrClick();
// menuRequested; when it is 0, first reads (and so drops) a waiting key.
int16_t CheckMenuRequest();
// 1 for the icon codes 64..68 and the menu request 110.
int16_t IsIcon(int16_t code);

// The pressed look of an icon: its sprite over the icon panel for 250 ms.
void ShowIconPressed(int16_t x, int16_t y, int16_t sprite);
// 1 and the pressed look when (x, y) lies on that icon, else 0.
int16_t HitOkIcon(int16_t x, int16_t y);
int16_t HitLeftArrowIcon(int16_t x, int16_t y);
int16_t HitRightArrowIcon(int16_t x, int16_t y);
int16_t HitAnswerIcon(int16_t x, int16_t y);
int16_t HitHelpIcon(int16_t x, int16_t y);
// The icon under a click, tested in the order OK, left, right, answer, help, pressed; or 70.
int16_t IconAt(int16_t x, int16_t y);
// The icon a key stands for (Ctrl+Enter, "!", "?", Alt+M, Ctrl+Left, Ctrl+Right), pressed
// (Alt+M has no icon: 110 at once); 0 for any other key.
int16_t KeyToIcon(int16_t code);

// Waits for an icon, by click or key.
int16_t WaitForIcon();
// One look at mouse and keyboard: an icon code, 70 for another click or key, 200 for none.
int16_t PollIconOrKey();
// One look at the mouse only: an icon code, or 70.
int16_t PollIconClick();
// The answer field for a square name: `length` characters a-h and 1-8, shown in capitals,
// framed at (x, y) in text colour number `colour` on `back`. Returns 64 once the field is full
// and OK or Enter comes, or another icon code, or 110; the typed text is left in `text`.
int16_t EditSquareName(std::string& text, int16_t length, int16_t x, int16_t y, uint8_t colour, uint8_t back);
// Yes/no buttons over the top of the panel: 120 yes, 130 no; AskYesNoOrIcon also takes the icons.
int16_t AskYesNoOrIcon();
int16_t AskYesNo();
