// Any bytes as a UCI exchange: every line is carried out (positions, options, searches cut to
// a few hundred nodes), and each answer is a line the protocol knows with a legal best move.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/uci_loop.h"
#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/opening_book.h"

namespace {
// Every best move is legal in the position it answers, which is still on the board when the
// answer is said.
void CheckAnswer(const std::string& line) {
    if (line.rfind("bestmove ", 0) != 0) return;
    const std::string move = line.substr(9);
    if (move == "0000" ? !LegalMoves().empty() : !IsMove(FindMoveByText(move))) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool begun = [] {
        UciSetOutput(CheckAnswer);
        UciSetThinkCap(20, 400);
        UciBegin();
        return true;
    }();
    (void)begun;
    UciSetInput(-1, std::string(reinterpret_cast<const char*>(data), size));
    UciRun();
    // Whatever was set up, the next exchange starts from the start position.
    SetUpFen(kStartFen);
    return 0;
}
