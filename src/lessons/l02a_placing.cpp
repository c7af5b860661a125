// Lesson 2a, placement of the pieces: each group of pieces blinks on its starting squares,
// then two series of exercises ask the user to put pieces on their starting squares one by
// one, with the mouse or with the square cursor (arrows and Insert).
#include "lessons/l02a_placing.h"

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "board/square_picking.h"
#include "lessons/l04_check.h"
#include "lessons/framework/lessons.h"
#include "lessons/framework/exercises.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
constexpr int16_t kWrong = 100;
constexpr int16_t kNoneLeft = -1;
constexpr uint32_t kBlinkPause = 400;       // ms on and off of a group shown in the demonstration
constexpr int16_t kAskX = 19, kAskY = 114;  // where the piece to place is shown in the panel
constexpr int16_t kAskSize = 22;

const char* L(const LangText& t) { return t[size_t(Lang)]; }

// ---- The item lists ----

std::array<PlaceItem, 4> T1{{{wR}, {wR}, {bR}, {bR}}}, T2{{{wR}, {wR}, {bR}, {bR}}};
std::array<PlaceItem, 4> CC1{{{wN}, {wN}, {bN}, {bN}}}, CC2{{{wN}, {wN}, {bN}, {bN}}};
std::array<PlaceItem, 4> A1{{{wB}, {wB}, {bB}, {bB}}}, A2{{{wB}, {wB}, {bB}, {bB}}};
std::array<PlaceItem, 4> R1{{{wK}, {wQ}, {bK}, {bQ}}}, R2{{{wK}, {wQ}, {bK}, {bQ}}};
std::array<PlaceItem, 32> ALL{{{wR}, {wR}, {wN}, {wN}, {wB}, {wB}, {wK}, {wQ},
                               {wP}, {wP}, {wP}, {wP}, {wP}, {wP}, {wP}, {wP},
                               {bR}, {bR}, {bN}, {bN}, {bB}, {bB}, {bK}, {bQ},
                               {bP}, {bP}, {bP}, {bP}, {bP}, {bP}, {bP}, {bP}}};
std::array<PlaceItem, 16> P{{{wP}, {wP}, {wP}, {wP}, {wP}, {wP}, {wP}, {wP},
                             {bP}, {bP}, {bP}, {bP}, {bP}, {bP}, {bP}, {bP}}};

// ---- The demonstration ----

// The groups on their starting squares, each with its name on its own panel line.
constexpr ExPiece kRooks[] = {{wR, "a1"}, {wR, "h1"}, {bR, "a8"}, {bR, "h8"}};
constexpr ExPiece kKnights[] = {{wN, "b1"}, {wN, "g1"}, {bN, "b8"}, {bN, "g8"}};
constexpr ExPiece kBishops[] = {{wB, "c1"}, {wB, "f1"}, {bB, "c8"}, {bB, "f8"}};
constexpr ExPiece kKingsQueens[] = {{wK, "e1"}, {wQ, "d1"}, {bK, "e8"}, {bQ, "d8"}};
constexpr ExPiece kPawns[] = {{wP, "a2"}, {wP, "b2"}, {wP, "c2"}, {wP, "d2"}, {wP, "e2"}, {wP, "f2"},
                              {wP, "g2"}, {wP, "h2"}, {bP, "a7"}, {bP, "b7"}, {bP, "c7"}, {bP, "d7"},
                              {bP, "e7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}};

// The pieces and the name blink three times and stay shown.
void PresentGroup(int16_t line, const LangText& text, std::span<const ExPiece> pieces) {
    settextcolorvga(1, 1, 0);
    for (int i = 0; i < 3; ++i) {
        _DelLine(line);
        for (const ExPiece& p : pieces) _ClearPiece(NameToSquare(p.square));
        Refresh();
        TimDelay(kBlinkPause);
        _MyTxt(line, L(text));
        PrintConf(pieces);
        Refresh();
        TimDelay(kBlinkPause);
    }
    settextcolorvga(1, 0, 0);
}

void PresentRook() { PresentGroup(4, ta2020, kRooks); }
void PresentKnight() { PresentGroup(5, ta2030, kKnights); }
void PresentBishop() { PresentGroup(6, ta2040, kBishops); }
void PresentKing() { PresentGroup(7, ta2050, kKingsQueens); }
void PresentPawn() { PresentGroup(8, ta2060, kPawns); }

void Less2_aPresent() {
    _ClearTable();
    _MyTxt(1, L(ta2010));
    MyRefTable();
    if (StopWait()) return;
    for (void (*group)() : {PresentRook, PresentKnight, PresentBishop, PresentKing}) {
        group();
        if (StopWait()) return;
    }
    PresentPawn();
    if (getContinueSosp() != in::kRight && !MenuR()) ClearBoard();
}

// ---- The exercises ----

// The piece to place, shown in the panel.
void PosPiece(int16_t piece, SpriteSave& shown) {
    NPlotSprite(kAskX, kAskY, piece, shown);
    NRefreshWind(kAskX, kAskY, kAskX + kAskSize, kAskY + kAskSize);
}

void TakeOffAsked(SpriteSave& shown) {
    NClrSprite(shown);
    shown = SpriteSave{};
    Refresh();
}

// The scoring events on an exercise, each followed by the score lines.
void Right(ExPlacement& ex, int16_t& total, int16_t& lost, int16_t& percentage) {
    total = int16_t(total + ex.value);
    ScoreUtil(total, lost, percentage);
    WriteScore(ex.value, total, percentage);
    ex.value = 0;
}

void Penalty(ExPlacement& ex, int16_t& total, int16_t& lost, int16_t& percentage) {
    if (ex.value > 0) {
        --ex.value;
        ++lost;
    }
    ScoreUtil(total, lost, percentage);
    WriteScore(ex.value, total, percentage);
}

// The starting position as help, until a key. False on a menu request.
bool ShowStart() {
    SaveTable();
    SaveBoard();
    _ClearTable();
    _MyTxt(4, L(ta2160));
    MyRefTable();
    DrawStartBoard();
    if (getContinueSosp() == in::kMenu || MenuR()) return false;
    _RestoreBoard();
    _RestoreTable();
    Refresh();
    return true;
}
}  // namespace

std::array<ExPlacement, 5> Ess1{{{T1, 2, &ta2020}, {CC1, 2, &ta2030}, {A1, 2, &ta2040}, {R1, 2, &ta2050},
                                 {ALL, 2, &ta2210}}};
std::array<ExPlacement, 5> Ess2{{{A2, 2, &ta2040}, {CC2, 2, &ta2030}, {T2, 2, &ta2020}, {R2, 2, &ta2050},
                                 {P, 2, &ta2060}}};
int16_t ScoreTot2_a = 0, ScoreLost2_a = 0, ScorePerCent2_a = 0;
int16_t ScoreTot2_aa = 0, ScoreLost2_aa = 0, ScorePerCent2_aa = 0;

void Reset2_a() {
    for (auto* series : {&Ess1, &Ess2})
        for (ExPlacement& ex : *series) {
            ex.value = 2;
            for (PlaceItem& item : ex.items) item = PlaceItem{item.piece};
        }
    ScoreTot2_a = ScoreLost2_a = ScorePerCent2_a = 0;
    ScoreTot2_aa = ScoreLost2_aa = ScorePerCent2_aa = 0;
}

int16_t SelNum(std::span<const ExPlacement> series, int16_t start) {
    const auto count = int16_t(series.size());
    if (count == 0) return kNoneLeft;
    if (start < 0) start = int16_t(count - 1);
    if (start > count - 1) start = 0;
    for (int16_t k = 0; k < count; ++k) {
        const auto i = int16_t((start + k) % count);
        if (series[size_t(i)].value != 0) return i;
    }
    return kNoneLeft;
}

int16_t TestPos(int16_t square, int16_t piece, const ExPlacement& ex) {
    for (const PlaceItem& item : ex.items)
        if (item.placed == 1 && item.square == square) return 0;
    return InitPos[size_t(square)] == piece ? 1 : 0;
}

int16_t Pos(ExPlacement& ex) {
    _ClearBoard();
    _DelLine(1);
    settextcolorvga(1, 1, 0);
    _MyTxt(1, L(*ex.title));
    BackCol();
    NRefreshScreen();
    for (const PlaceItem& item : ex.items)
        if (item.placed == 1) _PrintPiece(item.piece, item.square);
    NRefreshScreen();
    for (PlaceItem& item : ex.items) {
        if (item.placed == 1) continue;
        SpriteSave shown;
        PosPiece(item.piece, shown);
        for (bool asking = true; asking;) {
            const int16_t r = getMouseSquare();
            if (r >= 0 && r < 64) {
                if (!TestPos(r, item.piece, ex)) {
                    TakeOffAsked(shown);
                    return kWrong;
                }
                _DelLine(9);
                item.placed = 1;
                item.square = r;
                PrintPiece(item.piece, r);
                TakeOffAsked(shown);
                asking = false;
            } else if (r == in::kMenu || MenuReq) {
                TakeOffAsked(shown);
                return in::kMenu;
            } else if (r == in::kLeft || r == in::kRight || r == in::kHelp) {
                TakeOffAsked(shown);
                return r;
            }
            // OK, the answer icon and Insert off the board mean nothing here.
        }
    }
    return in::kOK;
}

void ExerLess2_a(std::span<ExPlacement> series, int16_t& total, int16_t& lost, int16_t& percentage) {
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _MyTxt(1, L(L_ESERCIZI));
    _MyTxt(2, L(ta2000));
    settextcolorvga(1, 0, 0);
    MyRefTable();
    if (getContinueSosp() == in::kMenu || MenuR()) return;
    _ClearTable();
    _MyTxt(2, L(ta2120));
    const auto count = int16_t(series.size());
    int16_t i = 0;
    for (;;) {
        _DelLine(9);
        if (MenuR()) return;
        i = SelNum(series, i);
        if (i == kNoneLeft) return;
        ExPlacement& ex = series[size_t(i)];
        WriteExXdiY(int16_t(i + 1), count);
        ScoreUtil(total, lost, percentage);
        WriteScore(ex.value, total, percentage);
        for (bool again = true; again;) {
            switch (Pos(ex)) {
                case in::kOK:
                    RispOk();
                    Right(ex, total, lost, percentage);
                    again = false;
                    break;
                case kWrong:
                    RispWrong();
                    Penalty(ex, total, lost, percentage);
                    Riprova();
                    break;
                case in::kLeft:
                    do --i;
                    while (i >= 0 && series[size_t(i)].value == 0);
                    again = false;
                    break;
                case in::kRight:
                    ++i;
                    again = false;
                    break;
                case in::kHelp:
                    if (!ShowStart()) return;
                    Penalty(ex, total, lost, percentage);
                    break;
                default:
                    if (MenuR()) return;
                    break;
            }
        }
    }
}

void Less2_a() {
    if (!L4Opening(ta2000, ta2001, false, Less2_aPresent)) return;
    TwoSeries({
        .first = {.open = [] { return SelNum(Ess1, 0) != kNoneLeft; },
                  .run = [] { ExerLess2_a(Ess1, ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a); },
                  .total = &ScoreTot2_a,
                  .percentage = &ScorePerCent2_a},
        .second = {.open = [] { return SelNum(Ess2, 0) != kNoneLeft; },
                   .run = [] { ExerLess2_a(Ess2, ScoreTot2_aa, ScoreLost2_aa, ScorePerCent2_aa); },
                   .total = &ScoreTot2_aa,
                   .percentage = &ScorePerCent2_aa},
        .reset = Reset2_a,
        .scoreOfEmptySecond = false,
    });
}
