// Lesson 12, simple checkmates: 12a king and two rooks against king, 12b king and rook
// against king. Each half: a title, the demonstration (repeatable), then the exercise game
// against the engine on the play screen, restarted on request or when it runs long.
#include "lessons/l12_basic_mates.h"

#include "board/board_view.h"
#include "engine/game_driver.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "play/play_screen.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
const char* L(const LangText& t) { return t[size_t(Lang)]; }

constexpr int16_t kEmpty = -1;
constexpr uint8_t kPlayLevel = 1;  // the engine defends at level 1

// A position written as its pieces, for the game driver: board-view codes by square.
template <size_t N>
constexpr std::array<int8_t, 64> Board(const ExPiece (&pieces)[N]) {
    std::array<int8_t, 64> b{};
    b.fill(kEmpty);
    for (const ExPiece& p : pieces) {
        const int file = (p.square[0] | 0x20) - 'a', rank = p.square[1] - '1';
        b[size_t(rank * 8 + file)] = int8_t(p.piece);
    }
    return b;
}

constexpr ExPiece kEx1Pieces[] = {{wR, "g1"}, {wR, "h1"}, {wK, "e2"}, {bK, "a5"}};
constexpr ExPiece kEx1bPieces[] = {{wK, "d4"}, {wR, "h4"}, {bK, "a6"}};

constexpr ExPiece kDemo1Pieces[] = {{wK, "c4"}, {wR, "b8"}, {wR, "a7"}, {bK, "f2"}};
constexpr DemoStep kDemo1Steps[] = {
    {&L12_04, "b8", "e8"}, {&L12_05, "f2", "f3"}, {&L12_06, "a7", "f7"},
    {&L12_05, "f3", "g4"}, {&L12_06, "e8", "g8"}, {&L12_09, "g4", "h5"},
};

constexpr ExPiece kDemo1bPieces[] = {{wK, "d4"}, {wR, "b8"}, {bK, "f1"}};
constexpr DemoStep kDemo1bSteps[] = {
    {&L12_04, "b8", "e8"}, {&L12_05, "f1", "f2"}, {&L12_14, "d4", "d3"}, {&L12_05, "f2", "f3"},
    {&L12_15, "e8", "f8"}, {&L12_06, "f3", "g2"}, {&L12_14, "d3", "e3"}, {&L12_05, "g2", "g3"},
    {&L12_16, "f8", "g8"}, {&L12_09, "g3", "h2"}, {&L12_14, "e3", "f3"}, {&L12_17, "h2", "h1"},
    {&L12_18, "f3", "f2"}, {&L12_05, "h1", "h2"},
};

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// The text from line 1 and the screen refreshed.
void Say(const LangText& t) {
    _MyTxt(1, L(t));
    Refresh();
}

void Present(const MateDemo& demo) {
    _ClearBoard();
    _ClearTable();
    Say(*demo.title);
    if (StopWait()) return;
    _ClearTable();
    PrintConf(demo.pieces);
    Say(L12_03);
    if (StopWait()) return;
    for (const DemoStep& s : demo.steps) {
        PanelText(*s.text);
        Slide(s.from, s.to);
        if (StopWait()) return;
    }
    PanelText(L12_10);
    Slide(demo.mateFrom, demo.mateTo);
    getContinueSosp();
}

// The half's title: the lesson's name on line 1 and the heading from line 3, in colour 1.
void Title(const LangText& name) {
    settextcolorvga(1, 1, 0);
    _MyTxt(1, L(name));
    _MyTxt(3, L(L_12_00));
    settextcolorvga(1, 0, 0);
    Refresh();
}

// The wait on the title and the demonstration until the user goes on (the right arrow on
// the title skips it). False when the user asked for the menu.
bool Demonstrations(void (*present)()) {
    if (getContinueSosp() == in::kRight) return !MenuR();
    for (;;) {
        if (MenuR()) return false;
        present();
        if (MenuR()) return false;
        ClearBoard();
        if (OkContinue() == in::kRight) return !MenuR();
    }
}

// One exercise game, begun again from its position while the user asks for a restart.
int16_t PlayExercise(const MateExercise& ex) {
    _ClearBoard();
    _ClearTable();
    Say(L12_11);
    getContinueSosp();
    if (MenuR()) return in::kMenu;
    int16_t cause = 0;
    do {
        // Every game starts unturned (lesson 13 may have left the board turned, and F2 is
        // off here) and without a space bar left from an earlier game.
        turned = 0;
        StopPressed = 0;
        NewGame = 1;
        Less12 = 1;
        MaxPly = ex.maxPly;
        cause = MainPlay(kPlayLevel, 0, 1, ex.board, NewGame, L12TabInput, L12TabOutput, 1);
    } while (Less12 == in::kYes);
    const bool skipped = Less12 == in::kRight;
    Less12 = 0;
    if (skipped) return in::kRight;
    return MenuR() ? in::kMenu : cause;
}
}  // namespace

const MateDemo L12Demo1{&L12_02, kDemo1Pieces, kDemo1Steps, "f7", "h7"};
const MateDemo L12Demo1b{&L12_13, kDemo1bPieces, kDemo1bSteps, "g8", "h8"};
const MateExercise L12Ex1{Board(kEx1Pieces), 16};
const MateExercise L12Ex1b{Board(kEx1bPieces), 36};
const PlayInput L12TabInput{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const PlayOutput L12TabOutput{0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0};

void PresentL12() { Present(L12Demo1); }
void PresentL12b() { Present(L12Demo1b); }
int16_t L12Exer1() { return PlayExercise(L12Ex1); }
int16_t L12Exer1b() { return PlayExercise(L12Ex1b); }

int16_t ReqLess12Repeat() {
    SaveTable();
    ClearTable();
    MyTxt(1, L(L12_12));
    const int16_t answer = getYNSosp();
    RestoreTable();
    return answer;
}

void L12() {
    OpenBoardScreen(L_12, L_12_00, 1);
    if (!Demonstrations(PresentL12)) return;
    L12Exer1();
    if (MenuR()) return;
    _ClearTable();
    _ClearBoard();
    Title(L_12b);
    if (!Demonstrations(PresentL12b)) return;
    L12Exer1b();
}
