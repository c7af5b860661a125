// soundgen: the program's sounds, made from tones and knocks, written as 16-bit mono WAV
// files at 44100 Hz into the data folder's sound/.
//   soundgen OUT_DIR
// Each sound is a short score: which voice sounds when, how high and how loud. A set-down is
// a knock of wood (a few inharmonic partials that die in a few hundredths of a second, with
// a breath of noise at the touch); the chimes are soft bells. Every sound starts and ends at
// silence through a gentle ramp, and is scaled so that its loudest sample stays at its level,
// well under -6 dBFS. The same source gives the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {
constexpr double kRate = 44100;
constexpr double kPi = std::numbers::pi;

using Samples = std::vector<double>;

size_t At(double seconds) { return size_t(seconds * kRate + 0.5); }

// Deterministic noise in -1..1.
struct Noise {
    uint32_t state = 12345;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

// A raised-cosine rise over `attack` seconds: no step at the start of a voice.
double Rise(double t, double attack) { return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(kPi * t / attack); }

// A wooden knock at `start`: partials at the ratios of a struck block, each dying fast, and
// a touch of low-passed noise in the first milliseconds.
void Knock(Samples& s, double start, double freq, double gain, double decay) {
    constexpr double kRatios[] = {1.0, 2.32, 4.25, 6.63};
    constexpr double kLevels[] = {1.0, 0.45, 0.18, 0.07};
    Noise noise;
    double low = 0;
    const size_t from = At(start), length = At(decay * 8);
    for (size_t i = 0; i < length && from + i < s.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int p = 0; p < 4; ++p)
            v += kLevels[p] * std::sin(2 * kPi * freq * kRatios[p] * t) * std::exp(-t * (1 + p) / decay);
        low += 0.25 * (noise.Next() - low);
        v += 0.6 * low * std::exp(-t / 0.004);
        s[from + i] += gain * Rise(t, 0.003) * v;
    }
}

// A soft bell at `start`: a fundamental with fading overtones, `ring` seconds to die away.
void Bell(Samples& s, double start, double freq, double gain, double ring) {
    constexpr double kRatios[] = {1.0, 2.0, 3.0, 4.16};
    constexpr double kLevels[] = {1.0, 0.3, 0.1, 0.04};
    const size_t from = At(start);
    for (size_t i = 0; from + i < s.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int p = 0; p < 4; ++p)
            v += kLevels[p] * std::sin(2 * kPi * freq * kRatios[p] * t) * std::exp(-t * (1 + 0.7 * p) / ring);
        s[from + i] += gain * Rise(t, 0.006) * v;
    }
}

// A mellow tone that swells and fades: odd harmonics, for the wrong answer and the draw.
void Hum(Samples& s, double start, double freq, double gain, double length) {
    const size_t from = At(start), n = At(length);
    for (size_t i = 0; i < n && from + i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double v = std::sin(2 * kPi * freq * t) + 0.18 * std::sin(2 * kPi * 3 * freq * t) +
                         0.05 * std::sin(2 * kPi * 5 * freq * t);
        const double shape = Rise(t, 0.03) * std::exp(-2.5 * t / length) * Rise(length - t, 0.08);
        s[from + i] += gain * shape * v;
    }
}

// A voice of a score: which instrument, when it starts, its pitch and loudness, and its time
// (a knock's decay, a bell's ring, a hum's length), in seconds.
enum class Voice { knock, bell, hum };
struct Note {
    Voice voice;
    double start, freq, gain, time;
};

struct SoundScore {
    const char* name;
    double seconds;
    double peakDb;  // the loudest sample, in dB below full scale
    std::vector<Note> notes;
};

// Note frequencies used below.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00, A4 = 440.00, C5 = 523.25, D5 = 587.33, E5 = 659.26,
                 G5 = 783.99, B5 = 987.77, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;
constexpr Voice K = Voice::knock, B = Voice::bell, H = Voice::hum;

const std::vector<SoundScore> kScores{
    {"move", 0.16, -12, {{K, 0, 520, 1, 0.018}}},
    {"capture", 0.24, -10, {{K, 0, 400, 1, 0.022}, {K, 0.035, 690, 0.7, 0.016}}},
    {"castle", 0.30, -12, {{K, 0, 540, 1, 0.018}, {K, 0.13, 470, 0.9, 0.018}}},
    {"check", 0.60, -10, {{B, 0, B5, 0.8, 0.16}, {B, 0.12, E6, 1, 0.2}}},
    {"checkmate", 0.98, -9,
     {{B, 0, G5, 0.9, 0.2}, {B, 0.18, E5, 0.9, 0.2}, {B, 0.36, C5, 1, 0.3}, {B, 0.36, G4, 0.5, 0.3}}},
    {"draw", 0.85, -11, {{H, 0, A4, 0.8, 0.4}, {H, 0.3, E4, 0.7, 0.55}, {H, 0.3, A4, 0.4, 0.55}}},
    {"right", 0.62, -10, {{B, 0, C6, 0.7, 0.14}, {B, 0.07, E6, 0.7, 0.14}, {B, 0.14, G6, 0.8, 0.22}}},
    {"wrong", 0.50, -13, {{H, 0, E4, 0.9, 0.2}, {H, 0.17, C4, 1, 0.32}}},
    {"help", 0.55, -13, {{B, 0, E6, 0.6, 0.18}, {B, 0.004, E6 * 1.004, 0.4, 0.18}, {B, 0.09, B5, 0.5, 0.2}}},
    {"icon", 0.06, -15, {{K, 0, 1750, 1, 0.006}}},
    {"series-good", 1.9, -9,
     {{B, 0, C5, 0.7, 0.25},
      {B, 0.15, E5, 0.7, 0.25},
      {B, 0.30, G5, 0.7, 0.25},
      {B, 0.45, C6, 0.8, 0.45},
      {B, 0.45, G5, 0.4, 0.45},
      {B, 0.45, E5, 0.4, 0.45}}},
    {"series-poor", 1.5, -14, {{H, 0, G4, 0.7, 0.45}, {H, 0.35, E4, 0.7, 0.5}, {H, 0.75, C4, 0.8, 0.7}}},
    {"game-start", 0.75, -11,
     {{B, 0, G4, 0.7, 0.18}, {B, 0.16, C5, 0.8, 0.2}, {B, 0.32, D5, 0.5, 0.1}, {B, 0.40, G5, 0.7, 0.26}}},
};

void Play(Samples& s, const Note& n) {
    switch (n.voice) {
        case Voice::knock: Knock(s, n.start, n.freq, n.gain, n.time); break;
        case Voice::bell: Bell(s, n.start, n.freq, n.gain, n.time); break;
        case Voice::hum: Hum(s, n.start, n.freq, n.gain, n.time); break;
    }
}

// The last 25 ms fall to silence, then the whole is scaled to its peak.
std::vector<int16_t> Finish(Samples s, double peakDb) {
    const size_t tail = std::min(s.size(), At(0.025));
    for (size_t i = 0; i < tail; ++i) s[s.size() - 1 - i] *= Rise(double(i) / kRate, 0.025);
    s.back() = 0;
    double peak = 0;
    for (const double v : s) peak = std::max(peak, std::abs(v));
    const double scale = peak > 0 ? 32767.0 * std::pow(10.0, peakDb / 20) / peak : 0;
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = int16_t(std::lround(s[i] * scale));
    return out;
}

void Put16(std::string& b, uint32_t v) {
    b += char(v & 0xFF);
    b += char(v >> 8 & 0xFF);
}
void Put32(std::string& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

std::string Wav(const std::vector<int16_t>& samples) {
    const uint32_t data = uint32_t(samples.size() * 2);
    std::string b = "RIFF";
    Put32(b, 36 + data);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, uint32_t(kRate));
    Put32(b, uint32_t(kRate) * 2);
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, data);
    for (const int16_t v : samples) Put16(b, uint16_t(v));
    return b;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "sound";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const SoundScore& score : kScores) {
        Samples s(At(score.seconds), 0.0);
        for (const Note& n : score.notes) Play(s, n);
        const std::string bytes = Wav(Finish(std::move(s), score.peakDb));
        const std::filesystem::path path = dir / (std::string(score.name) + ".wav");
        std::ofstream f(path, std::ios::binary);
        f.write(bytes.data(), std::streamsize(bytes.size()));
        if (!f) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
