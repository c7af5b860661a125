// The window's sound. Sounds mix in SDL's audio callback; a thread of our own opens the
// device when a sound comes and closes it once a second has passed in silence, so a waiting
// screen has no audio thread running at all, and the program itself never waits for the
// device: asking for a sound only puts it on the list the callback mixes.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/sound.h"

namespace {
struct Voice {
    const std::vector<int16_t>* samples;
    size_t at;
};

constexpr auto kQuietBeforeClosing = std::chrono::milliseconds(1000);
constexpr uint16_t kBufferSamples = 1024;  // 23 ms at 44100 Hz

std::mutex lock;  // guards everything below; the callback takes it too
std::condition_variable wake;
std::vector<Voice> voices;
std::vector<int32_t> mix;
std::thread worker;
bool started = false, stopping = false, failed = false;
SDL_AudioDeviceID device = 0;
bool logDevice = false;

void Mix(void*, Uint8* stream, int len) {
    auto* out = reinterpret_cast<int16_t*>(stream);
    const size_t n = size_t(len) / 2;
    std::lock_guard<std::mutex> hold(lock);
    mix.assign(n, 0);
    for (Voice& v : voices) {
        const size_t take = std::min(n, v.samples->size() - v.at);
        for (size_t i = 0; i < take; ++i) mix[i] += (*v.samples)[v.at + i];
        v.at += take;
    }
    for (size_t i = 0; i < n; ++i) out[i] = plat::LimitMix(mix[i]);
    const size_t before = voices.size();
    std::erase_if(voices, [](const Voice& v) { return v.at >= v.samples->size(); });
    if (before && voices.empty()) wake.notify_all();
}

// ALSA's library, which SDL may load, prints its own lines on stderr when it finds no sound
// card; a machine without sound should hear one line from us and nothing more.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
    dlclose(alsa);
}

// Opens the device; false when there is none (said once on stderr).
bool OpenDevice() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "pawnschool: no sound (%s); playing silent\n", SDL_GetError());
            return false;
        }
        QuietAlsa();
    }
    SDL_AudioSpec want{};
    want.freq = int(kSoundRate);
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = Mix;
    // SDL converts to whatever the device wants.
    const SDL_AudioDeviceID d = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (d == 0) {
        std::fprintf(stderr, "pawnschool: no sound device (%s); playing silent\n", SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(d, 0);
    if (logDevice)
        std::fprintf(stderr, "sound device open at %llu us\n", static_cast<unsigned long long>(plat::WinMicros()));
    device = d;
    return true;
}

void CloseDevice(std::unique_lock<std::mutex>& hold) {
    const SDL_AudioDeviceID d = device;
    device = 0;
    if (logDevice)
        std::fprintf(stderr, "sound device closing at %llu us\n", static_cast<unsigned long long>(plat::WinMicros()));
    // Closing waits for the callback, which takes the lock.
    hold.unlock();
    SDL_CloseAudioDevice(d);
    if (logDevice)
        std::fprintf(stderr, "sound device closed at %llu us\n", static_cast<unsigned long long>(plat::WinMicros()));
    hold.lock();
}

void Run() {
    std::unique_lock<std::mutex> hold(lock);
    while (!stopping) {
        if (!voices.empty() && device == 0) {
            hold.unlock();
            const bool ok = OpenDevice();
            hold.lock();
            if (!ok) {
                failed = true;
                voices.clear();
                break;
            }
        } else if (device != 0 && voices.empty()) {
            if (!wake.wait_for(hold, kQuietBeforeClosing, [] { return stopping || !voices.empty(); }))
                CloseDevice(hold);
        } else {
            wake.wait(hold, [] { return stopping || (!voices.empty() && device == 0) || (device && voices.empty()); });
        }
    }
    if (device != 0) CloseDevice(hold);
}

// An exit that does not pass through the shutdown (the X server gone, say) still stops the
// thread before the statics it uses go.
void StopWorker() {
    {
        std::lock_guard<std::mutex> hold(lock);
        stopping = true;
        wake.notify_all();
    }
    if (worker.joinable()) worker.join();
}
}  // namespace

namespace plat {
void WinAudioStart() {
    static const bool stopAtExit = std::atexit(StopWorker) == 0;
    (void)stopAtExit;
    std::lock_guard<std::mutex> hold(lock);
    if (started) return;
    logDevice = std::getenv("PAWN_SOUND_LOG") != nullptr;
    started = true;
    stopping = failed = false;
    worker = std::thread(Run);
}

void WinAudioPlay(Sound, const std::vector<int16_t>& samples) {
    std::lock_guard<std::mutex> hold(lock);
    if (!started || failed || stopping || samples.empty()) return;
    voices.push_back({&samples, 0});
    wake.notify_all();
}

void WinAudioStopAll() {
    std::lock_guard<std::mutex> hold(lock);
    voices.clear();
    wake.notify_all();
}

void WinAudioShutdown() {
    {
        std::lock_guard<std::mutex> hold(lock);
        if (!started) return;
    }
    StopWorker();
    std::lock_guard<std::mutex> hold(lock);
    started = false;
    voices.clear();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
}  // namespace plat
