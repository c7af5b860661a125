// The engine as a UCI engine. One thread: during a search the engine polls the input after
// every move it tries (its front end's PollForCommand), which answers isready at once, takes
// stop and quit, and keeps any other line for after the search.
#include "app/uci_loop.h"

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
#include "engine/clock.h"
#include "engine/game_state.h"
#include "engine/search.h"
#include "engine/search_front.h"
#include "engine/transposition.h"

namespace {

// Lines of standard input, read without blocking while the engine thinks.
std::string inputBuffer;
bool inputEnded = false;
std::deque<std::string> deferredLines;  // lines that arrived during a search
int inputFd = 0;                // -1: all the input is in inputBuffer already
void (*outputSink)(const std::string&) = nullptr;
uint64_t thinkCapMs = 0;          // ms any search may take at most; 0 none
uint64_t nodeCap = 0;           // nodes any search may visit at most; 0 none

bool ReadLine(std::string& line, bool wait) {
    for (;;) {
        const auto nl = inputBuffer.find('\n');
        if (nl != std::string::npos) {
            line = inputBuffer.substr(0, nl);
            inputBuffer.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        if (inputEnded) {
            if (inputBuffer.empty()) return false;
            line.swap(inputBuffer);
            inputBuffer.clear();
            return true;
        }
        if (inputFd < 0) {
            inputEnded = true;
            continue;
        }
        pollfd p{inputFd, POLLIN, 0};
        const int r = poll(&p, 1, wait ? -1 : 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        char chunk[4096];
        const ssize_t n = read(inputFd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            inputEnded = true;
        else
            inputBuffer.append(chunk, static_cast<size_t>(n));
    }
}

void SendLine(const std::string& text) {
    if (outputSink) {
        outputSink(text);
        return;
    }
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// What the search is told beyond the engine's own time rule, and what it has heard.
bool stopPending = false;
bool stopped = false;  // a stop came during this go
bool quitting = false;
bool infinite = false;  // the search answers only when told to stop
uint64_t searchStartMs = 0;
uint64_t hardLimitMs = 0;  // ms after searchStartMs; 0 none
uint64_t nodeLimit = 0;  // 0 none

// Handles a line that arrives while the engine thinks.
void TakeLineDuringSearch(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "isready") {
        SendLine("readyok");
    } else if (word == "stop") {
        stopPending = stopped = true;
    } else if (word == "quit") {
        stopPending = stopped = quitting = true;
    } else if (word == "ponderhit" || word.empty()) {
    } else {
        deferredLines.push_back(line);
    }
}

bool InputClosed() { return inputEnded && inputBuffer.empty(); }

void PollInput(bool wait) {
    std::string line;
    while (!stopPending && ReadLine(line, wait && !InputClosed())) {
        TakeLineDuringSearch(line);
        wait = false;
    }
    // Nobody is left to say stop: an infinite search ends; any other runs to its limits and
    // the lines read before the input closed are still carried out.
    if (InputClosed() && infinite) stopPending = stopped = true;
}

// The line as far as it is legal from the root (made and taken back on the board).
std::string LineText(const MoveLine& line) {
    std::string text;
    const int root = depth;
    int made = 0;
    for (; made <= kMaxPly && IsMove(line[made]) && IsPseudoLegal(line[made]); ++made) {
        const ChessMove& m = HistorySlot(depth) = line[made];
        PerformMove(m, 0);
        if (AttacksSquare(opponent, KingSquare(player))) {
            PerformMove(m, 1);
            break;
        }
        std::swap(player, opponent);
        ++depth;
        text += ' ' + MoveText(m);
    }
    while (depth > root) {
        --depth;
        std::swap(player, opponent);
        PerformMove(HistorySlot(depth), 1);
    }
    return text;
}

std::string ScoreText(int v) {
    if (std::abs(v) < 28800) return "cp " + std::to_string(v * 100 / 256);
    const int plies = (32000 - std::abs(v)) / 128;
    const int moves = (plies + 1) / 2;
    return "mate " + std::to_string(v > 0 ? moves : -moves);
}

ChessMove lastReported{};  // the head of the line printed last

// One info line for each line of the iteration (MultiPV), or for the best line alone.
void ReportInfo() {
    lastReported = bestLine[0];
    const uint64_t ms = EngineClockMs() - searchStartMs, n = TotalNodes(nodes);
    const std::string counts = " nodes " + std::to_string(n) + " nps " + std::to_string(ms ? n * 1000 / ms : n * 1000) +
                               " hashfull " + std::to_string(TableFullness()) + " time " + std::to_string(ms);
    const std::string head = "info depth " + std::to_string(iterationDepth) + " seldepth " + std::to_string(selectiveDepth);
    const bool several = multiPvLines > 1 && !pvLines.empty() && MovesEqual(pvLines[0].line[0], bestLine[0]);
    if (!several) {
        SendLine(head + " score " + ScoreText(bestLineValue) + counts + " pv" + LineText(bestLine));
        return;
    }
    for (size_t k = 0; k < pvLines.size(); ++k)
        SendLine(head + " multipv " + std::to_string(k + 1) + " score " + ScoreText(pvLines[k].value) + counts + " pv" +
                 LineText(pvLines[k].line));
}

// The search's front end: the input looked at every other millisecond, the limits of the go
// command, an info line after each iteration; the machine's steady clock.
class UciFront : public SearchFront {
public:
    void PollForCommand() override {
        if (nodeLimit && TotalNodes(nodes) >= nodeLimit) stopPending = true;
        if (++pollCount % 64 != 0) return;  // the clock some ten thousand times a second
        const uint64_t now = EngineClockMs();
        if (hardLimitMs && now - searchStartMs >= hardLimitMs) stopPending = true;
        if (now - lastPollMs < 2) return;  // the input every other millisecond
        lastPollMs = now;
        PollInput(false);
    }

    void WaitForCommand() override { PollInput(true); }

    bool CommandPending() override { return stopPending; }

    void HandleCommandDuringSearch() override {
        if (!stopPending) return;
        stopSearch = 1;
        stopPending = false;
    }

    void ReportIteration() override { ReportInfo(); }

private:
    unsigned pollCount = 0;
    uint64_t lastPollMs = 0;
} uciFront;

// The opening library, for games from the initial position: each position is a game of its
// own, so the library is asked afresh every time.
bool useBook = true;

ChessMove BookMove() {
    if (!useBook) return kNoMove;
    libraryPlyLimit = 200;
    const ChessMove m = LibraryMove();
    if (IsMove(m)) SendLine("info string book move");
    return m;
}

// OPENING.LIB in the data folder beside the program (build/data), or in share/pawnschool
// beside the folder it was installed in (bin/), else in the working one.
std::string DefaultBookPath() {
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

void SetPosition(std::istringstream& in) {
    std::string word, fen;
    in >> word;
    bool fromStart = false;
    if (word == "startpos") {
        fen = kStartFen;
        fromStart = true;
        in >> word;
    } else if (word == "fen") {
        while (in >> word && word != "moves") fen += (fen.empty() ? "" : " ") + word;
    }
    std::string error = SetUpFen(fen.empty() ? "-" : fen);
    if (!error.empty()) {
        SendLine("info string bad position (" + error + "), using the start position");
        SetUpFen(kStartFen);
        fromStart = true;
    }
    if (fromStart) HistorySlot(-1).captured = 1;  // a game from the start position: the library may be used
    if (word != "moves") return;
    while (in >> word) {
        const ChessMove m = FindMoveByText(word);
        if (!IsMove(m)) {
            SendLine("info string illegal move " + word + ", the moves after it are ignored");
            return;
        }
        PlayGameMove(m);
    }
}

// How long to think. The engine's own rule stops at the end of an iteration after wantedSeconds
// and within one after 1.5 x wantedSeconds; the hard limit is this front end's, looked at every
// few microseconds. A move time is used to its end, less what the answer takes to travel. On
// a clock a reserve is kept for that, and a move gets a fair share of the rest: never more
// than a third of it, so the clock cannot run out however the game goes.
constexpr long long kMoveOverheadMs = 10;   // a bestmove's way to the other side
constexpr long long kClockReserveMs = 50;   // kept back on a clock for that and for the host's delays
constexpr int kMaxMultiPv = 64;

// The words of a go command that start a limit; searchmoves takes the moves up to the next.
bool IsGoKeyword(const std::string& w) {
    for (const char* k : {"movetime", "wtime", "btime", "winc", "binc", "movestogo", "depth", "nodes", "mate",
                          "infinite", "ponder", "searchmoves"})
        if (w == k) return true;
    return false;
}

void HandleGo(std::istringstream& in) {
    constexpr long long kNotGiven = -1;
    long long movetime = kNotGiven, wtime = kNotGiven, btime = kNotGiven, winc = 0, binc = 0, movestogo = 0, nodes = 0;
    long long maxIteration = maxIterations;
    bool limited = false;
    infinite = false;
    rootMoveFilter.clear();
    std::string word;
    // A number beyond any clock (a year in milliseconds) is taken as that much, so the sums
    // below cannot overflow; one that cannot be read is 0, and so is a negative time: a clock
    // that has overstepped has no time left.
    auto number = [&](long long& v) {
        if (!(in >> v)) {
            v = 0;
            in.clear();
        }
        v = std::clamp(v, 0LL, kMaxClockMs);
    };
    bool pendingWord = false;
    while (pendingWord || in >> word) {
        pendingWord = false;
        if (word == "searchmoves") {
            while (in >> word && !IsGoKeyword(word)) {
                const ChessMove m = FindMoveByText(word);
                if (IsMove(m)) rootMoveFilter.push_back(m);
            }
            pendingWord = in && IsGoKeyword(word);
            continue;
        }
        if (word == "mate") {
            // A mate in n moves lies within 2n - 1 plies.
            long long moves = 0;
            number(moves);
            maxIteration = 2 * std::max(moves, 1LL) - 1;
            limited = true;
        }
        else if (word == "movetime") number(movetime);
        else if (word == "wtime") number(wtime);
        else if (word == "btime") number(btime);
        else if (word == "winc") number(winc);
        else if (word == "binc") number(binc);
        else if (word == "movestogo") number(movestogo);
        else if (word == "depth") { number(maxIteration); limited = true; }
        else if (word == "nodes") {
            number(nodes);
            // No count, or none at all, is the smallest search there is, not an endless one.
            nodes = std::max(nodes, 1LL);
            limited = true;
        }
        else if (word == "infinite") infinite = true;
    }
    maxIteration = std::clamp(maxIteration, 1LL, static_cast<long long>(maxIterations));
    const long long own = player == white ? wtime : btime, inc = std::max(0LL, player == white ? winc : binc);
    wantedSeconds = 1e9;
    hardLimitMs = 0;
    if (movetime >= 0) {
        const long long usable = std::max(1LL, movetime - std::min(kMoveOverheadMs, movetime / 4));
        wantedSeconds = usable / 1000.0;
        hardLimitMs = static_cast<uint64_t>(usable);
        // As with a clock next to nothing: only the first iteration.
        if (usable < 20) maxIteration = 1;
    } else if (own >= 0) {
        const long long left = std::max(0LL, own - std::min(kClockReserveMs, own / 2));
        const long long moves = movestogo > 0 ? std::min(movestogo, 50LL) : 30;
        const long long share = std::min(left / moves + inc * 3 / 4, left / 3);
        wantedSeconds = std::max(share, 1LL) / 1000.0;
        hardLimitMs = static_cast<uint64_t>(std::clamp(2 * share, 1LL, std::max(1LL, left / 3)));
        // With next to nothing left only the first iteration is searched.
        if (left < 20) maxIteration = 1;
    } else if (!infinite && !limited) {
        wantedSeconds = kAverageMoveSeconds[playingLevel];
    }
    nodeLimit = static_cast<uint64_t>(std::max(0LL, nodes));
    if (thinkCapMs) hardLimitMs = hardLimitMs ? std::min(hardLimitMs, thinkCapMs) : thinkCapMs;
    if (nodeCap) nodeLimit = nodeLimit ? std::min(nodeLimit, nodeCap) : nodeCap;

    ChessMove best = rootMoveFilter.empty() && multiPvLines == 1 ? BookMove() : kNoMove;
    searchStartMs = EngineClockMs();
    stopPending = stopped = false;
    if (!IsMove(best)) {
        gameSideToMove = player;
        thinkingOwnMove = 1;
        pondering = 0;
        depth = 0;
        FindLevelMove(infinite ? maxIterations : static_cast<int>(maxIteration));
        // A level that let another move slip through says so before it plays it.
        if (!MovesEqual(bestLine[0], lastReported)) ReportInfo();
        depth = -1;
        best = bestLine[0];
    }
    nodeLimit = hardLimitMs = 0;
    // A search stopped before it finished its first move still answers a legal one.
    if (!IsMove(best) || !IsMove(FindMoveByText(MoveText(best)))) {
        const std::vector<ChessMove> moves = LegalMoves();
        best = moves.empty() ? kNoMove : moves.front();
    }
    while (infinite && !stopped) PollInput(true);
    stopPending = infinite = false;
    SendLine("bestmove " + MoveText(best));
}

// The strength asked for: the Level option, or UCI_Elo when UCI_LimitStrength is on.
int levelChosen = 2;
bool limitStrength = false;
int eloChosen = kLevelElo[9];

void HandleCommand(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "uci") {
        SendLine("id name Pawn School");
        SendLine("id author the Pawn School developers");
        SendLine("option name Level type spin default 2 min 0 max 9");
        SendLine("option name UCI_LimitStrength type check default false");
        SendLine("option name UCI_Elo type spin default " + std::to_string(kLevelElo[9]) + " min " +
            std::to_string(kLevelElo[0]) + " max " + std::to_string(kLevelElo[9]));
        SendLine("option name Seed type spin default 0 min 0 max 2147483647");
        SendLine("option name Hash type spin default " + std::to_string(kDefaultTableMegabytes) + " min 1 max " +
                 std::to_string(kMaxTableMegabytes));
        SendLine("option name Clear Hash type button");
        SendLine("option name MultiPV type spin default 1 min 1 max " + std::to_string(kMaxMultiPv));
        SendLine("option name OwnBook type check default true");
        SendLine("option name BookFile type string default " + libraryPath);
        SendLine("uciok");
    } else if (word == "isready") {
        SendLine("readyok");
    } else if (word == "ucinewgame") {
        SetUpFen(kStartFen);
        ClearTable();
    } else if (word == "setoption") {
        // The name runs up to "value" (it may hold blanks: Clear Hash).
        std::string name, value, w;
        in >> w;
        while (in >> w && w != "value") name += (name.empty() ? "" : " ") + w;
        std::getline(in >> std::ws, value);
        if (name == "Clear Hash") {
            ClearTable();
            return;
        }
        if (name == "OwnBook") useBook = value == "true";
        if (name == "BookFile") {
            libraryPath = value;
            ReadOpeningLibrary();
            if (!HasLibrary()) SendLine("info string no opening library in " + value);
        }
        if (name == "UCI_LimitStrength") limitStrength = value == "true";
        if (name == "OwnBook" || name == "BookFile") return;
        try {
            if (name == "Level") levelChosen = std::clamp(std::stoi(value), 0, 9);
            if (name == "UCI_Elo") eloChosen = std::clamp(std::stoi(value), int{kLevelElo[0]}, int{kLevelElo[9]});
            if (name == "Seed") SeedEngineRandom(static_cast<uint32_t>(std::stoul(value)));
            if (name == "Hash") SetTableSize(static_cast<size_t>(std::clamp(std::stol(value), 1L, long{kMaxTableMegabytes})));
            if (name == "MultiPV") multiPvLines = std::clamp(std::stoi(value), 1, kMaxMultiPv);
        } catch (...) {
            SendLine("info string " + name + " takes a number");
        }
        // UCI_LimitStrength plays the level of UCI_Elo; without it the Level option counts.
        if (name == "Level" || name == "UCI_Elo" || name == "UCI_LimitStrength") {
            playingLevel = static_cast<int16_t>(limitStrength ? LevelForElo(eloChosen) : levelChosen);
            if (limitStrength)
                SendLine("info string UCI_Elo " + std::to_string(eloChosen) + " plays at level " +
                         std::to_string(playingLevel));
        }
    } else if (word == "position") {
        SetPosition(in);
    } else if (word == "go") {
        HandleGo(in);
    } else if (word == "quit") {
        quitting = true;
    }
}

}  // namespace

void UciSetInput(int fd, const std::string& text) {
    inputFd = fd;
    inputBuffer = text;
    inputEnded = false;
    deferredLines.clear();
    stopPending = stopped = quitting = infinite = false;
}

void UciSetOutput(void (*sink)(const std::string&)) { outputSink = sink; }

void UciSetThinkCap(uint64_t ms, uint64_t nodes) {
    thinkCapMs = ms;
    nodeCap = nodes;
}

void UciBegin() {
    SetSearchFront(&uciFront);
    libraryPath = DefaultBookPath();
    ReadOpeningLibrary();
    SetUpFen(kStartFen);
    HistorySlot(-1).captured = 1;
}

void UciRun() {
    std::string line;
    while (!quitting) {
        if (!deferredLines.empty()) {
            line = deferredLines.front();
            deferredLines.pop_front();
        } else if (!ReadLine(line, true)) {
            break;
        }
        HandleCommand(line);
    }
}
