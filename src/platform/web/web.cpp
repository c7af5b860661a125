// The browser backend: the 320 x 200 picture drawn into the page's canvas through the palette,
// keys and the pointer (mouse, touch or pen) turned into console bytes and mouse-driver events,
// and every wait a pause of the program (emscripten's ASYNCIFY) that hands the browser back its
// event loop. A program waiting for the user costs the tab nothing until an event comes, the
// next picture is due or the time a loop asked for. Sounds play through the page's Web Audio.
//
// The JavaScript half (backend.js) takes the page's events into a queue, paints, and pauses;
// this half drains the queue into the platform's keyboard and mouse at every poll.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/video.h"

// clang-format off
// The next event of the page into out[0..2]: its kind, then two numbers. 0 when none waits.
EM_JS(int, JsTakeEvent, (int32_t* out), { return PawnWeb.takeEvent(out); });
// Hands the browser its event loop for at most ms milliseconds; with wakeOnInput, an event of
// the user ends the pause at once.
EM_ASYNC_JS(void, JsPause, (double ms, int wakeOnInput), { await PawnWeb.pause(ms, wakeOnInput); });
// Paints the 320 x 200 RGBA pixels at this address into the canvas.
EM_JS(void, JsShow, (const uint8_t* rgba), { PawnWeb.show(rgba); });
// Whether the page has a canvas for the program (the page says why not).
EM_JS(int, JsStart, (), { return PawnWeb.start(); });
// The page's events wait in its queue (not yet in the program's).
EM_JS(int, JsEventsWaiting, (), { return PawnWeb.eventsWaiting(); });
// The program has ended with this status.
EM_JS(void, JsEnded, (int status), { PawnWeb.ended(status); });
// The sounds' limiter: the curve a sum of samples (-1 to 1) is bent by, n points.
EM_JS(void, JsAudioStart, (const float* curve, int n), { PawnWeb.audioStart(curve, n); });
// Plays the sound of this name, count 16-bit samples at this address, with any that play.
EM_JS(void, JsAudioPlay, (const char* name, const int16_t* samples, int count),
      { PawnWeb.playSound(UTF8ToString(name), samples, count); });
EM_JS(void, JsAudioStopAll, (), { PawnWeb.stopSounds(); });
// clang-format on

namespace {
// What the page sends: a key (a console byte and a scan code), a move of the pointer, a button.
enum EventKind : int32_t { kNone = 0, kKey = 1, kMove = 2, kButton = 3 };

uint64_t lastPoll = 0;
uint64_t lastYield = 0;
bool waitingForUser = false;
std::array<uint32_t, kScreenBytes> pixels{};
// A program that computes without waiting (the engine thinking) gives the browser its loop
// back this often, so that the page keeps painting and taking the user's keys.
constexpr uint64_t kYieldEvery = 30000;

void TakeEvents() {
    int32_t e[3];
    while (int32_t kind = JsTakeEvent(e)) {
        if (kind == kKey)
            KbdPush(uint8_t(e[0]), uint8_t(e[1]));
        else if (kind == kMove)
            MouMoveTo(int16_t(e[0]), int16_t(e[1]));
        else if (kind == kButton)
            MouButton(int16_t(e[0]), e[1] != 0);
    }
}

void Present() {
    const auto& pic = VidPicture();
    const auto colour = VidPixelColours(0, 8, 16);  // bytes R, G, B, A in memory
    for (int i = 0; i < kScreenBytes; ++i) pixels[i] = colour[pic[i]];
    JsShow(reinterpret_cast<const uint8_t*>(pixels.data()));
    plat::PictureShown();
}

void PresentIfDue() {
    if (plat::PictureDue()) Present();
}

void Pause(uint64_t until, bool wakeOnInput) {
    const uint64_t now = plat::WinMicros();
    JsPause(until > now ? double(until - now) / 1000.0 : 0.0, wakeOnInput);
    lastYield = plat::WinMicros();
}
}  // namespace

// Whether the program waits for the user and has taken every event the page sent: the moment
// a test sends the next one, as the headless scripts do.
extern "C" EMSCRIPTEN_KEEPALIVE int pawn_web_waiting() {
    return waitingForUser && !JsEventsWaiting() && KbdQueueEmpty() && !MouPressPending();
}

namespace plat {
uint64_t WinMicros() { return uint64_t(emscripten_get_now() * 1000.0); }

bool WinInit(int, bool, bool) {
    // The page lays out the canvas: its scale, the 4:3 option and full screen are its own.
    if (!JsStart()) return false;
    // A page has no login to give it a file mode mask, and emscripten's own masks every bit,
    // which would leave each file the program saves unreadable when it comes back from the
    // browser's storage. Files are made as a desktop makes them.
    ::umask(022);
    lastYield = WinMicros();
    WinAudioStart();
    Present();
    return true;
}

// The browser mixes the sounds that play together; the sum goes through the curve of the
// window's own mixer, sampled finely enough for the browser's interpolation between points.
void WinAudioStart() {
    constexpr int kPoints = 4097;
    std::vector<float> curve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const int32_t sum = (i - kPoints / 2) * 32768 / (kPoints / 2);
        curve[i] = float(LimitMix(sum)) / 32768.0f;
    }
    JsAudioStart(curve.data(), kPoints);
}

void WinAudioPlay(Sound s, const std::vector<int16_t>& samples) {
    JsAudioPlay(std::string(SoundName(s)).c_str(), samples.data(), int(samples.size()));
}

void WinAudioStopAll() { JsAudioStopAll(); }
void WinAudioShutdown() { JsAudioStopAll(); }

void WinShutdown() {
    WinAudioShutdown();
    PresentIfDue();
    JsEnded(exitStatus);
}

void WinPump(bool wait) {
    const uint64_t now = WinMicros();
    if (!wait && now - lastPoll < 2000) return;
    lastPoll = now;
    TakeEvents();
    if (wait) {
        PresentIfDue();
        const uint64_t until = IdleWaitEnd(now);
        if (KbdQueueEmpty() && !JsEventsWaiting()) {
            waitingForUser = true;
            Pause(until, true);
            waitingForUser = false;
        }
        TakeEvents();
    } else if (now - lastYield >= kYieldEvery) {
        PresentIfDue();
        Pause(now, false);
        TakeEvents();
    }
    PresentIfDue();
}

void WinSleepUntil(uint64_t micros) {
    for (;;) {
        PresentIfDue();
        const uint64_t now = WinMicros();
        if (now >= micros) break;
        const uint64_t until = SleepStepEnd(now, micros);
        Pause(until, false);
    }
    lastPoll = WinMicros();
    TakeEvents();
    PresentIfDue();
}
}  // namespace plat
