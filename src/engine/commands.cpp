#include "engine/commands.h"

#include <algorithm>
#include <cstring>

#include "engine/game_driver.h"
#include "engine/movegen.h"
#include "texts/game_texts.h"
#include "engine/report.h"
#include "engine/search.h"
#include "engine/game_state.h"

CommandText command{};
int16_t curopt = 0;
int16_t fromreadopt = 0;

namespace {

// The word of each option.
constexpr std::array<const char*, 14> strComm = {"QUIT",     "NEWGAME",  "TURNBOARD", "PLAYMOVE", "BACKMOVE",
                                                 "LEVEL",    "HINTMOVE", "SAVEGAME",  "LOADGAME", "FORWARDMOVE",
                                                 "EDITBOARD", "PVVALUE", "    ",      " "};

// The piece of keymove's promotion was chosen by the user already (while the engine thought
// ahead), so entering it asks no more.
bool promotionchosen = false;

void setcommand(const char* word) {
    std::strncpy(command.data(), word, command.size() - 1);
    command.back() = 0;
}

bool ispromotion(const ChessMove& m) { return m.special && m.piece >= queen && m.piece <= knight; }

// The user's piece for a promotion of player's pawn.
int16_t askpiece() {
    const int16_t p = AskPromotePawn();
    return p >= queen && p <= knight ? p : int16_t{queen};
}

void entermovetext() {
    int8_t to, from;
    if (!isCommandMove(to, from)) return;
    ++depth;
    keymove = zeromove;
    promotionchosen = false;
    initmovgen();
    for (int i = 0; i < bufcount; ++i)
        if (buffer[i].to == to && buffer[i].from == from) {
            keymove = buffer[i];  // for a promotion the queen's, which entermove lets the user change
            break;
        }
    const LangText* refusal = !ismove(keymove) ? &wrgMoveMsg : leavesincheck(keymove) ? &wrgMoveCheckMsg : nullptr;
    --depth;
    if (refusal) {
        keymove = zeromove;
        error(*refusal);
        emptyCommand();
        return;
    }
    setCommandMove();
    curopt = fromreadopt = ENTERMOVE;
}

}  // namespace

void readcom() {
    const int16_t code = getPlayerMove(turned, command, MyLevel, *tabInput, moveno);
    command.back() = 0;
    fromreadopt = curopt = code2opt(code);
    if (curopt != QUIT) setcommand(strComm[curopt]);
}

int16_t code2opt(int16_t code) {
    switch (code) {
    case 64: return EndGame ? QUIT : PLAYMOVE;
    case 65: return BACKMOVE;
    case 66: return EndGame ? QUIT : FORWARDMOVE;
    case 67: return EndGame ? QUIT : HINTMOVE;
    case 110: return MENUQUIT;
    case 0x3B00: return NEWGAME;
    case 0x3C00: return TURNBOARD;
    case 0x3F00: return LEVEL;
    case 0x4100: return SAVEGAME;
    case 0x4200: return LOADGAME;
    default: return QUIT;
    }
}

void mainoption() { curopt = fromreadopt; }
void emptyCommand() { command[0] = 0; }
int16_t noCommand() { return command[0] < 'A' || command[0] > 'Z'; }
void setCommandMove() { setcommand("Move"); }
int16_t testCommandMove() { return std::strcmp(command.data(), "Move") == 0; }

int8_t calcsquare(char file, char rank) {
    if (file < 'A' || file > 'H' || rank < '1' || rank > '8') return -1;
    return static_cast<int8_t>(16 * (rank - '1') + (file - 'A'));
}

int16_t isCommandMove(int8_t& to, int8_t& from) {
    if (std::strlen(command.data()) != 4) return 0;
    from = calcsquare(command[0], command[1]);
    to = calcsquare(command[2], command[3]);
    return from >= 0 && to >= 0;
}

void error(const LangText& text) { SendPlayMsg(text); }

void smalltalk() {
    if (curopt == QUIT) {
        if (noCommand()) {
            error(wrgInputMsg);
            emptyCommand();
        } else if (!analysis) {
            entermovetext();
        }
    } else if (curopt == HINTMOVE) {
        if (analysis) {
            printhint(mainline);
            emptyCommand();
        } else if (ismove(hintline[0])) {
            printhint(hintline);
            emptyCommand();
        }
    }
}

// --- Game moves --------------------------------------------------------------------------

void stopclock() {
    if (running) {
        stoptime(chesstime[runcolor]);
        printtime(runcolor, chesstime[runcolor].elapsed);
    }
    running = 0;
}

void startclock(int16_t color) {
    stopclock();
    runcolor = color;
    running = 1;
    starttime(chesstime[color]);
}

void entermove(ChessMove& move) {
    const int p = depth + 1;  // the move's slot
    ClearComments();
    if (ispromotion(move) && move.piece == queen && control == 0 && !promotionchosen) move.piece = askpiece();
    promotionchosen = false;
    printmove(moveno, programcolor, p);
    makemove(move);
    printForwdMove(move);
    printcomment();
    startclock(programcolor);
}

void enterkeymove() {
    slot(depth + 1) = keymove;
    clearhint();
    entermove(slot(depth + 1));
}

// The user's move while the engine thinks ahead on its expected reply (in slot depth + 1,
// taken off the board): true when it is that reply. A promotion's piece is the user's choice
// even then.
bool expectedreply() {
    const ChessMove& expected = slot(depth + 1);
    if (ispromotion(keymove) && keymove.from == expected.from && keymove.to == expected.to && ispromotion(expected)) {
        keymove.piece = askpiece();
        promotionchosen = true;
    }
    return eqmove(keymove, expected);
}

int16_t gameover() {
    ++depth;
    initmovgen();
    bool canmove = false;
    for (int i = 0; i < bufcount && !canmove; ++i) canmove = !leavesincheck(buffer[i]);
    --depth;
    if (canmove) return 0;
    return attacks(opponent, kingsquare(player)) ? 1 : 2;
}

void printcomment() {
    const bool canmove = gameover() == 0;
    const bool incheck = attacks(opponent, kingsquare(player));
    int16_t cause = 0, n = 0;
    if (!canmove) {
        EndGame = 1;
        if (exercise) control = 3;
        cause = endCause = incheck ? 1 : 2;
    } else if (hintevalu >= 29824) {
        cause = 3;
        n = static_cast<int16_t>((31936 - hintevalu) / 256);
    }
    if (incheck && canmove) {
        cause = 4;
    } else if (canmove || !incheck) {  // a checkmate stays one, whatever the counts say
        if (fiftymovecnt() >= 100) {
            if (exercise) control = 3;
            endCause = 5;
            cause = 5;
        } else if (repetition(0) >= 3) {
            if (exercise) control = 3;
            endCause = 3;
            cause = 6;
        }
    }
    if (cause) printComments(cause, n);
}

void printhint(const std::array<ChessMove, maxply + 1>& line) {
    const ChessMove m = line[0];
    if (!ismove(m)) return;
    ++depth;
    const bool legal = killmovgen(m) && !leavesincheck(m);
    --depth;
    if (!legal) return;
    for (int i = 0; i < 2; ++i) {
        makemove(m);
        printForwdMove(m);
        takebackmove(m);
        printBackMove(m);
    }
}
