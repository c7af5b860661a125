// State both backends share: the visible picture, the palette, the key queue, the mouse
// driver's counters, the random generator and the clock's bookkeeping.
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <random>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/video.h"

namespace plat {
bool headless = false;
// Starts true so that the first picture is presented even if nothing has been drawn yet.
bool pictureDirty = true;
uint64_t wakeAt = 0;
int exitStatus = 0;

void Pump(bool idle) {
    if (headless)
        HlPump(idle);
    else
        WinPump(idle);
}

// A poll costs a few microseconds of virtual time, so loops that poll move the clock on.
void PollCost() {
    if (headless)
        HlAdvance(20);
    else
        WinPump(false);
}
}  // namespace plat

using namespace plat;

namespace {
std::array<uint8_t, kScreenBytes> visible{};
std::array<uint8_t, 768> palette{};
bool textMode = true;

std::deque<uint8_t> keys;

// Counts grow in MouButton and go back to zero when ReadCount reads them; the places stay until
// the next event or a MouReset.
struct Button {
    bool down = false;
    uint16_t presses = 0, releases = 0;
    int16_t pressX = 0, pressY = 0, releaseX = 0, releaseY = 0;
};
// Only MouReset reports this flag; the position and count calls work the same without a mouse.
bool mousePresent = false;
int16_t mouseX = 160, mouseY = 100;
std::array<Button, 2> buttons;

std::mt19937 rng(1);

// Ticks: start value plus the time since, at 1,193,180 / 65,536 per second.
int64_t tickBase = 0;
// The clock reading at which the tick count was tickBase; TimSetTicks changes the two together.
uint64_t tickBaseMicros = 0;
bool initialized = false;
}  // namespace

bool PlatInit(const PlatOptions& opt) {
    // Set before anything else, because the clock, the polls and the shutdown all choose their
    // backend by it.
    headless = opt.headless;
    RndSeed(opt.seed);
    if (headless) {
        HlInit();
        mousePresent = false;
    } else {
        // On failure initialized is still false, so a later PlatShutdown leaves the window alone.
        if (!WinInit(opt.scale, opt.fullscreen, opt.aspect)) return false;
        mousePresent = opt.mousePresent;
    }
    SndLoad();
    SndSetMuted(opt.muted);
    initialized = true;
    return true;
}

void PlatShutdown() {
    if (initialized && !headless) WinShutdown();
    initialized = false;
}

void PlatIdle() { Pump(true); }

void PlatWakeAt(uint64_t micros) {
    // The earliest request wins, and 0 stands for no request, so it has to be tested apart from
    // the comparison.
    if (wakeAt == 0 || micros < wakeAt) wakeAt = micros;
}

bool PlatHeadless() { return headless; }

void PlatExit(int status) {
    // The status goes by reference: a script's exit function may replace it before it is stored
    // and used.
    if (headless) HlBeforeExit(status);
    exitStatus = status;
    PlatShutdown();
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

void RndSeed(uint32_t seed) { rng.seed(seed); }
uint32_t Rnd() { return static_cast<uint32_t>(rng()); }

// ---- video ----
void VidShow(const uint8_t* picture, uint32_t start, uint32_t end) {
    if (end >= kScreenBytes) end = kScreenBytes - 1;
    // Also catches a start beyond the screen, since end has just been clipped to the last byte.
    if (start > end) return;
    // Only a real change needs presenting.
    for (uint32_t i = start; i <= end; ++i)
        if (visible[i] != picture[i]) {
            visible[i] = picture[i];
            pictureDirty = true;
        }
}

void VidWritePalette(uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* e = &palette[index * 3];
    // Components keep six bits (0..63). The comparison uses the masked values, because comparing
    // raw ones would mark the picture changed when the stored colour stays the same.
    if (e[0] == (r & 63) && e[1] == (g & 63) && e[2] == (b & 63)) return;
    e[0] = r & 63;
    e[1] = g & 63;
    e[2] = b & 63;
    pictureDirty = true;
}

void VidReadPalette(uint8_t index, uint8_t& r, uint8_t& g, uint8_t& b) {
    r = palette[index * 3];
    g = palette[index * 3 + 1];
    b = palette[index * 3 + 2];
}

void VidGraphMode() {
    textMode = false;
    pictureDirty = true;
}

void VidTextMode() {
    textMode = true;
    visible.fill(0);
    palette.fill(0);
    pictureDirty = true;
}

const std::array<uint8_t, kScreenBytes>& VidPicture() { return visible; }

const std::array<uint8_t, 768>& VidPalette() { return palette; }

std::array<uint32_t, 256> VidPixelColours(int redShift, int greenShift, int blueShift) {
    std::array<uint32_t, 256> out{};
    for (int i = 0; i < 256; ++i) {
        // Stretches 0..63 to 0..255, rounding down: 63 gives 255 and 32 gives 129.
        const uint32_t r = palette[i * 3] * 255u / 63u, g = palette[i * 3 + 1] * 255u / 63u,
                       b = palette[i * 3 + 2] * 255u / 63u;
        out[i] = 0xFF000000u | (r << redShift) | (g << greenShift) | (b << blueShift);
    }
    return out;
}

// ---- the pace of the window's pictures ----
namespace {
uint64_t lastShown = 0;
std::array<uint8_t, kScreenBytes> shownPicture{};
std::array<uint8_t, 768> shownPalette{};
bool shownValid = false;
}  // namespace

namespace plat {
uint64_t PictureDueAt() { return pictureDirty ? lastShown + kFramePeriod : 0; }

bool PictureDue() {
    if (!pictureDirty || WinMicros() - lastShown < kFramePeriod) return false;
    // A change that was drawn and then undone ends here: the flag is dropped and no present is
    // spent on it.
    if (shownValid && visible == shownPicture && palette == shownPalette) {
        pictureDirty = false;
        return false;
    }
    return true;
}

void PictureShown() {
    shownPicture = visible;
    shownPalette = palette;
    shownValid = true;
    pictureDirty = false;
    lastShown = WinMicros();
}

void ShowAnew() {
    pictureDirty = true;
    // Without this, PictureDue would find the picture equal to the last one shown and clear the
    // flag again.
    shownValid = false;
}

// The longest an idle wait sleeps when nothing is due: loops that idle without saying when
// they next have something to do still come round a few times a second.
constexpr uint64_t kIdleCap = 250000;

uint64_t IdleWaitEnd(uint64_t now) {
    uint64_t until = now + kIdleCap;
    // A wake time already past is raised to now, so the wait ends at once and the result never
    // lies before now.
    if (wakeAt) until = std::min(until, std::max(wakeAt, now));
    if (const uint64_t due = PictureDueAt()) until = std::min(until, std::max(due, now));
    // Each request serves one wait; a loop that wants another early wake must call PlatWakeAt
    // again.
    wakeAt = 0;
    return until;
}

uint64_t SleepStepEnd(uint64_t now, uint64_t until) {
    // The result may come before until, so a caller that wants the whole sleep has to show the
    // picture and ask again. Requests from PlatWakeAt are neither looked at nor used up here.
    if (const uint64_t due = PictureDueAt()) until = std::min(until, std::max(due, now));
    return until;
}
}  // namespace plat

// The retrace comes 70 times a second and lasts about a millisecond.
constexpr uint64_t kRetracePeriod = 1000000 / 70;
constexpr uint64_t kRetraceLength = 1200;

void VidWaitRetrace() {
    uint64_t now = TimMicros();
    uint64_t phase = now % kRetracePeriod;
    if (phase < kRetraceLength) return;
    // The start of the next period. With a period of 14285, now = 20000 has phase 5715, past the
    // 1200 of the retrace, so next is 28570.
    uint64_t next = now - phase + kRetracePeriod;
    if (headless)
        HlAdvance(next - now);
    else
        WinSleepUntil(next);
}

// ---- timer ----
uint64_t TimMicros() { return headless ? HlMicros() : WinMicros(); }

namespace {
// Ticks counted from the base, at 1,193,180 / 65,536 per second.
int64_t TicksAt(uint64_t micros) {
    // Multiplies before dividing, so that the fraction is lost only at the end: one second gives
    // 18 ticks, the whole part of about 18.2.
    return tickBase + static_cast<int64_t>((micros - tickBaseMicros) * 1193180ull / 65536ull / 1000000ull);
}
}  // namespace

uint16_t TimTicks() {
    PollCost();
    return static_cast<uint16_t>(TicksAt(TimMicros()));
}

uint64_t TimTicksMicros(uint16_t target) {
    const uint64_t now = TimMicros();
    const int64_t ticks = TicksAt(now);
    // The 16-bit difference read as signed survives the counter's wrap: target 5 at tick 65530 is
    // 11 ahead. Targets more than 32767 ahead therefore count as already reached.
    const int16_t ahead = static_cast<int16_t>(static_cast<uint16_t>(target - static_cast<uint16_t>(ticks)));
    if (ahead <= 0) return now;
    // The first microsecond at which the count is ticks + ahead.
    const uint64_t counted = static_cast<uint64_t>(ticks + ahead - tickBase);
    // Rounds up, as TicksAt rounds down. The first tick after the base falls at about 54925.5 µs,
    // so this gives 54926; at 54925 the count would still be 0 and a waiting loop would wake too
    // early.
    return tickBaseMicros + (counted * 65536ull * 1000000ull + 1193179ull) / 1193180ull;
}

void TimWaitTicks(uint16_t target) {
    const uint64_t until = TimTicksMicros(target);
    const uint64_t now = TimMicros();
    if (until <= now) return;
    if (headless)
        HlAdvance(until - now);
    else
        WinSleepUntil(until);
}

void TimSetTicks(uint16_t value) {
    // Moves the base to this moment, so the count runs on from value and earlier time no longer
    // matters.
    tickBase = value;
    tickBaseMicros = TimMicros();
}

void TimDelay(uint32_t ms) {
    uint64_t until = TimMicros() + uint64_t(ms) * 1000;
    if (headless)
        HlAdvance(uint64_t(ms) * 1000);
    else
        WinSleepUntil(until);
}

void TimPointerPause(uint32_t ms) {
    // Only virtual time passes; in the window the call returns at once.
    if (headless) HlAdvance(uint64_t(ms) * 1000);
}

void TimTimeOfDay(int& hours, int& minutes, int& seconds, int& hundredths) {
    if (headless) {
        // Virtual runs start at 10:00:00.00.
        uint64_t cs = HlMicros() / 10000 + 10ull * 3600 * 100;
        // Wraps at midnight, keeping hours in 0..23. After 90 virtual seconds cs is 3609000, which
        // splits into 10:01:30.00.
        cs %= 24ull * 3600 * 100;
        hundredths = int(cs % 100);
        seconds = int(cs / 100 % 60);
        minutes = int(cs / 6000 % 60);
        hours = int(cs / 360000);
        return;
    }
    std::timespec ts{};
    std::timespec_get(&ts, TIME_UTC);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    hours = local.tm_hour;
    minutes = local.tm_min;
    seconds = local.tm_sec;
    hundredths = int(ts.tv_nsec / 10000000);
}

int32_t TimToday() {
    // A fixed day, in the same year-month-day digits as below, keeps headless runs repeatable.
    if (headless) return 20260115;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    return int32_t((local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday);
}

// ---- keyboard ----
bool KbdHit() {
    // The poll comes first, so a key that the backend delivers during it is already seen by this
    // call.
    PollCost();
    return !keys.empty();
}

uint8_t KbdGet() {
    while (keys.empty()) Pump(true);
    // The loop above pumps as idle until a byte arrives, so the queue cannot be empty here. One
    // call takes one byte: after a 0 the caller has to call again for the scan code.
    uint8_t b = keys.front();
    keys.pop_front();
    return b;
}

void KbdPush(uint8_t ch, uint8_t scan) {
    // The mute key works on every screen, in every wait and animation, and is no key to the
    // program: it never answers a question or ends a pause.
    if (ch == 0 && scan == kMuteKeyScan) {
        // Returns before anything is queued, so KbdHit does not report the key and a waiting
        // KbdGet goes on waiting.
        SndToggleMute();
        return;
    }
    keys.push_back(ch);
    // The scan code must follow its 0 directly, as readers take the pair in that order. A scan
    // code passed with a nonzero ch is dropped.
    if (ch == 0) keys.push_back(scan);
}

void KbdFlush() { keys.clear(); }

bool KbdQueueEmpty() { return keys.empty(); }

// ---- mouse ----
void MouSetPresent(bool present) { mousePresent = present; }

bool MouReset(int16_t& nbuttons) {
    // Forgets held buttons and unread counts, but leaves the pointer where it is.
    for (auto& b : buttons) b = Button{};
    nbuttons = mousePresent ? 2 : 0;
    return mousePresent;
}

void MouPosition(int16_t& x, int16_t& y, uint16_t& state) {
    PollCost();
    x = mouseX;
    y = mouseY;
    state = uint16_t((buttons[0].down ? 1 : 0) | (buttons[1].down ? 2 : 0));
}

void MouSetPosition(int16_t x, int16_t y) {
    // Keeps the pointer on the 320 x 200 picture: an x of 400 becomes 319 and a negative one 0.
    mouseX = x < 0 ? 0 : x > 319 ? 319 : x;
    mouseY = y < 0 ? 0 : y > 199 ? 199 : y;
}

namespace {
// A driver count read and cleared, with the button's state and where the counted event was.
void ReadCount(int16_t button, uint16_t& state, uint16_t& count, int16_t& x, int16_t& y, uint16_t Button::*n,
               int16_t Button::*ex, int16_t Button::*ey) {
    // Polls before reading, so that events delivered by the poll are part of this count.
    PollCost();
    // The mask keeps the index inside the two buttons: 0 is left, 1 is right, and 2 would be left
    // again.
    Button& b = buttons[button & 1];
    state = b.down ? 1 : 0;
    count = b.*n;
    x = b.*ex;
    y = b.*ey;
    // Only the count is cleared. A call with count 0 still hands back the place of the last event,
    // so callers must test count before using x and y.
    b.*n = 0;
}
}  // namespace

void MouPresses(int16_t button, uint16_t& state, uint16_t& count, int16_t& x, int16_t& y) {
    ReadCount(button, state, count, x, y, &Button::presses, &Button::pressX, &Button::pressY);
}

void MouReleases(int16_t button, uint16_t& state, uint16_t& count, int16_t& x, int16_t& y) {
    ReadCount(button, state, count, x, y, &Button::releases, &Button::releaseX, &Button::releaseY);
}

void MouMoveTo(int16_t x, int16_t y) { MouSetPosition(x, y); }

void MouButton(int16_t button, bool down) {
    Button& b = buttons[button & 1];
    // Repeated reports of the same state are ignored, so a button held down counts as one press.
    if (down == b.down) return;
    b.down = down;
    if (down) {
        ++b.presses;
        // Takes the pointer's place at this moment, so a backend has to call MouMoveTo before
        // MouButton for a click to land where it was made.
        b.pressX = mouseX;
        b.pressY = mouseY;
    } else {
        ++b.releases;
        b.releaseX = mouseX;
        b.releaseY = mouseY;
    }
}

bool MouPending() {
    for (const Button& b : buttons)
        if (b.presses || b.releases) return true;
    return false;
}

bool MouPressPending() {
    for (const Button& b : buttons)
        if (b.presses) return true;
    return false;
}
