// The engine's front end for tools that run it without a user (the perft tool): no
// command ever arrives, nothing is reported, time is the machine's steady clock.

#include "engine/report.h"
#include "engine/search.h"
#include "engine/clock.h"

uint64_t enginems() { return steadyclockms(); }

void scankeys() {}
// No user will ever answer: a search on the user's time ends when it is done.
void waitkeys() { skipsearch = 1; }
int16_t thereIsCommand() { return 0; }
void searchtalk() {}
void printiteration() {}
