// The engine as a UCI engine. One thread: during a search the engine polls the input after
// every move it tries (scankeys), which answers isready at once, takes stop and quit, and
// keeps any other line for after the search.
#include "app/uci.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/levels.h"
#include "engine/movegen.h"
#include "engine/opening_book.h"
#include "engine/report.h"
#include "engine/search.h"
#include "engine/clock.h"
#include "engine/game_state.h"

namespace {

// Lines of standard input, read without blocking while the engine thinks.
std::string inbuf;
bool ineof = false;
std::deque<std::string> later;  // lines that arrived during a search
int inputfd = 0;                // -1: all the input is in inbuf already
void (*output)(const std::string&) = nullptr;
uint64_t thinkcap = 0;          // ms any search may take at most; 0 none
uint64_t nodecap = 0;           // nodes any search may visit at most; 0 none

bool readline(std::string& line, bool wait) {
    for (;;) {
        const auto nl = inbuf.find('\n');
        if (nl != std::string::npos) {
            line = inbuf.substr(0, nl);
            inbuf.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        if (ineof) {
            if (inbuf.empty()) return false;
            line.swap(inbuf);
            inbuf.clear();
            return true;
        }
        if (inputfd < 0) {
            ineof = true;
            continue;
        }
        pollfd p{inputfd, POLLIN, 0};
        const int r = poll(&p, 1, wait ? -1 : 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        char chunk[4096];
        const ssize_t n = read(inputfd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ineof = true;
        else
            inbuf.append(chunk, static_cast<size_t>(n));
    }
}

void say(const std::string& text) {
    if (output) {
        output(text);
        return;
    }
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// What the search is told beyond the engine's own time rule, and what it has heard.
bool stoppending = false;
bool stopped = false;  // a stop came during this go
bool quitting = false;
bool infinite = false;  // the search answers only when told to stop
uint64_t searchstart = 0;
uint64_t hardlimit = 0;  // ms after searchstart; 0 none
uint64_t nodelimit = 0;  // 0 none
unsigned pollcount = 0;
uint64_t lastpoll = 0;

// Handles a line that arrives while the engine thinks.
void takeline(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "isready") {
        say("readyok");
    } else if (word == "stop") {
        stoppending = stopped = true;
    } else if (word == "quit") {
        stoppending = stopped = quitting = true;
    } else if (word == "ponderhit" || word.empty()) {
    } else {
        later.push_back(line);
    }
}

bool inputclosed() { return ineof && inbuf.empty(); }

void pollinput(bool wait) {
    std::string line;
    while (!stoppending && readline(line, wait && !inputclosed())) {
        takeline(line);
        wait = false;
    }
    // Nobody is left to say stop: an infinite search ends; any other runs to its limits and
    // the lines read before the input closed are still carried out.
    if (inputclosed() && infinite) stoppending = stopped = true;
}

}  // namespace

uint64_t enginems() { return steadyclockms(); }

void scankeys() {
    if (nodelimit && nodecount(nodes) >= nodelimit) stoppending = true;
    if (++pollcount % 64 != 0) return;  // the clock some ten thousand times a second
    const uint64_t now = enginems();
    if (hardlimit && now - searchstart >= hardlimit) stoppending = true;
    if (now - lastpoll < 2) return;  // the input every other millisecond
    lastpoll = now;
    pollinput(false);
}

void waitkeys() { pollinput(true); }

int16_t thereIsCommand() { return stoppending; }

void searchtalk() {
    if (!stoppending) return;
    skipsearch = 1;
    stoppending = false;
}

namespace {

// The line as far as it is legal from the root (made and taken back on the board).
std::string linetext(const Line& line) {
    std::string text;
    const int root = depth;
    int made = 0;
    for (; made <= maxply && ismove(line[made]) && killmovgen(line[made]); ++made) {
        const ChessMove& m = slot(depth) = line[made];
        perform(m, 0);
        if (attacks(opponent, kingsquare(player))) {
            perform(m, 1);
            break;
        }
        std::swap(player, opponent);
        ++depth;
        text += ' ' + movetext(m);
    }
    while (depth > root) {
        --depth;
        std::swap(player, opponent);
        perform(slot(depth), 1);
    }
    return text;
}

std::string scoretext(int v) {
    if (std::abs(v) < 28800) return "cp " + std::to_string(v * 100 / 256);
    const int plies = (32000 - std::abs(v)) / 128;
    const int moves = (plies + 1) / 2;
    return "mate " + std::to_string(v > 0 ? moves : -moves);
}

}  // namespace

namespace {
ChessMove lastreported{};  // the head of the line printed last
}

void printiteration() {
    lastreported = mainline[0];
    const uint64_t ms = enginems() - searchstart, n = nodecount(nodes);
    say("info depth " + std::to_string(maxdepth) + " seldepth " + std::to_string(seldepth) + " score " +
        scoretext(mainevalu) + " nodes " + std::to_string(n) + " nps " + std::to_string(ms ? n * 1000 / ms : n * 1000) +
        " time " + std::to_string(ms) + " pv" + linetext(mainline));
}

namespace {

// The opening library, for games from the initial position: each position is a game of its
// own, so the library is asked afresh every time.
bool usebook = true;

ChessMove bookmove() {
    if (!usebook) return zeromove;
    uselib = 200;
    const ChessMove m = librarymove();
    if (ismove(m)) say("info string book move");
    return m;
}

// OPENING.LIB in the data folder beside the program (build/data), or in share/pawnschool
// beside the folder it was installed in (bin/), else in the working one.
std::string defaultbook() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) {
        std::string exe(path, static_cast<size_t>(n));
        const std::string dir = exe.substr(0, exe.find_last_of('/') + 1);
        for (const std::string& book : {dir + "data/OPENING.LIB", dir + "../share/pawnschool/OPENING.LIB"})
            if (access(book.c_str(), R_OK) == 0) return book;
    }
    return "OPENING.LIB";
}

void setposition(std::istringstream& in) {
    std::string word, fen;
    in >> word;
    bool fromstart = false;
    if (word == "startpos") {
        fen = startfen;
        fromstart = true;
        in >> word;
    } else if (word == "fen") {
        while (in >> word && word != "moves") fen += (fen.empty() ? "" : " ") + word;
    }
    std::string error = setupfen(fen.empty() ? "-" : fen);
    if (!error.empty()) {
        say("info string bad position (" + error + "), using the start position");
        setupfen(startfen);
        fromstart = true;
    }
    if (fromstart) slot(-1).captured = 1;  // a game from the start position: the library may be used
    if (word != "moves") return;
    while (in >> word) {
        const ChessMove m = findmovetext(word);
        if (!ismove(m)) {
            say("info string illegal move " + word + ", the moves after it are ignored");
            return;
        }
        playgamemove(m);
    }
}

// How long to think. The engine's own rule stops at the end of an iteration after wantedtime
// and within one after 1.5 x wantedtime; the hard limit is this front end's, looked at every
// few microseconds. A move time is used to its end, less what the answer takes to travel. On
// a clock a reserve is kept for that, and a move gets a fair share of the rest: never more
// than a third of it, so the clock cannot run out however the game goes.
constexpr long long kMoveOverheadMs = 10;   // a bestmove's way to the other side
constexpr long long kClockReserveMs = 50;   // kept back on a clock for that and for the host's delays

void go(std::istringstream& in) {
    long long movetime = -1, wtime = -1, btime = -1, winc = 0, binc = 0, movestogo = 0, nodes = 0;
    long long maxiteration = maxlevel;
    bool limited = false;
    infinite = false;
    std::string word;
    // A number beyond any clock (a year in milliseconds) is taken as that much, so the sums
    // below cannot overflow; one that cannot be read is 0.
    auto number = [&](long long& v) {
        if (!(in >> v)) {
            v = 0;
            in.clear();
        }
        v = std::clamp(v, -1LL, kMaxClockMs);
    };
    while (in >> word) {
        if (word == "movetime") number(movetime);
        else if (word == "wtime") number(wtime);
        else if (word == "btime") number(btime);
        else if (word == "winc") number(winc);
        else if (word == "binc") number(binc);
        else if (word == "movestogo") number(movestogo);
        else if (word == "depth") { number(maxiteration); limited = true; }
        else if (word == "nodes") {
            number(nodes);
            // No count, or none at all, is the smallest search there is, not an endless one.
            nodes = std::max(nodes, 1LL);
            limited = true;
        }
        else if (word == "infinite") infinite = true;
    }
    maxiteration = std::clamp(maxiteration, 1LL, static_cast<long long>(maxlevel));
    const long long own = player == white ? wtime : btime, inc = std::max(0LL, player == white ? winc : binc);
    wantedtime = 1e9;
    hardlimit = 0;
    if (movetime >= 0) {
        const long long usable = std::max(1LL, movetime - std::min(kMoveOverheadMs, movetime / 4));
        wantedtime = usable / 1000.0;
        hardlimit = static_cast<uint64_t>(usable);
    } else if (own >= 0) {
        const long long left = std::max(0LL, own - std::min(kClockReserveMs, own / 2));
        const long long moves = movestogo > 0 ? std::min(movestogo, 50LL) : 30;
        const long long share = std::min(left / moves + inc * 3 / 4, left / 3);
        wantedtime = std::max(share, 1LL) / 1000.0;
        hardlimit = static_cast<uint64_t>(std::clamp(2 * share, 1LL, std::max(1LL, left / 3)));
        // With next to nothing left only the first iteration is searched.
        if (left < 20) maxiteration = 1;
    } else if (!infinite && !limited) {
        wantedtime = AverageTimeTab[MyLevel];
    }
    nodelimit = static_cast<uint64_t>(std::max(0LL, nodes));
    if (thinkcap) hardlimit = hardlimit ? std::min(hardlimit, thinkcap) : thinkcap;
    if (nodecap) nodelimit = nodelimit ? std::min(nodelimit, nodecap) : nodecap;

    ChessMove best = bookmove();
    searchstart = enginems();
    stoppending = stopped = false;
    if (!ismove(best)) {
        programcolor = player;
        analysis = 1;
        opan = 0;
        depth = 0;
        findlevelmove(infinite ? maxlevel : static_cast<int>(maxiteration));
        // A level that let another move slip through says so before it plays it.
        if (!eqmove(mainline[0], lastreported)) printiteration();
        depth = -1;
        best = mainline[0];
    }
    nodelimit = hardlimit = 0;
    // A search stopped before it finished its first move still answers a legal one.
    if (!ismove(best) || !ismove(findmovetext(movetext(best)))) {
        const std::vector<ChessMove> moves = legalmovelist();
        best = moves.empty() ? zeromove : moves.front();
    }
    while (infinite && !stopped) pollinput(true);
    stoppending = infinite = false;
    say("bestmove " + movetext(best));
}

// The strength asked for: the Level option, or UCI_Elo when UCI_LimitStrength is on.
int levelchosen = 2;
bool limitstrength = false;
int elochosen = LevelElo[9];

void command(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "uci") {
        say("id name Pawn School");
        say("id author the Pawn School developers");
        say("option name Level type spin default 2 min 0 max 9");
        say("option name UCI_LimitStrength type check default false");
        say("option name UCI_Elo type spin default " + std::to_string(LevelElo[9]) + " min " +
            std::to_string(LevelElo[0]) + " max " + std::to_string(LevelElo[9]));
        say("option name Seed type spin default 0 min 0 max 2147483647");
        say("option name OwnBook type check default true");
        say("option name BookFile type string default " + libraryname);
        say("uciok");
    } else if (word == "isready") {
        say("readyok");
    } else if (word == "ucinewgame") {
        setupfen(startfen);
    } else if (word == "setoption") {
        std::string name, value, w;
        in >> w >> name >> w;
        std::getline(in >> std::ws, value);
        if (name == "OwnBook") usebook = value == "true";
        if (name == "BookFile") {
            libraryname = value;
            resetopening();
            if (!haslibrary()) say("info string no opening library in " + value);
        }
        if (name == "UCI_LimitStrength") limitstrength = value == "true";
        if (name == "OwnBook" || name == "BookFile") return;
        try {
            if (name == "Level") levelchosen = std::clamp(std::stoi(value), 0, 9);
            if (name == "UCI_Elo") elochosen = std::clamp(std::stoi(value), int{LevelElo[0]}, int{LevelElo[9]});
            if (name == "Seed") engineseed(static_cast<uint32_t>(std::stoul(value)));
        } catch (...) {
            say("info string " + name + " takes a number");
        }
        // UCI_LimitStrength plays the level of UCI_Elo; without it the Level option counts.
        if (name == "Level" || name == "UCI_Elo" || name == "UCI_LimitStrength") {
            MyLevel = static_cast<int16_t>(limitstrength ? levelforelo(elochosen) : levelchosen);
            if (limitstrength) say("info string UCI_Elo " + std::to_string(elochosen) + " plays at level " + std::to_string(MyLevel));
        }
    } else if (word == "position") {
        setposition(in);
    } else if (word == "go") {
        go(in);
    } else if (word == "quit") {
        quitting = true;
    }
}

}  // namespace

void UciSetInput(int fd, const std::string& text) {
    inputfd = fd;
    inbuf = text;
    ineof = false;
    later.clear();
    stoppending = stopped = quitting = infinite = false;
}

void UciSetOutput(void (*sink)(const std::string&)) { output = sink; }

void UciSetThinkCap(uint64_t ms, uint64_t nodes) {
    thinkcap = ms;
    nodecap = nodes;
}

void UciBegin() {
    libraryname = defaultbook();
    resetopening();
    setupfen(startfen);
    slot(-1).captured = 1;
}

void UciRun() {
    std::string line;
    while (!quitting) {
        if (!later.empty()) {
            line = later.front();
            later.pop_front();
        } else if (!readline(line, true)) {
            break;
        }
        command(line);
    }
}
