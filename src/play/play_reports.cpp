// The play screen's panel while a game runs: the title, who plays which colour, the side to
// move, the waiting message, the level, the clocks, the last two pairs of moves and the
// comments. Each report goes to the line the lesson's output table gives it (0: not shown).
#include <cstdio>
#include <cstring>

#include "engine/game_driver.h"
#include "texts/game_texts.h"
#include "engine/playio.h"
#include "engine/game_state.h"
#include "engine/commands.h"
#include "graphics/screen.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "play/games_pgn.h"
#include "play/play_screen.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
constexpr uint8_t kPlain = 0, kHeading = 1, kWarning = 6;
constexpr uint32_t kWarnBlink = 200;  // ms on and off

// Report numbers in the output table.
enum : size_t {
    kTitle, kEngineColour, kUserColour, kWhiteClock, kBlackClock, kPrevPair, kCurPair, kComment, kToMove,
    kWaiting, kLevel
};

const char* L(const LangText& t) { return t[size_t(Lang)]; }

int16_t Line(size_t report) { return tabOutput ? int16_t((*tabOutput)[report]) : 0; }

void RefStrip(int16_t line) {
    const int16_t y = PanelLineY(line);
    NRefreshWind(kPanelX1, y, kPanelX2, int16_t(y + 8));
}

bool IsOdd(int n) { return n % 2 != 0; }

// The colour the panel says the engine plays (printWhoPlay's last word).
int16_t engineColour = 0;

// A finished game (checkmate or stalemate) says so on the side-to-move and waiting lines,
// whatever the driver reports after it, until a new game, a load or a take-back.
bool Finished() { return EndGame != 0; }

void ShowFinished(int16_t cause = endCause) {
    if (const int16_t l = Line(kToMove)) MyTxt(l, L(cause == 1 ? commentCM : commentSM));
    if (const int16_t l = Line(kWaiting)) {
        _DelLine(l);
        _DelLine(int16_t(l + 1));
        _WrTxt(l, L(_GameOver));
        // Lesson 12's games have no F1: the lesson goes on by itself after the box.
        if (Less12 == 0) _WrTxt(int16_t(l + 1), L(_GameAgain));
        MyRefTable();
    }
}
}  // namespace

void WriteTitle(int16_t line) {
    if (line < 1 || line > 13) return;
    _DelLine(line);
    const int16_t w = TestLen(EngineName);
    settextcolorvga(1, kHeading, 0);
    _textvga(1, int16_t(55 - w / 2), PanelLineY(line), EngineName);
    settextcolorvga(1, kPlain, 0);
    RefStrip(line);
}

void printWhoPlay(int16_t color) {
    const int16_t e = Line(kEngineColour), u = Line(kUserColour);
    // After the end nobody is to move: the colours stay as they were played.
    if (Finished()) return;
    engineColour = int16_t(color & 1);
    if (e == 0 || u == 0) return;
    _MyTxt(e, L(whoEngine[size_t(color & 1)]));
    MyTxt(u, L(whoMan[size_t(1 - (color & 1))]));
}

void colortoplay(int16_t side) {
    GameLogLook(false);  // the driver shows the side to move between turns: the position stands
    if (Finished()) {
        ShowFinished();
        return;
    }
    if (const int16_t l = Line(kToMove)) MyTxt(l, L(side == 1 ? black2play : white2play));
}

void PrintWaitingForPC(int16_t engine) {
    if (Finished()) {
        ShowFinished();
        return;
    }
    printWhoPlay(int16_t(engine == 1 ? programcolor : 1 - programcolor));
    const int16_t l = Line(kWaiting);
    if (l == 0) return;
    // Both lines are cleared: the other message may have taken two.
    _DelLine(l);
    _DelLine(int16_t(l + 1));
    MyTxt(l, L(engine == 1 ? waitPL : waitPC));
}

void ClearWaitingForPC() {
    const int16_t l = Line(kWaiting);
    // A finished game keeps saying so; a move about to be entered says whose turn follows
    // as soon as it is shown (ShowTurnAfterMove).
    if (l == 0 || Finished() || curopt == ENTERMOVE) return;
    _DelLine(l);
    _DelLine(int16_t(l + 1));
    MyRefTable();
}

void ShowTurnAfterMove() {
    // A hint is shown and taken back, and a replayed move leaves the turn to the user: the
    // driver reports those itself.
    if (curopt == HINTMOVE || curopt == FORWARDMOVE) return;
    // A move that ends the game says so at once, before its slide and its box.
    if (const int16_t end = gameover()) {
        ShowFinished(end);
        return;
    }
    // The move just made (player is the side to move now) passes the turn from the party the
    // panel named to the other one.
    const bool engineMoved = opponent == engineColour;
    colortoplay(player);
    PrintWaitingForPC(engineMoved ? 0 : 1);
}

void printlevel(int16_t level) {
    const int16_t l = Line(kLevel);
    if (l == 0) return;
    char s[64];
    std::snprintf(s, sizeof s, L(levelMsg), int(level));
    MyTxt(l, s);
}

void PrintTime(int16_t line, const char* label, const char* value) {
    if (line < 1 || line > 13) return;
    _DelLine(line);
    _textvga(1, 9, PanelLineY(line), label);
    _textvga(1, 54, PanelLineY(line), value);
    RefStrip(line);
}

void printtime(int16_t color, double seconds) {
    const int16_t l = Line(color == 0 ? kWhiteClock : kBlackClock);
    if (l == 0) return;
    const long s = seconds > 0 ? long(seconds) : 0;
    char value[32];
    std::snprintf(value, sizeof value, "%01d.%02d.%02d", int(s / 3600), int(s % 3600 / 60), int(s % 60));
    PrintTime(l, L(color == 0 ? whiteTime : blackTime), value);
}

void sprintm(char field[5], const ChessMove& move, int ply) {
    if (ply < 0 || move.piece == empty) return;
    if (move.special && move.piece == king) {
        std::memcpy(field, move.to % 16 == 2 ? "000 " : "00  ", 4);
        return;
    }
    field[0] = char('A' + move.from % 16);
    field[1] = char('1' + move.from / 16);
    field[2] = char('A' + move.to % 16);
    field[3] = char('1' + move.to / 16);
}

void PrintMove(int16_t line, const char* number, const char* white, const char* black) {
    if (line < 1 || line > 13) return;
    _DelLine(line);
    if (number[0] != 0 && number[0] != ' ') {
        const int16_t y = PanelLineY(line);
        settextcolorvga(1, kHeading, 0);
        _textvga(1, 9, y, number);
        _textvga(1, 34, y, white);
        _textvga(1, 69, y, black);
        settextcolorvga(1, kPlain, 0);
    }
    RefStrip(line);
}

void printmove(int16_t n, int16_t, int p) {
    char prevNumber[8] = "    ", prevWhite[5] = "    ", prevBlack[5] = "    ";
    char curNumber[8] = "    ", curWhite[5] = "    ", curBlack[5] = "    ";
    const int pair = n / 2;
    // The pair before the move's own starts two plies back from White's move, three from
    // Black's.
    const int back = IsOdd(n) ? 3 : 2;
    const int first = p - back, k = n - back;
    if (pair != 0) std::snprintf(prevNumber, sizeof prevNumber, "%02d.", pair);
    sprintm(prevWhite, historyslot(first), k);
    sprintm(prevBlack, historyslot(first + 1), k + 1);
    std::snprintf(curNumber, sizeof curNumber, "%02d.", pair + 1);
    sprintm(curWhite, historyslot(first + 2), k + 2);
    if (IsOdd(n)) sprintm(curBlack, historyslot(p), n);
    const int16_t l1 = Line(kPrevPair), l2 = Line(kCurPair);
    if (l1 == 0 || l2 == 0) return;
    PrintMove(l1, prevNumber, prevWhite, prevBlack);
    PrintMove(l2, curNumber, curWhite, curBlack);
}

void CheckWarn(int16_t line, const char* text) {
    settextcolorvga(1, kWarning, 0);
    _DelLine(line);
    for (int i = 0; i < 4; ++i) {
        WrTxt(line, text);
        TimDelay(kWarnBlink);
        DelLine(line);
        TimDelay(kWarnBlink);
    }
    settextcolorvga(1, kPlain, 0);
    _DelLine(line);
}

void printComments(int16_t kind, int16_t n) {
    char s[64];
    const int16_t l = Line(kComment);
    switch (kind) {
        case 1:
        case 2:
            // The panel says that the game is over before the box tells how.
            ShowFinished();
            SendPlayMsg(kind == 1 ? commentCM : commentSM);
            break;
        case 3:
            std::snprintf(s, sizeof s, L(n == 1 ? commentFC : commentFCtot), int(n));
            SendMsg(s);
            break;
        case 4:
            if (l == 0) break;
            CheckWarn(l, L(commentC));
            MyTxt(l, L(commentC));
            break;
        case 5: SendPlayMsg(commentFM); break;
        case 6: SendPlayMsg(commentTR); break;
        case 8:
            if (l != 0) MyTxt(l, L(commentLC));
            break;
        case 9:
            if (l != 0) MyTxt(l, L(commentSC));
            break;
        case 10:
            if (l != 0) MyTxt(l, L(commentSaved));
            break;
        default: break;
    }
    // Checkmate, stalemate and the draws end the game: it is kept as it stands.
    if (kind == 1 || kind == 2 || kind == 5 || kind == 6) GameLogKeep();
}

void ClearComments() {
    if (const int16_t l = Line(kComment)) DelLine(l);
}

void ClearPrints() {
    if (const int16_t l = Line(kTitle)) WriteTitle(l);
    if (Line(kWhiteClock) != 0 && Line(kBlackClock) != 0) {
        printtime(white, chesstime[white].elapsed);
        printtime(black, chesstime[black].elapsed);
    }
    for (size_t r : {kEngineColour, kUserColour, kComment, kToMove})
        if (const int16_t l = Line(r)) _DelLine(l);
    if (const int16_t l = Line(kWaiting)) {
        _DelLine(l);
        _DelLine(int16_t(l + 1));
    }
    if (Line(kPrevPair) != 0 && Line(kCurPair) != 0) printmove(int16_t(moveno - 1), programcolor, -1);
    printlevel(MyLevel);
}
