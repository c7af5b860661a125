// The machine underneath the program: start-up of the backend, the idle call of every
// loop that waits for the user, and the orderly end of the process.
// Three backends: an SDL2 window for people on the desktop, a canvas in a web page for
// people in a browser (the WebAssembly build), and a headless one (virtual clock, scripted
// input) for tests, benchmarks and screenshots. Nothing outside this folder includes SDL or
// emscripten's headers.
#pragma once
#include <cstdint>
#include <string>

struct PlatOptions {
    bool headless = false;
    std::string script;      // headless: the script to run
    std::string shots = "."; // headless: folder for screenshots
    int scale = 0;           // window scale; 0 picks the largest that fits
    bool fullscreen = false;
    bool aspect = false;     // stretch to 4:3 as the old monitors showed it
    uint32_t seed = 1;
    bool mousePresent = true; // SDL: whether the program sees a mouse driver
    bool muted = false;       // start without sound
};

// Opens the window (or the headless screen). false and a message on stderr when it cannot.
bool PlatInit(const PlatOptions& opt);
// Closes the window. Safe to call twice.
void PlatShutdown();
// Called by every loop that waits for the user: the window pumps its events and sleeps
// until one arrives, the next picture is due, or the time PlatWakeAt asked for since the
// last idle call (at the latest a quarter of a second); the headless backend releases the
// next scripted input event and lets a millisecond of virtual time pass.
void PlatIdle();
// Asks the next PlatIdle to return by this time (TimMicros) at the latest: a loop that will
// have something to do then (a blink, a clock to update) says so before it idles.
void PlatWakeAt(uint64_t micros);
// Ends the process with the status. The headless backend first settles the script.
[[noreturn]] void PlatExit(int status);
bool PlatHeadless();


// Seedable random numbers: the same seed gives the same game.
void RndSeed(uint32_t seed);
uint32_t Rnd();
