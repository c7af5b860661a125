// Names of keys as scripts and tools write them ("Enter", "Alt+M", "F7", "Up", "a"),
// and the bytes the console delivers for each.
#pragma once
#include <cstdint>
#include <string>

struct KeyBytes {
    uint8_t ch;    // the character, or 0 for a key without one
    uint8_t scan;  // the scan code when ch is 0
};

// false when the name is unknown.
bool KeyByName(const std::string& name, KeyBytes& out);
