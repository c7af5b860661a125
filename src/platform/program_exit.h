// The way out of the program, open to every layer. Code 0 is the user's request to quit;
// any other code is a failure that ends the program (the loaders' codes: -1 or 1 out of
// memory, -2 or 2 a file not found, -3 or 3 a read error).
//
// What the way out shows is the program's business, above every layer that takes it: main()
// hands in the handler (the quit question, the progress kept, the credits). Without one,
// as in a test of a single screen, code 0 ends the process at once with status 0 and any
// other code as ExitWithMessage.
#pragma once
#include <cstdint>

// Returns 0 when the user declines to quit; otherwise it does not return.
using ExitHandler = int16_t (*)(int16_t code);
void SetExitHandler(ExitHandler handler);

int16_t ExitProgram(int16_t code);
// Back to the text screen: the code's message on stdout, the code as the exit status.
[[noreturn]] void ExitWithMessage(int16_t code);
