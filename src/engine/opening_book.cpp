#include "engine/opening_book.h"

#include <cstdio>

#include "engine/movegen.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "platform/safefile.h"

std::vector<uint8_t> openings(1, 0);
int16_t libno = 0;
int16_t uselib = 0;
int16_t bookfound = 0;
std::string libraryname = "OPENING.LIB";

namespace {

int8_t libdepth = -1;  // the game's depth when calclibno began

int size() { return static_cast<int>(openings.size()); }

// Skips the node at libno with its whole subtree (or runs to the end of a damaged table).
void skipalternative() {
    int balance = 0;
    do {
        const uint8_t b = openings[libno];
        if (b & libreplies) ++balance;
        if (b & liblast) --balance;
        ++libno;
    } while (balance > 0 && libno < size());
    if (balance != 0) libno = static_cast<int16_t>(size());
}

// The ordinal of the move among those initmovgen generates, or -1.
int ordinal(const ChessMove& m) {
    initmovgen();
    for (int i = 0; i < bufcount; ++i)
        if (eqmove(buffer[i], m)) return i;
    return -1;
}

// Follows the game's move in slot depth from the node at libno to its first reply.
void findnode() {
    ++libno;
    if (depth > libdepth) {
        bookfound = 1;
        return;
    }
    const int k = ordinal(slot(depth));
    if (k < 0 || k > libordinal) return;
    while (libno < size() && (openings[libno] & libordinal) != k && !(openings[libno] & liblast)) skipalternative();
    if (libno >= size() || (openings[libno] & (libordinal | libreplies)) != k + libreplies) return;
    ChessMove& m = slot(depth);
    makemove(m);
    findnode();
    takebackmove(m);
}

}  // namespace

void setopenings(const std::vector<uint8_t>& bytes) {
    openings = bytes.size() >= 2 ? bytes : std::vector<uint8_t>(1, 0);
    if (openings.size() > maxlibrary) openings.resize(maxlibrary);
    openings[0] = openings.size() >= 2 ? 0xFF : 0;
}

void resetopening() {
    std::vector<uint8_t> bytes;
    // Anything but a regular file (a FIFO, a directory) means no library; only the first
    // maxlibrary bytes of a longer one are used.
    if (ReadRegularFile(libraryname, size_t(1) << 20, bytes) != FileRead::Ok) bytes.clear();
    setopenings(bytes);
}

bool haslibrary() { return openings[0] == 0xFF; }

void calclibno() {
    libno = 0;
    if (moveno >= uselib || !haslibrary()) return;
    libdepth = depth;
    while (depth > -historyslots && ismove(slot(depth))) takebackmove(slot(depth));
    bookfound = 0;
    if (!ismove(slot(depth)) && slot(depth).captured == 1) {  // the mark of a game from the initial position
        ++depth;
        findnode();
        --depth;
    }
    while (depth < libdepth) makemove(slot(depth + 1));
    if (bookfound && libno < size()) {
        uselib = 200;
    } else {
        uselib = moveno;
        libno = 0;
    }
}

bool findopeningmove() {
    if (libno <= 0 || libno >= size()) return false;
    const int k = openings[libno] & libordinal;
    initmovgen();
    if (k >= bufcount) return false;
    const ChessMove m = buffer[k];
    if (leavesincheck(m)) return false;
    mainline[0] = m;
    mainline[1] = zeromove;
    mainevalu = 0;
    maxdepth = 0;
    legalmoves = 0;
    initnode(nodes);
    return true;
}

ChessMove librarymove() {
    calclibno();
    if (!libno) return zeromove;
    depth = 0;
    const bool found = findopeningmove();
    depth = -1;
    return found ? mainline[0] : zeromove;
}
