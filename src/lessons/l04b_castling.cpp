// Lesson 4.b, castling: short and long castling shown, two positions where castling is not
// allowed, then three castling exercises without a score; a wrong click in the third earns
// the advice to review the lesson.
#include <array>

#include "board/board_view.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "board/square_picking.h"
#include "lessons/l04_check.h"
#include "lessons/framework/lessons.h"
#include "panel/panel.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

// May Black castle? No: the bishop on c4 watches g8.
const std::array<ExPiece, 6> ExCnfArr0{{{wB, "c4"}, {bK, "e8"}, {bR, "h8"}, {bP, "f6"}, {bP, "g7"}, {bP, "h7"}}};
// May Black castle? Yes.
const std::array<ExPiece, 6> ExCnfArr1{{{wR, "d1"}, {bK, "e8"}, {bR, "h8"}, {bP, "g6"}, {bP, "g7"}, {bR, "h7"}}};
// Where do the king and the rook go in long castling? c1, then d1.
const std::array<ExPiece, 5> ExCnfArr2{{{wR, "a1"}, {wK, "e1"}, {wP, "a2"}, {wP, "b2"}, {wP, "c2"}}};

namespace {
bool Leaves(int16_t r) { return r == in::kMenu || r == in::kLeft || r == in::kRight; }
}  // namespace

int16_t AskCastlingIllegal(const std::vector<int16_t>& line, void (*onYes)()) {
    for (;;) {
        const int16_t r = getYN();
        if (Leaves(r)) return r;
        if (r == in::kNo) return in::kOK;
        if (r != in::kYes) continue;
        if (onYes) onYes();
        RispWrong();
        SaveTable();
        SaveBoard();
        PanelText(t4b26);
        ArrOOB();
        MarkAll(line);
        if (getContinueSosp() == in::kMenu || MenuR()) return in::kMenu;
        _RestoreTable();
        _RestoreBoard();
        for (const int16_t s : line) _SMarkSquare(s);
        Refresh();
    }
}

namespace {
constexpr int16_t kExercises = 3;

// The castling position of the demonstration, and the two pieces that restrict it.
constexpr ExPiece kCastling[] = {{wP, "a2"}, {wP, "b2"}, {wP, "f2"}, {wP, "g2"},
                                 {wP, "h2"}, {wR, "h1"}, {wR, "a1"}, {wK, "e1"}};
constexpr ExPiece kRookOnD8[] = {{bR, "d8"}};
constexpr ExPiece kBishopOnA5[] = {{bB, "a5"}};

// 1 when the user clicked a wrong square in the last run of the third exercise.
int16_t err = 0;

const char* L(const LangText& t) { return t[size_t(Lang)]; }

// The castling position under its title, then castled. False when the demonstration is to end.
bool ShowCastling(const LangText& title, void (*castle)()) {
    _ClearBoard();
    _ClearTable();
    MyTxt(1, L(title));
    PrintConf(kCastling);
    Refresh();
    if (StopWait()) return false;
    castle();
    return !StopWait();
}

void PresentArr() {
    if (!ShowCastling(t4b01c, ArrOOW)) return;
    if (!ShowCastling(t4b01l, ArrOOOW)) return;

    _ClearTable();
    _MyTxt(1, L(t4b02));
    _ClearBoard();
    PrintConf(kCastling);
    PrintConf(kRookOnD8);
    const auto dFile = Squares({"d1", "d2", "d3", "d4", "d5", "d6", "d7"});
    for (const int16_t s : dFile) _MarkSquare(s);
    Refresh();
    if (StopWait()) return;
    ArrOOW();
    if (StopWait()) return;

    _ClearTable();
    _MyTxt(1, L(t4b09));
    _ClearBoard();
    PrintConf(kCastling);
    PrintConf(kBishopOnA5);
    const auto diagonal = Squares({"b4", "c3", "d2", "e1"});
    for (const int16_t s : diagonal) _MarkSquare(s);
    Refresh();
    if (StopWait()) return;
    MovePiece(NameToSquare("e1"), NameToSquare("e2"));
    for (const int16_t s : diagonal) _SMarkSquare(s);
    Refresh();
    getContinueSosp();
}

// The start of every castling exercise: its position, question and counter.
void StartExercise(std::span<const ExPiece> pieces, const LangText& question, int16_t n) {
    _ClearBoard();
    _ClearTable();
    PrintConf(pieces);
    _MyTxt(1, L(question));
    _WriteExXdiY(n, kExercises);
    Refresh();
}

int16_t ExreArr0() {
    StartExercise(ExCnfArr0, L4b1, 1);
    const int16_t r = AskCastlingIllegal(Squares({"d5", "e6", "f7", "g8"}), nullptr);
    if (r == in::kOK) RispOk();
    return r;
}

int16_t ExreArr1() {
    StartExercise(ExCnfArr1, L4b1, 2);
    for (;;) {
        const int16_t r = getYN();
        if (Leaves(r)) return r;
        if (r == in::kYes) {
            RispOk();
            ArrOOB();
            return in::kOK;
        }
        if (r == in::kNo) {
            RispWrong();
            Riprova();
        }
    }
}

int16_t ExreArr2() {
    err = 0;
    StartExercise(ExCnfArr2, t4b29, 3);
    for (;;) {
        const int16_t r = getMouseSquare();
        if (Leaves(r)) return r;
        if (r < 0 || r > 63) continue;
        if (r == NameToSquare("c1")) break;
        RispWrong();
        Riprova();
        err = 1;
    }
    RispOk();
    MovePiece(NameToSquare("e1"), NameToSquare("c1"));
    _ClearTable();
    _MyTxt(1, L(t4b33));
    _WriteExXdiY(3, kExercises);
    Refresh();
    for (;;) {
        const int16_t r = getMouseSquare();
        if (Leaves(r)) return r;
        if (r < 0 || r > 63) continue;
        if (r == NameToSquare("d1")) {
            RispOk();
            MovePiece(NameToSquare("a1"), NameToSquare("d1"));
            return in::kOK;
        }
        RispWrong();
        Riprova();
        err = 1;
    }
}

// The next unsolved exercise after `from` going forward (+1) or back (-1), the current one
// last; -1 when every one is solved.
int16_t NextUnsolved(const std::array<bool, kExercises>& solved, int16_t from, int16_t dir) {
    for (int16_t k = 1; k <= kExercises; ++k) {
        const auto c = int16_t(((from + dir * k) % kExercises + kExercises) % kExercises);
        if (!solved[size_t(c)]) return c;
    }
    return -1;
}

void ExerArr() {
    std::array<bool, kExercises> solved{};
    int16_t current = 0;
    for (;;) {
        if (MenuR()) return;
        if (solved[size_t(current)]) break;
        const int16_t r = current == 0 ? ExreArr0() : current == 1 ? ExreArr1() : ExreArr2();
        if (r == in::kOK) {
            solved[size_t(current)] = true;
            current = NextUnsolved(solved, current, 1);
            if (current < 0) break;
        } else if (r == in::kRight) {
            current = NextUnsolved(solved, current, 1);
        } else if (r == in::kLeft) {
            current = NextUnsolved(solved, current, -1);
        }
    }
    if (MenuR()) return;
    if (err == 1) {
        _ClearTable();
        _MyTxt(1, L(t4b40));
        MyRefTable();
        getContinueSosp();
    }
}
}  // namespace

void L4b() {
    if (!L4Opening(t4b0, t4b1, false, PresentArr)) return;
    if (MenuR()) return;
    PresEx(t4b0);
    ExerArr();
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
}
