// Lesson 1, the chessboard: the two players, the light and dark squares, files and ranks and
// the names of the squares, then two series of five squares whose names the user types.
#include "lessons/l01_chessboard.h"

#include <string>

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/framework/lessons.h"
#include "lessons/framework/exercises.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/intro.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
constexpr int16_t Sq(const char (&n)[3]) { return int16_t((n[0] - 'a') + 8 * (n[1] - '1')); }

// Sprites of the lesson's sets.
constexpr int16_t kLessonPicture = 3;  // _l1: the whole screen with the board
constexpr int16_t kHeadUp = 5, kHeadRight = 6, kShaftUp = 7, kShaftRight = 8;
constexpr int16_t kPlainBoard = 1;  // _nob
constexpr int16_t kNamedBoard = 4;  // _nomi
constexpr int16_t kLessonPointer = 19, kPlainBoardPointer = 2;

// The answer field: two characters at (29, 130), panel line 7.
constexpr int16_t kFieldX = 29, kFieldY = 130, kFieldLength = 2;
constexpr uint8_t kFieldColour = 6, kFieldBack = 105;

constexpr uint32_t kFramePause = 1500;  // ms a file or rank stays framed
constexpr int16_t kNoneLeft = -1;

const char* L(const LangText& t) { return t[size_t(Lang)]; }

void Load(const char* set, int16_t pointer) {
    MSi = pointer;
    if (const int16_t r = MyLoadGraph(set); r != 0) myexit(r);
}
void LoadLesson() { Load(".\\spr\\_l1.spr", kLessonPointer); }
// The named board keeps the lesson's pointer: its set draws the same one.
void LoadNamed() {
    if (const int16_t r = MyLoadGraph(".\\spr\\_nomi.spr"); r != 0) myexit(r);
}

// Each file (or rank) framed in turn with its letter (or digit) under the word on line 7,
// until a key or a click; then lines 7 and 8 are cleared.
void FrameLines(void (*light)(int16_t), void (*unlight)(int16_t), const LangText& word, char first) {
    for (int16_t k = 1; k <= 8 && !KeyPress(); ++k) {
        settextcolorvga(1, 1, 0);
        _DelLine(7);
        light(k);
        WrTxt(7, L(word));
        textvga(1, 10, PanelLineY(8), std::string(1, char(first + k - 1)));
        TimDelay(kFramePause);
        unlight(k);
    }
    DelLine(7);
    DelLine(8);
}

// The scoring of lesson 1's exercises, as every series scores.
void Right(ExLess1& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    total = int16_t(total + e.value);
    e.value = 0;
    ScoreUtil(total, lost, percentage);
}
void Penalty(ExLess1& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    if (e.value > 0) {
        --e.value;
        ++lost;
    }
    ScoreUtil(total, lost, percentage);
}
void Shown(ExLess1& e, int16_t& total, int16_t& lost, int16_t& percentage) {
    lost = int16_t(lost + e.value);
    e.value = 0;
    ScoreUtil(total, lost, percentage);
}

// The answer field as it stands before anything is typed.
void _EmptyField() {
    NFillWind(int16_t(kFieldX - 2), int16_t(kFieldY - 2), int16_t(kFieldX + 8 * kFieldLength + 2),
              int16_t(kFieldY + 9), colarr[kFieldColour]);
    NFillWind(int16_t(kFieldX - 1), int16_t(kFieldY - 1), int16_t(kFieldX + 8 * kFieldLength + 1),
              int16_t(kFieldY + 8), kFieldBack);
}
void _FieldText(const std::string& text) {
    settextcolorvga(1, kFieldColour, kFieldBack);
    _textvga(1, kFieldX, kFieldY, text);
    settextcolorvga(1, 1, 0);
}
void _Sprite(int16_t sprite, int16_t sq) { NPlotBlob(getX(sq), getY(sq), sprite); }

bool FirstOpen() { return SelectNumEx(ex11) != kNoneLeft; }
void FirstRun() { ExerciseLess1(ex11, ScoreTot1, ScoreLost1, ScorePerCent1); }
bool SecondOpen() { return SelectNumEx(ex12) != kNoneLeft; }
void SecondRun() {
    NumEx = 0;
    ExerciseLess1(ex12, ScoreTot2, ScoreLost2, ScorePerCent2);
}
}  // namespace

std::array<ExLess1, kLess1Count> ex11{{{Sq("e5"), {'E', '5'}, 2},
                                       {Sq("g3"), {'G', '3'}, 2},
                                       {Sq("b7"), {'B', '7'}, 2},
                                       {Sq("d6"), {'D', '6'}, 2},
                                       {Sq("h4"), {'H', '4'}, 2}}};
std::array<ExLess1, kLess1Count> ex12{{{Sq("d8"), {'D', '8'}, 2},
                                       {Sq("e4"), {'E', '4'}, 2},
                                       {Sq("c3"), {'C', '3'}, 2},
                                       {Sq("f7"), {'F', '7'}, 2},
                                       {Sq("b4"), {'B', '4'}, 2}}};
int16_t NumEx = 0;
int16_t ScoreTot1 = 0, ScoreLost1 = 0, ScorePerCent1 = 0;
int16_t ScoreTot2 = 0, ScoreLost2 = 0, ScorePerCent2 = 0;

int16_t SelectNumEx(std::array<ExLess1, kLess1Count>& series) {
    if (NumEx < 0) NumEx = kLess1Count - 1;
    if (NumEx > kLess1Count - 1) NumEx = 0;
    for (int16_t k = 0; k < kLess1Count; ++k) {
        const auto i = int16_t((NumEx + k) % kLess1Count);
        if (series[size_t(i)].value != 0) {
            NumEx = i;
            return i;
        }
    }
    NumEx = kNoneLeft;
    return kNoneLeft;
}

void ResetLess1() {
    for (ExLess1& e : ex11) e.value = 2;
    for (ExLess1& e : ex12) e.value = 2;
    ScoreTot1 = ScoreLost1 = ScorePerCent1 = 0;
    ScoreTot2 = ScoreLost2 = ScorePerCent2 = 0;
    NumEx = 0;
}

void Less1Present() {
    // The titles beside the empty board side.
    NFillWind(0, 0, 319, 199, 0);
    NUMyLoadGraph();
    LoadLesson();
    NPlotBlob(0, 0, kLessonPicture);
    NFillWind(115, 0, 319, 199, 0);
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _MyTxt(3, L(t01000));
    _MyTxt(5, L(t01001));
    settextcolorvga(1, 0, 0);
    Refresh();
    NFadePaletteIn(0, 255, 6);
    if (StopWait()) return;

    // The two players, the squares.
    PanelText(t0101);
    if (StopWait()) return;
    PanelText(t0109);
    if (StopWait()) return;

    // The board alone, without its letters and numbers.
    SaveTable();
    NUMyLoadGraph();
    Load(".\\spr\\_nob.spr", kPlainBoardPointer);
    NPlotBlob(110, 0, kPlainBoard);
    NUMyLoadGraph();
    LoadLesson();
    _RestoreBackGrd(Sq("b6"));
    _RestoreBackGrd(Sq("d8"));
    _RestoreTable();
    Refresh();
    if (StopWait()) return;

    PanelText(t0115);
    if (StopWait()) return;
    // The board with its letters and numbers; the lesson picture covers the panel too.
    SaveTable();
    NPlotBlob(0, 0, kLessonPicture);
    _RestoreTable();
    Refresh();
    if (StopWait()) return;

    _ClearTable();
    _MyTxt(1, L(t0119));
    Refresh();
    if (StopWait()) return;
    // Alt+M that cuts the framing short leaves at once.
    FrameLines(LightColonna, DelLightColonna, t0132, 'A');
    if (MenuReq || StopWait()) return;
    FrameLines(LightTraversa, DelLightTraversa, t0135, '1');
    settextcolorvga(1, 0, 0);
    if (MenuReq || StopWait()) return;

    PanelText(t01241);
    if (StopWait()) return;

    // Every square's name on the board.
    NUMyLoadGraph();
    LoadNamed();
    SaveTable();
    NPlotBlob(kBoardLeft, kBoardTop, kNamedBoard);
    _RestoreTable();
    Refresh();
    NUMyLoadGraph();
    LoadLesson();
    getContinueSosp();
    NPlotBlob(0, 0, kLessonPicture);
    Refresh();
    ClearTable();
}

void ViewHelpLess1() {
    NUMyLoadGraph();
    LoadNamed();
    SaveTable();
    _ClearTable();
    _MyTxt(5, L(t0136));
    NPlotBlob(kBoardLeft, kBoardTop, kNamedBoard);
    Refresh();
    getContinueSosp();
    ClearBoard();
    RestoreTable();
    NUMyLoadGraph();
    LoadLesson();
}

void DrawRipEsattaLess1(int16_t square) {
    SaveTable();
    _ClearTable();
    SaveBoard();
    _ClearBoard();
    _MarkSquare(square);
    char name[3];
    getNameSquare(square, name);
    const int16_t file = int16_t(square % 8), rank = int16_t(square / 8);

    // Up the file to the square: the letter.
    _MyTxt(1, L(t0150));
    _EmptyField();
    for (int16_t r = 0; r < rank - 1; ++r) _Sprite(kShaftUp, int16_t(8 * r + file));
    _Sprite(kHeadUp, int16_t(square - 8));
    _FieldText(std::string(1, name[0]));
    Refresh();
    // A menu request there skips the rest of the display.
    if (getContinueSosp() != in::kMenu) {
        // Along the rank to the square: the number.
        for (int16_t f = 0; f < file - 1; ++f) _Sprite(kShaftRight, int16_t(8 * rank + f));
        _Sprite(kHeadRight, int16_t(square - 1));
        _MyTxt(3, L(t0152));
        _FieldText(std::string(name, 2));
        Refresh();
        getContinueSosp();
    }
    for (int16_t s = 0; s < 64; ++s) _RestoreBackGrd(s);
    _RestoreTable();
    _RestoreBoard();
    settextcolorvga(1, 0, 0);
    Refresh();
}

void ExerciseLess1(std::array<ExLess1, kLess1Count>& series, int16_t& total, int16_t& lost, int16_t& percentage) {
    ClearTable();
    settextcolorvga(1, 1, 0);
    _MyTxt(1, L(L_ESERCIZI));
    _MyTxt(3, L(t01000));
    settextcolorvga(1, 0, 0);
    Refresh();
    getContinueSosp();
    if (MenuR()) return;
    _MyTxt(2, L(t0139));
    Refresh();

    for (;;) {
        if (MenuR()) return;
        if (SelectNumEx(series) == kNoneLeft) return;
        ExLess1& e = series[size_t(NumEx)];
        WriteExXdiY(int16_t(NumEx + 1), kLess1Count);
        ScoreUtil(total, lost, percentage);
        WriteScore(e.value, total, percentage);
        MarkSquare(e.square);
        for (bool again = true; again;) {
            std::string typed;
            switch (gened(typed, kFieldLength, kFieldX, kFieldY, kFieldColour, kFieldBack)) {
                case in::kOK:
                    if (typed.size() == 2 && typed[0] == e.name[0] && typed[1] == e.name[1]) {
                        RispOk();
                        const int16_t won = e.value;
                        Right(e, total, lost, percentage);
                        WriteScore(won, total, percentage);
                        again = false;
                    } else {
                        RispWrong();
                        Penalty(e, total, lost, percentage);
                        WriteScore(e.value, total, percentage);
                        // With nothing left to win there is no "Try again".
                        if (e.value > 0) Riprova();
                    }
                    break;
                case in::kLeft:
                    do --NumEx;
                    while (NumEx >= 0 && series[size_t(NumEx)].value == 0);
                    again = false;
                    break;
                case in::kRight:
                    ++NumEx;
                    again = false;
                    break;
                case in::kHelp:
                    SMarkSquare(e.square);
                    ViewHelpLess1();
                    MarkSquare(e.square);
                    Penalty(e, total, lost, percentage);
                    WriteScore(e.value, total, percentage);
                    // The menu asked for at the help's wait is not lost.
                    if (MenuReq) return;
                    break;
                case in::kAnswer:
                    DrawRipEsattaLess1(e.square);
                    Shown(e, total, lost, percentage);
                    WriteScore(e.value, total, percentage);
                    if (MenuReq) return;
                    break;
                case in::kMenu: return;
                default: break;
            }
        }
        SMarkSquare(e.square);
    }
}

void Less1() {
    PresentBoard(L(t01001));
    LoadLesson();
    Less1Present();
    NUMyLoadGraph();
    LoadLesson();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, kLessonPicture);
    _ClearTable();
    _ClearBoard();
    Refresh();
    if (MenuR()) return;
    TwoSeries({{FirstOpen, FirstRun, &ScoreTot1, &ScorePerCent1},
               {SecondOpen, SecondRun, &ScoreTot2, &ScorePerCent2},
               ResetLess1,
               true});
}
