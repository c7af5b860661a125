/*
 * Looks a key name up in a fixed table of two-byte codes, then falls back to taking a
 * one-character name as the key itself.
 */
#include "platform/key_names.h"

#include <array>
#include <string_view>

namespace {
struct Named {
    std::string_view name;
    KeyBytes key;
};

constexpr std::array<Named, 36> kNamed{{
    {"Enter", {13, 0}},      {"Ctrl+Enter", {10, 0}},  {"Esc", {27, 0}},
    {"Backspace", {8, 0}},   {"Ctrl+Backspace", {127, 0}}, {"Tab", {9, 0}},
    {"Space", {32, 0}},      {"F1", {0, 0x3B}},        {"F2", {0, 0x3C}},
    {"F3", {0, 0x3D}},       {"F4", {0, 0x3E}},        {"F5", {0, 0x3F}},
    {"F6", {0, 0x40}},       {"F7", {0, 0x41}},        {"F8", {0, 0x42}},
    {"F9", {0, 0x43}},       {"F10", {0, 0x44}},       {"Up", {0, 0x48}},
    {"Down", {0, 0x50}},     {"Left", {0, 0x4B}},      {"Right", {0, 0x4D}},
    {"Home", {0, 0x47}},     {"End", {0, 0x4F}},       {"PgUp", {0, 0x49}},
    {"PgDn", {0, 0x51}},     {"Insert", {0, 0x52}},    {"Delete", {0, 0x53}},
    {"Ctrl+Left", {0, 0x73}}, {"Ctrl+Right", {0, 0x74}}, {"Ctrl+Home", {0, 0x77}},
    {"Ctrl+End", {0, 0x75}}, {"Alt+X", {0, 0x2D}},     {"Alt+Q", {0, 0x10}},
    {"Alt+M", {0, 0x32}},    {"Alt+N", {0, 0x31}},     {"Alt+S", {0, 0x1F}},
}};
}  // namespace

bool KeyByName(const std::string& name, KeyBytes& out) {
    // Names match exactly, case included, so "enter" is not found.
    for (const Named& n : kNamed)
        if (n.name == name) {
            out = n.key;
            return true;
        }
    // The cast matters where char is signed: bytes from 128 up would compare as negative and be
    // refused. The name "a" gives {97, 0}; on failure out keeps its old value.
    if (name.size() == 1 && static_cast<unsigned char>(name[0]) >= 32) {
        out = {static_cast<uint8_t>(name[0]), 0};
        return true;
    }
    return false;
}
