// What the two backends share inside the platform layer. Not for the program's use.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {
extern bool headless;
extern bool pictureDirty;   // the visible picture or the palette changed since the last present
extern uint64_t wakeAt;     // the next idle wait ends by this time (TimMicros); 0 none asked
void Pump(bool idle);       // let the backend take its events (and run its script)
void PollCost();            // one poll of the machine: virtual time passes in headless runs

// SDL backend
bool SdlInit(int scale, bool fullscreen, bool aspect);
void SdlShutdown();
void SdlPump(bool wait);
void SdlSleepUntil(uint64_t micros);
uint64_t SdlMicros();
// The window's sound (sdl/sdl_audio.cpp): a thread of its own opens the device when a sound
// comes and closes it after a quiet second, so the program never waits for it.
void SdlAudioStart();
void SdlAudioPlay(const std::vector<int16_t>& samples);  // the samples outlive the run
void SdlAudioStopAll();
void SdlAudioShutdown();
// Sounds that play together may add up past their own peaks: the sum of the samples at one
// moment, brought under -6 dBFS; a single sound (peaks at -9 dBFS or lower) passes unchanged.
int16_t LimitMix(int32_t sum);

// Headless backend
void HlInit();
void HlAdvance(uint64_t micros);   // virtual time passes
uint64_t HlMicros();
void HlPump(bool idle);
void HlBeforeExit(int& status);    // the script has its say on the exit status
}
