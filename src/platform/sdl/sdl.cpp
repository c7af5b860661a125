// The window backend: the 320 x 200 picture scaled up with nearest sampling, keys turned
// into console bytes, the mouse mapped back into 320 x 200. Waits block in SDL's event wait,
// so a program waiting for the user uses next to no CPU.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/video.h"

namespace {
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
bool aspect43 = false;
uint64_t lastPump = 0;
// With PAWN_LATENCY_LOG in the environment, the time from each key to the picture presented
// after it goes to stderr (tools/measure.sh reads it).
bool latencyLog = false;
uint64_t keyAt = 0;
// The window's size and place before it went full screen, given back when it leaves.
int windowedW = 0, windowedH = 0, windowedX = SDL_WINDOWPOS_CENTERED, windowedY = SDL_WINDOWPOS_CENTERED;

const auto startTime = std::chrono::steady_clock::now();

// PC scan codes of the letters A..Z, for the Alt combinations.
constexpr uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

void Present() {
    if (!renderer) return;
    const auto& pic = VidPicture();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        const auto lut = VidPixelColours(16, 8, 0);  // ARGB8888
        for (int y = 0; y < kScreenH; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
            for (int x = 0; x < kScreenW; ++x) row[x] = lut[pic[y * kScreenW + x]];
        }
        SDL_UnlockTexture(texture);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    plat::PictureShown();
    // A key that changed nothing is not counted when a later picture comes.
    const uint64_t now = plat::WinMicros();
    if (keyAt && now - keyAt < 1000000)
        std::fprintf(stderr, "key-to-picture %llu us\n", static_cast<unsigned long long>(now - keyAt));
    keyAt = 0;
}

// SDL already gives mouse events in the renderer's logical size (320 x 200, or 320 x 240
// with the 4:3 stretch); this brings them into the 320 x 200 screen.
void MapMouse(int lx, int ly, int16_t& x, int16_t& y) {
    const int ix = lx, iy = aspect43 ? ly * 200 / 240 : ly;
    x = int16_t(ix < 0 ? 0 : ix > 319 ? 319 : ix);
    y = int16_t(iy < 0 ? 0 : iy > 199 ? 199 : iy);
}

// Alt+Enter: full screen on and off. Leaving it gives the window back its own size and place
// (a window manager may keep the full-screen size, or a maximised one), so the whole picture
// shows at the window's scale again.
void ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    if (!full) {
        SDL_GetWindowSize(window, &windowedW, &windowedH);
        SDL_GetWindowPosition(window, &windowedX, &windowedY);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_RestoreWindow(window);
        if (windowedW > 0 && windowedH > 0) SDL_SetWindowSize(window, windowedW, windowedH);
        SDL_SetWindowPosition(window, windowedX, windowedY);
    }
    plat::ShowAnew();
}

void HandleKeyDown(const SDL_KeyboardEvent& e) {
    const SDL_Keymod mod = SDL_Keymod(e.keysym.mod);
    const bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
    const SDL_Keycode k = e.keysym.sym;
    if (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER)) {
        // A held key repeats: one press, one change.
        if (!e.repeat) ToggleFullscreen();
        return;
    }
    if (alt && e.keysym.scancode >= SDL_SCANCODE_A && e.keysym.scancode <= SDL_SCANCODE_Z) {
        KbdPush(0, kLetterScan[e.keysym.scancode - SDL_SCANCODE_A]);
        return;
    }
    switch (k) {
        case SDLK_RETURN: case SDLK_KP_ENTER: KbdPush(ctrl ? 10 : 13); return;
        case SDLK_ESCAPE: KbdPush(27); return;
        case SDLK_BACKSPACE: KbdPush(ctrl ? 127 : 8); return;
        case SDLK_TAB: KbdPush(9); return;
        case SDLK_UP: KbdPush(0, 0x48); return;
        case SDLK_DOWN: KbdPush(0, 0x50); return;
        case SDLK_LEFT: KbdPush(0, ctrl ? 0x73 : 0x4B); return;
        case SDLK_RIGHT: KbdPush(0, ctrl ? 0x74 : 0x4D); return;
        case SDLK_HOME: KbdPush(0, ctrl ? 0x77 : 0x47); return;
        case SDLK_END: KbdPush(0, ctrl ? 0x75 : 0x4F); return;
        case SDLK_PAGEUP: KbdPush(0, 0x49); return;
        case SDLK_PAGEDOWN: KbdPush(0, 0x51); return;
        case SDLK_INSERT: KbdPush(0, 0x52); return;
        case SDLK_DELETE: KbdPush(0, 0x53); return;
        default: break;
    }
    if (k >= SDLK_F1 && k <= SDLK_F10) {
        KbdPush(0, uint8_t(0x3B + (k - SDLK_F1)));
        return;
    }
}

void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // The close button raises the quit question, as the End key does.
            KbdPush(0, 0x4F);
            break;
        case SDL_KEYDOWN:
            if (latencyLog && !keyAt) keyAt = plat::WinMicros();
            HandleKeyDown(e.key);
            break;
        case SDL_TEXTINPUT: {
            if (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) break;
            for (const char* p = e.text.text; *p; ++p) {
                unsigned char c = static_cast<unsigned char>(*p);
                if (c >= 32 && c < 127) KbdPush(c);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            int16_t x, y;
            MapMouse(e.motion.x, e.motion.y, x, y);
            MouMoveTo(x, y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int16_t x, y;
            MapMouse(e.button.x, e.button.y, x, y);
            MouMoveTo(x, y);
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
            if (b >= 0) MouButton(int16_t(b), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                plat::ShowAnew();
            }
            break;
        default: break;
    }
}

void PresentIfDue() {
    if (plat::PictureDue()) Present();
}
}  // namespace

namespace plat {
uint64_t WinMicros() {
    return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - startTime)
                        .count());
}

bool WinInit(int scale, bool fullscreen, bool aspect) {
    // Without a desktop session SDL would fall back on a console or dummy driver and show
    // nothing; say so instead.
    const bool session = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    if (!session) {
        std::fprintf(stderr,
                     "pawnschool: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set). "
                     "Run it in a desktop session, under xvfb-run, or with --headless.\n");
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "pawnschool: cannot open a window (%s). Without a display, run it under xvfb-run, "
                     "or use --headless.\n",
                     SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    latencyLog = std::getenv("PAWN_LATENCY_LOG") != nullptr;
    aspect43 = aspect;
    const int logicalH = aspect43 ? 240 : 200;
    if (scale <= 0) {
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        scale = 1;
        while (320 * (scale + 1) <= usable.w - 40 && logicalH * (scale + 1) <= usable.h - 80) ++scale;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    windowedW = 320 * scale;
    windowedH = logicalH * scale;
    window = SDL_CreateWindow("Pawn School", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedW, windowedH,
                              flags);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 320, 200);
    if (!texture) {
        std::fprintf(stderr, "pawnschool: cannot open a window (%s). Without a display, run it under xvfb-run, "
                             "or use --headless.\n", SDL_GetError());
        WinShutdown();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer, 320, logicalH);
    if (!aspect43) SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer
    SDL_StartTextInput();
    Present();
    WinAudioStart();
    return true;
}

void WinShutdown() {
    WinAudioShutdown();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_Quit();
}

// Sleeps until an event arrives or the time comes, then handles what has arrived. SDL waits
// in whole milliseconds: an idle wait rounds up, so that it never ends early only to need a
// second, empty one; a timed sleep rounds down and sleeps the rest itself.
void WaitEvents(uint64_t until, bool roundUp) {
    SDL_Event e;
    const uint64_t now = WinMicros();
    if (until > now) {
        const uint64_t ms = (until - now + (roundUp ? 999 : 0)) / 1000;
        if (ms > 0 && SDL_WaitEventTimeout(&e, int(std::min<uint64_t>(ms, 1000000)))) HandleEvent(e);
    }
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

// wait: the program waits for the user, so block in the event wait until something happens,
// the next picture is due, or the time a loop asked for comes (PlatWakeAt).
void WinPump(bool wait) {
    const uint64_t now = WinMicros();
    if (!wait && now - lastPump < 2000) return;
    lastPump = now;
    if (wait) {
        PresentIfDue();
        const uint64_t until = IdleWaitEnd(now);
        WaitEvents(until, true);
    } else {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
    }
    PresentIfDue();
}

void WinSleepUntil(uint64_t micros) {
    for (;;) {
        PresentIfDue();
        const uint64_t now = WinMicros();
        if (now >= micros) break;
        const uint64_t until = SleepStepEnd(now, micros);
        WaitEvents(until, false);
        const uint64_t after = WinMicros();
        if (after < until && until - after < 1000)
            std::this_thread::sleep_for(std::chrono::microseconds(until - after));
    }
    lastPump = WinMicros();
    PresentIfDue();
}
}  // namespace plat
