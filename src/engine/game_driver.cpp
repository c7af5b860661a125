#include "engine/game_driver.h"

#include <algorithm>

#include "engine/evaluate.h"
#include "engine/levels.h"
#include "engine/saved_game.h"
#include "engine/movegen.h"
#include "texts/game_texts.h"
#include "engine/opening_book.h"
#include "engine/pgn.h"
#include "engine/report.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "engine/commands.h"

void gamehooksin();  // the game's search polling (gamehooks.cpp) comes with the driver

int16_t control = 0;
int16_t movecontrol = 0;
int16_t turned = 0;
int16_t exercise = 0;
int16_t inlibrary = 0;

namespace {
PlayInput inputswitches{};
PlayOutput outputlines{};
}  // namespace

const PlayInput* tabInput = &inputswitches;
const PlayOutput* tabOutput = &outputlines;

namespace {

// control never leaves the end of an exercise game once a move has reached it.
void setcontrol(int16_t c) {
    if (control != 3) control = c;
}

void resetmoves() {
    depth = -1;
    clearmovtab();
    slot(-1) = zeromove;
}

void setupstart(int16_t draw) {
    clearboard();
    for (int f = 0; f < 8; ++f) {
        board[f] = {pieces[f], white, 0};
        board[0x10 + f] = {pawn, white, 0};
        board[0x60 + f] = {pawn, black, 0};
        board[0x70 + f] = {pieces[f], black, 0};
    }
    calcpiecetab();
    player = white;
    opponent = black;
    if (draw) {
        colortoplay(player);
        printboard();
    }
}

void setlevel() {
    MyLevel = std::clamp<int16_t>(MyLevel, 0, 9);
    printlevel(MyLevel);
    averagetime = AverageTimeTab[MyLevel];
}

void initplay(uint8_t level) {
    EndGame = 0;
    engineseed(static_cast<uint32_t>(enginems() * 2654435761u));
    calcattacktab();
    MyLevel = std::min<int16_t>(level, 9);
    resetopening();
    averagetime = AverageTimeTab[MyLevel];
}

bool isinitialposition() {
    if (player != white) return false;
    for (int f = 0; f < 8; ++f)
        for (int r = 0; r < 8; ++r) {
            const BoardEntry& e = board[16 * r + f];
            const int16_t piece = r == 0 || r == 7 ? pieces[f] : r == 1 || r == 6 ? int16_t{pawn} : int16_t{empty};
            if (e.piece != piece || (piece && e.color != (r < 4 ? white : black))) return false;
        }
    return true;
}

void boardLoad(uint8_t side, uint8_t keepturn, const std::array<int8_t, 64>& position) {
    newgame(0);
    if (exercise) uselib = 0;
    clearboard();
    if (!keepturn) turned = 1;
    player = programcolor = side & 1;
    opponent = 1 - player;
    for (int v = 0; v < 64; ++v) {
        const int code = position[v];
        if (code >= 2 && code <= 13) insPieceInBoard(MT2ET[code], MT2EC[code], (v / 8) * 16 + v % 8);
    }
    calcpiecetab();
    clearhint();
    if (!isinitialposition()) {
        // The library knows games from the initial position only.
        uselib = 0;
        slot(-1).captured = 0;
    }
    recordstart();  // the game begins from the position set up
}

void userturn() {
    analysis = 0;
    opan = 0;
    PrintWaitingForPC(0);
    do {
        readcom();
        smalltalk();
    } while (!thereIsCommand() && curopt != MENUQUIT);
    control = curopt == MENUQUIT ? 3 : 1;
}

void takebackone() {
    if (depth <= -historyslots || !ismove(slot(depth))) {
        error(moveErr);
        return;
    }
    EndGame = 0;
    takebackmove(slot(depth));
    printBackMove(slot(depth + 1));
    clearhint();
    printmove(static_cast<int16_t>(moveno - 1), opponent, depth);
    printcomment();
}

void replayone() {
    if (depth >= -1 || !ismove(slot(depth + 1))) {
        error(moveErr);
        return;
    }
    makemove(slot(depth + 1));
    clearhint();
    printForwdMove(slot(depth));
    printmove(static_cast<int16_t>(moveno - 1), opponent, depth);
    printcomment();
}

void docommand() {
    ClearWaitingForPC();
    mainoption();
    control = 0;
    switch (curopt) {
    case QUIT: error(optErr); break;
    case NEWGAME:
        EndGame = 0;
        newgame(1);
        ClearPrints();
        break;
    case TURNBOARD:
        turned ^= 1;
        RotateBoard(turned);
        break;
    case PLAYMOVE:
        if (!EndGame) control = 2;
        break;
    case BACKMOVE: takebackone(); break;
    case LEVEL:
        setlevel();
        curopt = 0;
        break;
    case HINTMOVE:
        if (!EndGame) {
            computehint();
            printhint(hintline);
        }
        break;
    case SAVEGAME: saveit(); break;
    case LOADGAME:
        if (loadit()) {
            printboard();
            ClearPrints();
        }
        break;
    case FORWARDMOVE:
        if (!EndGame) replayone();
        break;
    case ENTERMOVE:
        adjustmoves();
        enterkeymove();
        storemoves();
        if (control != 3) control = 2;
        break;
    case MENUQUIT: control = 3; break;
    default: break;  // EDITBOARD, PVVALUE
    }
    emptyCommand();
}

void thinkmove() {
    startanalysis();
    adjustmoves();
    calclibno();
    depth = 0;
    inlibrary = libno && findopeningmove();
    if (!inlibrary) findlevelmove(maxlevel);
    depth = -1;
    movecontrol = 1;
}

void playmove() {
    slot(0) = mainline[0];
    for (int i = 1; i <= maxply; ++i) hintline[i - 1] = mainline[i];
    hintline[maxply] = zeromove;
    hintevalu = mainevalu;
    if (!ismove(slot(0))) {
        setcontrol(0);
        return;
    }
    entermove(slot(0));
    storemoves();
    if (fiftymovecnt() < 100 && repetition(0) < 3)
        movecontrol = 2;
    else
        setcontrol(0);  // a draw the engine's move completed ends an exercise game
}

// Thinks on the user's time with the expected reply made; the user's move or command ends it.
void ponder() {
    const ChessMove expected = hintline[0];
    ++depth;
    const bool legal = ismove(expected) && killmovgen(expected) && !leavesincheck(expected);
    --depth;
    if (!legal || control == 3) {
        setcontrol(0);
        return;
    }
    PrintWaitingForPC(0);
    analysis = 0;
    opan = 1;
    slot(0) = expected;
    makemove(slot(0));
    storemoves();
    depth = 0;
    findlevelmove(maxlevel);
    depth = -1;
    opan = 0;
    if (analysis) {
        // The user played the expected reply: the search became the engine's own.
        PrintWaitingForPC(1);
        movecontrol = 1;
        return;
    }
    takebackmove(slot(depth));
    adjustmoves();  // the expected reply was never played: it is not a move to replay
    setcontrol(thereIsCommand() ? 1 : 0);
}

void engineturn() {
    PrintWaitingForPC(1);
    movecontrol = 0;
    do {
        switch (movecontrol) {
        case 0: thinkmove(); break;
        case 1: playmove(); break;
        default: ponder(); break;
        }
        colortoplay(programcolor);
    } while (control == 2);
}

}  // namespace

void newgame(int16_t draw) {
    inlibrary = 0;
    maxlevel = maxply;
    setupstart(draw);
    resetmoves();
    uselib = haslibrary() ? 200 : 0;
    slot(-1).captured = 1;  // a game from the initial position: the library may be used
    initchesstime();
    programcolor = white;
    moveno = 0;
    clearhint();
    clearpvtable();
    initnode(nodes);
    chClock.elapsed = 0;
    control = 0;
    recordstart();
}

int16_t correctBoard() {
    int count[2] = {0, 0}, kings[2] = {0, 0};
    for (int s = 0; s < 120; ++s) {
        if (!onboard(s) || !board[s].piece) continue;
        const int c = board[s].color & 1;
        ++count[c];
        if (board[s].piece == king) ++kings[c];
        if (board[s].piece == pawn && onlastrank(s)) return 0;  // it would step off the board
    }
    for (int c = white; c <= black; ++c)
        if (count[c] > pieceslots || kings[c] != 1) return 0;
    resetmoves();
    calcpiecetab();
    uselib = 0;
    clearhint();
    return !attacks(player, kingsquare(opponent));
}

void adjustmoves() {
    const int shift = -1 - depth;
    if (shift <= 0) return;
    for (int p = -1; p >= -historyslots; --p) slot(p) = p - shift >= -historyslots ? slot(p - shift) : zeromove;
    depth = -1;
}

void computehint() {
    if (ismove(hintline[0])) return;
    adjustmoves();
    calclibno();
    depth = 0;
    if (!(libno && findopeningmove())) {
        analysis = 1;
        opan = 0;
        findmove(1);
    }
    depth = -1;
    hintline[0] = mainline[0];
    hintline[1] = zeromove;
    hintevalu = static_cast<int16_t>(-mainevalu);
}

int16_t MainPlay(uint8_t level, uint8_t side, uint8_t keepturn, const std::array<int8_t, 64>& position,
                 int16_t newgameflag, const PlayInput& input, const PlayOutput& output, uint8_t exercisegame) {
    gamehooksin();
    inputswitches = input;
    outputlines = output;
    exercise = exercisegame;
    if (newgameflag) {
        initplay(level);
        boardLoad(side, keepturn, position);
    }
    ClearPrints();
    printboard();
    control = 0;
    while (control != 3) {
        switch (control) {
        case 0: userturn(); break;
        case 1: docommand(); break;
        default: engineturn(); break;
        }
        colortoplay(programcolor);
    }
    return endCause;
}
