// pawnschool-uci: the engine for any chess program that speaks UCI, on standard input and
// output.
#include "app/uci_loop.h"
#include "engine/search.h"
#include "engine/clock.h"

int main() {
    SeedEngineRandom(static_cast<uint32_t>(SteadyClockMs()));
    UciSetInput(0, "");
    UciBegin();
    UciRun();
    return 0;
}
