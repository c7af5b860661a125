// What the backends share inside the platform layer. Not for the program's use.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace plat {
extern bool headless;
extern bool pictureDirty;   // the visible picture or the palette changed since the last present
extern uint64_t wakeAt;     // the next idle wait ends by this time (TimMicros); 0 none asked
extern int exitStatus;      // the status the program ends with, once PlatExit is called
void Pump(bool idle);       // let the backend take its events (and run its script)
void PollCost();            // one poll of the machine: virtual time passes in headless runs

// The window a person sees: SDL's window on the desktop (sdl/), the page's canvas in a
// browser (web/). The build links one of them.
bool WinInit(int scale, bool fullscreen, bool aspect);
void WinShutdown();
void WinPump(bool wait);
void WinSleepUntil(uint64_t micros);
uint64_t WinMicros();

// The pace of the window's pictures: a changed picture is shown at most 70 times a second,
// and one that matches what the window shows is not shown again.
constexpr uint64_t kFramePeriod = 1000000 / 70;
uint64_t PictureDueAt();   // when the changed picture may be shown; 0 when nothing changed
bool PictureDue();         // a changed picture may be shown now, and differs from the shown one
void PictureShown();       // the window shows the picture and palette in effect
void ShowAnew();           // the window lost its picture (exposed, resized): show it again
// When an idle wait that starts now ends: when a loop asked (PlatWakeAt, which it uses up),
// when the changed picture falls due, or after a quarter of a second at the latest.
uint64_t IdleWaitEnd(uint64_t now);
// When a sleep until `until` wakes first: earlier if the changed picture falls due before.
uint64_t SleepStepEnd(uint64_t now, uint64_t until);
// The window's sound: SDL's device fed by a thread of its own (sdl/sdl_audio.cpp), which opens
// the device when a sound comes and closes it after a quiet second, so the program never waits
// for it; in a browser the page's Web Audio (web/), which runs only while a sound plays.
void WinAudioStart();
void WinAudioPlay(Sound s, const std::vector<int16_t>& samples);  // the samples outlive the run
void WinAudioStopAll();
void WinAudioShutdown();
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
