// The search's polling for the game on the play screen. Only these functions live here, so a
// front end with its own polling (the UCI engine, the unit tests of the search) never pulls
// this file in; the game driver does (gamehooksin), and a second definition then fails to link.

#include "engine/game_driver.h"
#include "engine/report.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "engine/commands.h"

void gamehooksin() {}

namespace {
uint32_t calls = 0;
uint32_t sincelook = 0;
uint64_t lastlook = 0;
uint64_t lastnodes = UINT64_MAX;

// The play screen is looked at every few milliseconds, not after every move the search tries,
// and at the first move of every search.
bool timetolook() {
    const uint64_t n = nodecount(nodes);
    const bool newsearch = n < lastnodes;
    lastnodes = n;
    ++sincelook;
    if (!newsearch && ++calls % 64 != 0) return false;
    const uint64_t now = enginems();
    if (!newsearch && now - lastlook < 4 && now >= lastlook && sincelook < 16384) return false;
    lastlook = now;
    sincelook = 0;
    return true;
}
}  // namespace

namespace {
// The user is read only when there is something to read, and then only with the search line
// taken off the board (in searchtalk): the search never waits here.
bool userwaiting = false;
}  // namespace

void scankeys() {
    emptyCommand();
    if (timetolook() && (analysis ? StopKey() : InputPending())) userwaiting = true;
}

// The search on the user's time is done: the user's next command is waited for (in
// searchtalk, with the game position on the board).
void waitkeys() { userwaiting = true; }

int16_t thereIsCommand() { return command[0] != 0 || userwaiting; }

void searchtalk() {
    if (userwaiting) {
        userwaiting = false;
        readcom();
    }
    mainoption();
    smalltalk();
    if (!thereIsCommand()) return;
    if (analysis) {
        // Thinking about its own move: play the best move so far, or stop for the menu.
        if (curopt == PLAYMOVE || curopt == MENUQUIT)
            skipsearch = 1;
        else
            emptyCommand();
        return;
    }
    skipsearch = 1;
    if (opan && testCommandMove() && expectedreply()) {
        // The expected reply: it is played, and the search goes on as the engine's own.
        skipsearch = 0;
        enterkeymove();
        emptyCommand();
        startanalysis();
    }
}

void printiteration() {}
