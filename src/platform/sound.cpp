// The sounds: their names, the WAV files they are read from, muting, and handing each sound
// asked for to the backend.
#include "platform/sound.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/data_files.h"
#include "platform/safe_file.h"

namespace {
// SndLoad fills a table of samples indexed by the Sound value, and SndPlay reads that same table,
// so the names must stay in the order of the enum. Until SndLoad has run, or when a file fails, an
// entry is empty and its sound silent. Muting is checked first, so a muted sound is neither
// logged, recorded nor played. A headless run records each sound instead of playing it. LimitMix
// stands apart from all this: it turns a sum of samples into one 16-bit sample.
constexpr std::array<std::string_view, kSoundCount> kNames{
    "none",  "move",  "capture", "castle", "check",       "checkmate",   "draw",
    "right", "wrong", "help",    "icon",   "series-good", "series-poor", "game-start",
};
constexpr uint32_t kMaxSeconds = 3;
// Room for a 44-byte header, 3 seconds of 16-bit samples (264,600 bytes) and 4,096 bytes of other
// chunks: 268,740 in all.
constexpr size_t kMaxFileBytes = 44 + kMaxSeconds * kSoundRate * 2 + 4096;

std::array<std::vector<int16_t>, kSoundCount> samples;
bool muted = false;
std::vector<HeardSound> heard;
// With PAWN_SOUND_LOG in the environment each sound played goes to stderr with its time
// (the sound device test compares it with what the device wrote).
bool logSounds = false;

uint32_t Le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }
}  // namespace

// The remainder keeps a value past the enum inside the table: 14 reads as "none".
std::string_view SoundName(Sound s) { return kNames[size_t(s) % kNames.size()]; }

bool SoundByName(std::string_view name, Sound& out) {
    // Starts past "none", so that name is not found; on failure out keeps its value.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = Sound(i);
            return true;
        }
    return false;
}

bool ReadWav(const std::vector<uint8_t>& bytes, std::vector<int16_t>& out, std::string& why) {
    out.clear();
    const size_t n = bytes.size();
    const uint8_t* b = bytes.data();
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        why = "not a WAV file";
        return false;
    }
    bool haveFormat = false;
    // Chunks: a four-letter id, a length, the bytes and a pad byte when the length is odd.
    for (size_t at = 12; at + 8 <= n;) {
        const uint8_t* id = b + at;
        const uint32_t len = Le32(b + at + 4);
        const size_t body = at + 8;
        // Compared with what is left rather than as body + len, which could wrap where size_t has
        // 32 bits; the loop's condition keeps body within n.
        if (len > n - body) {
            why = "a chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (len < 16) {
                why = "its format chunk is too short";
                return false;
            }
            const uint8_t* f = b + body;
            if (Le16(f) != 1 || Le16(f + 2) != 1 || Le32(f + 4) != kSoundRate || Le16(f + 14) != 16) {
                why = "not 16-bit mono PCM at 44100 Hz";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat) {
                why = "its samples come before their format";
                return false;
            }
            // At most 264,600 bytes, which is 132,300 samples.
            if (len % 2 != 0 || len > kMaxSeconds * kSoundRate * 2) {
                why = len % 2 ? "half a sample" : "longer than 3 seconds";
                return false;
            }
            out.resize(len / 2);
            for (size_t i = 0; i < out.size(); ++i) out[i] = int16_t(Le16(b + body + 2 * i));
            // The first data chunk ends the reading; an empty one still succeeds, with no samples.
            return true;
        }
        // An odd length skips its pad byte too: a chunk at 12 with 5 bytes has its body at 20 and
        // the next chunk at 26.
        at = body + len + (len & 1);
    }
    why = haveFormat ? "no samples" : "no format chunk";
    return false;
}

void SndLoad() {
    logSounds = std::getenv("PAWN_SOUND_LOG") != nullptr;
    std::string first, why;
    int failed = 0;
    for (size_t i = 1; i < kNames.size(); ++i) {
        const std::string path = FilDataPath("sound/" + std::string(kNames[i]) + ".wav");
        std::vector<uint8_t> bytes;
        const FileRead r = ReadRegularFile(path, kMaxFileBytes, bytes);
        std::string reason;
        if (r == FileRead::Ok && ReadWav(bytes, samples[i], reason)) continue;
        // ReadWav does not run when the read fails, so an earlier load's samples would otherwise
        // remain.
        samples[i].clear();
        if (r == FileRead::Missing) reason = "not found";
        else if (r == FileRead::TooLarge) reason = "too large for a sound";
        else if (r != FileRead::Ok) reason = "cannot be read";
        // Only the first failure is kept in words; the rest are counted.
        if (failed++ == 0) first = path + " " + reason;
    }
    if (failed == 1)
        std::fprintf(stderr, "pawnschool: the sound %s; it stays silent\n", first.c_str());
    else if (failed > 1)
        std::fprintf(stderr, "pawnschool: the sound %s, and %d more; they stay silent\n", first.c_str(), failed - 1);
}

void SndPlay(Sound s) {
    if (s == Sound::none || muted) return;
    const size_t i = size_t(s) % kNames.size();
    const uint64_t now = plat::headless ? plat::HlMicros() : plat::WinMicros();
    if (logSounds)
        std::fprintf(stderr, "sound %s at %llu us\n", std::string(kNames[i]).c_str(),
                     static_cast<unsigned long long>(now));
    if (plat::headless)
        heard.push_back({s, now});
    else
        plat::WinAudioPlay(s, samples[i]);
}

void SndSetMuted(bool m) {
    muted = m;
    // Unmuting does not bring back the sounds stopped here.
    if (muted && !plat::headless) plat::WinAudioStopAll();
}

bool SndMuted() { return muted; }
void SndToggleMute() { SndSetMuted(!muted); }

const std::vector<HeardSound>& SndHeard() { return heard; }

namespace plat {
// Above the knee the sum bends smoothly towards the ceiling, just under -6 dBFS.
constexpr double kKnee = 12000, kCeiling = 16300;

int16_t LimitMix(int32_t sum) {
    const double a = std::abs(double(sum));
    if (a <= kKnee) return int16_t(sum);
    // The slope at the knee is 1, so the curve joins without a kink: 12,000 stays as it is, 16,300
    // becomes 15,274, and no sum passes 16,300.
    const double bent = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
    return int16_t(sum < 0 ? -bent : bent);
}
}  // namespace plat
