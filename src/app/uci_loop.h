// The UCI engine's command loop, apart from main so that tests and the fuzzer can drive it.
#pragma once
#include <cstdint>
#include <string>

// The longest clock or increment taken from a command, in ms (a year).
inline constexpr long long kMaxClockMs = 365LL * 24 * 3600 * 1000;

// Where the commands come from: a descriptor read as lines arrive, or (fd -1) just the text.
void UciSetInput(int fd, const std::string& text);
// Where the answers go; nullptr is standard output.
void UciSetOutput(void (*sink)(const std::string&));
// The most any search may think, in ms and in nodes (0: no cap).
void UciSetThinkCap(uint64_t ms, uint64_t nodes);
// The default opening library and the start position.
void UciBegin();
// Carries out the commands until quit or the end of the input.
void UciRun();
