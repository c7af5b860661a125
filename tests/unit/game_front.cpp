/*
 * Plays the part of keyboard, screen and clock for the game engine, so that a test can script a
 * game and read back what happened. Reads take their keys from inputs, with onread given a chance
 * to add more when it is empty, and what the engine shows becomes text lines in log. Time moves
 * only when enginems is called, so results do not hang on the speed of the machine. All of this
 * state is global, and reset has to run before each test to clear it.
 */
#include "game_front.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/saved_game.h"
#include "engine/opening_book.h"
#include "engine/playio.h"
#include "engine/report.h"
#include "engine/search.h"
#include "engine/game_state.h"

namespace playfront {
std::deque<Input> inputs;
std::function<void()> onread;
std::function<void()> eachread;
int64_t pendingafter = 0;
int64_t stopafter = -1;
int16_t promotion = queen;
uint64_t clockms = 0;
uint64_t mspercall = 0;
std::vector<std::string> log;

namespace {
int64_t pendinglooks = 0;
int64_t stoplooks = 0;
bool stoppressed = false;
}  // namespace

// Also sets working values that differ from the initial ones: with pendingafter at 0 the first
// look would already report input, and with mspercall at 0 the clock would stand still.
void reset() {
    inputs.clear();
    onread = nullptr;
    eachread = nullptr;
    pendingafter = 20;
    stopafter = -1;
    promotion = queen;
    clockms = 0;
    mspercall = 1;
    log.clear();
    pendinglooks = stoplooks = 0;
    stoppressed = false;
    // The test program's own folder, gone again when the program ends.
    struct Folder {
        std::string path;
        Folder() : path((std::filesystem::temp_directory_path() / ("pawn-game-" + std::to_string(::getpid()))).string()) {
            std::filesystem::create_directories(path);
        }
        // The error code overload keeps a failed removal from throwing out of a destructor at
        // program end.
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    // Made by the first reset and kept until the program ends; later resets use the same folder.
    static const Folder folder;
    const std::string& dir = folder.path;
    savefilename = dir + "/CHESS.SAV";
    // A game saved by an earlier test must not be found by the next one.
    std::remove(savefilename.c_str());
    libraryname = dir + "/NO.LIB";
    setopenings({});
    turned = 0;
    MyLevel = 2;
    EndGame = 0;
}

// Matches beginnings, so "list 2" would also count "list 20"; end the prefix with a space to rule
// that out.
int count(std::string_view prefix) {
    int n = 0;
    for (const std::string& l : log) n += l.compare(0, prefix.size(), prefix) == 0;
    return n;
}

std::string logtext() {
    std::string t;
    for (const std::string& l : log) t += l + "\n";
    return t;
}

}  // namespace playfront

using namespace playfront;

uint64_t enginems() { return clockms += mspercall; }

// eachread runs on every read, before anything is chosen. A pending stop then wins over the script
// and leaves inputs untouched, and an empty script answers 110, so a game cannot wait forever for
// a key.
int16_t getPlayerMove(int16_t, CommandText& text, int16_t&, const PlayInput&, int16_t) {
    pendinglooks = 0;
    if (eachread) eachread();
    if (stoppressed) {
        stoppressed = false;
        log.push_back("read 64");
        return 64;
    }
    if (inputs.empty() && onread) onread();
    if (inputs.empty()) {
        log.push_back("read 110");
        return 110;
    }
    const Input in = inputs.front();
    inputs.pop_front();
    if (in.code == 120) {
        text.fill(0);
        // Stops one short of the end, so the text always keeps a closing zero and longer input is
        // cut.
        for (size_t i = 0; i < in.text.size() && i + 1 < text.size(); ++i) text[i] = in.text[i];
    }
    log.push_back("read " + std::to_string(in.code) + (in.code == 120 ? " " + in.text : "") + " at " +
                  std::to_string(clockms));
    return in.code;
}

// Fires once, at look number stopafter, then switches itself off with -1. The flag makes the next
// getPlayerMove return 64, as if the key were still waiting to be read.
int16_t StopKey() {
    if (stopafter >= 0 && ++stoplooks >= stopafter) {
        stopafter = -1;
        stoppressed = true;
        log.push_back("space at depth " + std::to_string(maxdepth));
        return 1;
    }
    return 0;
}

// The answer depends on the number of looks, not on inputs: with pendingafter at 20, nineteen
// looks say no, and from the twentieth on they say yes until getPlayerMove starts the count again.
int16_t InputPending() {
    if (inputs.empty() && onread) onread();
    return ++pendinglooks >= pendingafter;
}

int16_t AskPromotePawn() {
    log.push_back("promote");
    return promotion;
}

void SendPlayMsg(const LangText& text) { log.push_back(std::string("msg ") + text[1]); }

void WriteTitle(int16_t) { log.push_back("title"); }
void printWhoPlay(int16_t c) { log.push_back("who " + std::to_string(c)); }
void colortoplay(int16_t) {}
void PrintWaitingForPC(int16_t e) { log.push_back("wait " + std::to_string(e)); }
void ClearWaitingForPC() {}
void printlevel(int16_t l) { log.push_back("level " + std::to_string(l)); }
void printtime(int16_t c, double) { log.push_back("time " + std::to_string(c)); }
void printmove(int16_t n, int16_t, int p) {
    log.push_back("list " + std::to_string(n) + " " + movetext(historyslot(p)) + " at " + std::to_string(clockms) +
                  " depth " + std::to_string(maxdepth));
}
void printComments(int16_t kind, int16_t n) { log.push_back("comment " + std::to_string(kind) + " " + std::to_string(n)); }
void ClearComments() {}
void printboard() { log.push_back("board"); }
void printForwdMove(const ChessMove& m) { log.push_back("forward " + movetext(m)); }
void printBackMove(const ChessMove& m) { log.push_back("back " + movetext(m)); }
void ClearPrints() { log.push_back("prints"); }
void RotateBoard(int16_t t) { log.push_back("rotate " + std::to_string(t)); }

namespace {
// A letter's place is its code: k is 2, p is 7, K is 8 and P is 13. The two dots only fill places
// 0 and 1.
constexpr std::string_view viewcodes = "..kqbnrp" "KQBNRP";  // board-view codes 2..13
}

// FEN starts at the eighth rank, so rank counts down from 7, while index 0 is a1. A pawn on e7
// lands at 6 * 8 + 4 = 52; empty squares stay -1.
std::array<int8_t, 64> viewboard(std::string_view fen) {
    std::array<int8_t, 64> b;
    b.fill(-1);
    int rank = 7, file = 0;
    for (char c : fen) {
        if (c == ' ') break;
        if (c == '/') {
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else {
            const auto code = viewcodes.find(c);
            if (code != std::string_view::npos && code >= 2 && rank >= 0 && file < 8) b[rank * 8 + file] = static_cast<int8_t>(code);
            ++file;
        }
    }
    return b;
}

std::array<int8_t, 64> initialboard() { return viewboard(startfen); }

const std::array<uint8_t, 10> allallowed{};
const std::array<uint8_t, 11> lesson13lines = {1, 2, 3, 0, 0, 5, 6, 7, 8, 10, 13};

// Only the two squares are kept: "b7b8q" becomes "B7B8", and the piece comes from AskPromotePawn.
std::string screentext(std::string_view move) {
    std::string t;
    for (char c : move.substr(0, 4)) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

std::string positiontext() {
    std::string t;
    // The board has gaps between its ranks, which onboard skips, so the first 64 characters run
    // from a1 to h8. Adding 32 turns a capital into the small letter used for Black.
    for (int s = 0; s < 120; ++s)
        if (onboard(s)) t += board[s].piece ? static_cast<char>(" KQRBNP"[board[s].piece] + (board[s].color ? 32 : 0)) : '.';
    t += player == white ? " w " : " b ";
    t += std::to_string(calccastling(white)) + std::to_string(calccastling(black)) + " ";
    // Listing the legal moves lets two positions with the same pieces still compare as different
    // when the moves allowed in them differ.
    for (const ChessMove& m : legalmovelist()) t += movetext(m) + " ";
    return t;
}
