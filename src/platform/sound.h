// The program's sounds: a short one for each event a child should hear (a piece set down, a
// capture, a check, a right or a wrong answer ...). The layers that know an event ask for its
// sound here; the backend plays it (the window mixes it into the sound device, the headless
// backend writes it down with its virtual time). One key (F9) turns sound off and on anywhere.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class Sound : uint8_t {
    none,         // no sound: a slide that the next one completes (castling's king)
    move,         // a piece set down at the end of a slide
    capture,      // a piece set down on another
    castle,       // castling: two set-downs, king and rook
    check,
    checkmate,
    draw,         // stalemate and every other draw
    right,        // a right answer
    wrong,        // a wrong answer
    help,         // a help text or a shown answer
    icon,         // one of the five icons pressed
    seriesGood,   // the end of a series with a good score
    seriesPoor,   // the end of a series with a poor one
    gameStart,    // a new game on the play screen
};
constexpr int kSoundCount = 14;

// The key that turns sound off and on, taken by the platform before the program sees it.
constexpr uint8_t kMuteKeyScan = 0x43;  // F9

// The sound's name, as the data file and the test scripts know it ("move", "series-good").
std::string_view SoundName(Sound s);
// The sound of a name; false when there is none.
bool SoundByName(std::string_view name, Sound& out);

// Reads the sounds from the data folder (sound/NAME.wav). A missing or damaged file leaves
// that sound silent, with one line on stderr for the lot.
void SndLoad();
// Plays the sound, mixed with any that are playing; never waits. Nothing while muted.
void SndPlay(Sound s);
// Muting stops every sound at once.
void SndSetMuted(bool muted);
bool SndMuted();
void SndToggleMute();

// What the headless backend heard: each sound asked for while not muted, with its time.
struct HeardSound {
    Sound sound;
    uint64_t micros;
};
const std::vector<HeardSound>& SndHeard();

// A sound file's samples: 16-bit mono PCM at kSoundRate, as the generator writes them.
constexpr uint32_t kSoundRate = 44100;
// Reads a WAV file's bytes; false and the reason when it is not one this program plays
// (another encoding, rate or channel count, a cut or damaged chunk, longer than 3 seconds).
bool ReadWav(const std::vector<uint8_t>& bytes, std::vector<int16_t>& samples, std::string& why);
