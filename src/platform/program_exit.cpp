/*
 * Hands an exit request to the installed handler or, without one, to PlatExit, printing a line
 * first for a non-zero code.
 */
#include "platform/program_exit.h"

#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace {
ExitHandler exitHandler = nullptr;

// The line printed for a failure code.
std::string ExitMessage(int16_t code) {
    char line[64];
    if (code == -1 || code == 1)
        std::snprintf(line, sizeof line, "\n\tInsufficient Memory %d", code);
    else if (code == -2 || code == 2)
        std::snprintf(line, sizeof line, "\n\tFile not found %d", code);
    else if (code == -3 || code == 3)
        std::snprintf(line, sizeof line, "\n\tRead Error - Code %d", code);
    else
        std::snprintf(line, sizeof line, "\n  Error %d", code);
    return line;
}
}  // namespace

void SetExitHandler(ExitHandler handler) { exitHandler = handler; }

int16_t ExitProgram(int16_t code) {
    // A handler that called ExitProgram would re-enter itself; ExitWithMessage bypasses it.
    if (exitHandler) return exitHandler(code);
    // PlatExit does not return, so code 0 cannot fall through and print "Error 0".
    if (code == 0) PlatExit(0);
    ExitWithMessage(code);
}

void ExitWithMessage(int16_t code) {
    std::printf("%s\n", ExitMessage(code).c_str());
    // A POSIX parent sees the low eight bits: -2 arrives as 254.
    PlatExit(code);
}
