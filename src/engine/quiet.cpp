// The engine's front end for tools that run it without a user (perft, the benchmark): no
// command ever arrives, nothing is reported, time is the machine's steady clock.
#include <chrono>

#include "engine/report.h"
#include "engine/search.h"

uint64_t enginems() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void scankeys() {}
// No user will ever answer: a search on the user's time ends when it is done.
void waitkeys() { skipsearch = 1; }
int16_t thereIsCommand() { return 0; }
void searchtalk() {}
void printiteration() {}
