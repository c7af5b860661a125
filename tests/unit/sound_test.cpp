// The sounds: the WAV reader takes what soundgen writes and nothing else, every sound soundgen
// made is short, soft at both ends and below -6 dBFS, and the headless backend writes down
// each sound asked for, with its time, unless muted; the mute key is the platform's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/data_files.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/safe_file.h"
#include "platform/sound.h"
#include "platform/timer.h"

namespace {
// Little-endian, as WAV files hold their numbers: the low byte goes first and bits above the
// sixteenth are dropped.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Low half first, so 44100 (0x0000AC44) becomes the bytes 44 AC 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Exactly four characters with no closing zero, so id needs at least four; "fmt " carries a space
// to reach that.
void PutId(std::vector<uint8_t>& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(id[i]));
}

// The defaults are the one format the reader takes, so a test changes a single field to get a
// refusal for that field alone.
struct Format {
    uint32_t encoding = 1, channels = 1, rate = 44100, bits = 16;
};

// The bytes per second and per sample frame are worked out from f, so a changed field still gives
// a consistent header: the defaults yield 88200 and 2.
void PutFormat(std::vector<uint8_t>& b, const Format& f) {
    PutId(b, "fmt ");
    Put32(b, 16);
    Put16(b, f.encoding);
    Put16(b, f.channels);
    Put32(b, f.rate);
    Put32(b, f.rate * f.channels * f.bits / 8);
    Put16(b, f.channels * f.bits / 8);
    Put16(b, f.bits);
}

// The size is written as declared, not counted from s, which lets a case announce more data than
// follows. A negative sample keeps its two's complement bits: -1200 is 0xFB50, stored as 50 FB.
void PutData(std::vector<uint8_t>& b, const std::vector<int16_t>& s, uint32_t declared) {
    PutId(b, "data");
    Put32(b, declared);
    for (const int16_t v : s) Put16(b, uint16_t(v));
}

// The RIFF size leaves out its own eight leading bytes but counts the four of "WAVE".
std::vector<uint8_t> Riff(const std::vector<uint8_t>& chunks) {
    std::vector<uint8_t> b;
    PutId(b, "RIFF");
    Put32(b, uint32_t(4 + chunks.size()));
    PutId(b, "WAVE");
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

// Zero, a negative value and the largest one, six bytes in all, which is the default declared size
// in Chunks.
const std::vector<int16_t> kThree{0, -1200, 32767};

std::vector<uint8_t> Chunks(const Format& f, uint32_t declared = 6, bool listFirst = false, bool dataFirst = false) {
    std::vector<uint8_t> c;
    if (listFirst) {  // a chunk of another kind, odd-sized with its pad byte
        // The chunk declares 3 bytes but occupies 4; a reader that skipped only the declared size
        // would look for the next chunk one byte too early.
        PutId(c, "LIST");
        Put32(c, 3);
        for (const uint8_t v : {'a', 'b', 'c', '\0'}) c.push_back(v);
    }
    if (dataFirst) PutData(c, kThree, declared);
    PutFormat(c, f);
    if (!dataFirst) PutData(c, kThree, declared);
    return c;
}

// The plain file has 50 bytes: 12 of header, 24 of format chunk, 14 of data chunk. Cutting it to
// 12 leaves no chunk, to 30 ends inside the format, and dropping the last byte splits a sample.
// The declared size 0xFFFFFFF0 would wrap if added to an offset in 32 bits, and tooLong is one
// sample over three seconds.
TEST(WavReader, TakesSixteenBitMonoAt44100AndRefusesTheRestWithTheReason) {
    Format stereo, eight, slow, floats;
    stereo.channels = 2;
    eight.bits = 8;
    slow.rate = 22050;
    floats.encoding = 3;
    std::vector<uint8_t> tooLong;
    PutFormat(tooLong, Format{});
    PutData(tooLong, std::vector<int16_t>(3 * 44100 + 1), (3 * 44100 + 1) * 2);
    const std::vector<uint8_t> plain = Riff(Chunks(Format{}));
    struct Case {
        std::vector<uint8_t> bytes;
        const char* why;  // nullptr: read
    } cases[] = {
        {plain, nullptr},
        {Riff(Chunks(Format{}, 6, true)), nullptr},
        {std::vector<uint8_t>(plain.begin(), plain.end() - 1), "past the end"},
        {std::vector<uint8_t>(plain.begin(), plain.begin() + 30), "past the end"},
        {std::vector<uint8_t>(plain.begin(), plain.begin() + 12), "no format"},
        {{'R', 'I', 'F', 'X'}, "not a WAV"},
        {Riff(Chunks(stereo)), "16-bit mono"},
        {Riff(Chunks(eight)), "16-bit mono"},
        {Riff(Chunks(slow)), "16-bit mono"},
        {Riff(Chunks(floats)), "16-bit mono"},
        {Riff(Chunks(Format{}, 6, false, true)), "before their format"},
        {Riff(Chunks(Format{}, 0xFFFFFFF0u)), "past the end"},
        {Riff(tooLong), "longer than 3 seconds"},
    };
    for (const Case& c : cases) {
        // Starts non-empty so that a refusal has to empty it, not merely leave it alone.
        std::vector<int16_t> samples{7};
        std::string why;
        const bool ok = ReadWav(c.bytes, samples, why);
        if (!c.why) {
            EXPECT_TRUE(ok) << why;
            EXPECT_EQ(samples, kThree);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(samples.empty());
            EXPECT_NE(why.find(c.why), std::string::npos) << c.why << ": " << why;
        }
    }
}

TEST(BuiltSounds, AreShortSoftAtBothEndsAndBelowMinusSixDbfs) {
    // About half of full scale: 32767 * 0.501 gives 16422.
    const int limit = int(32767 * std::pow(10.0, -6.0 / 20));  // -6 dBFS
    for (int i = 1; i < kSoundCount; ++i) {
        const std::string name(SoundName(Sound(i)));
        // Name and value must lead back to each other, since the name also picks the file to read.
        Sound back{};
        ASSERT_TRUE(SoundByName(name, back));
        EXPECT_EQ(back, Sound(i));
        std::vector<uint8_t> bytes;
        ASSERT_EQ(ReadRegularFile(std::string(PAWN_DATA_DIR) + "/sound/" + name + ".wav", 1 << 20, bytes),
                  FileRead::Ok)
            << name;
        std::vector<int16_t> s;
        std::string why;
        ASSERT_TRUE(ReadWav(bytes, s, why)) << name << ": " << why;
        const bool seriesEnd = back == Sound::seriesGood || back == Sound::seriesPoor;
        EXPECT_LE(s.size(), (seriesEnd ? 2u : 1u) * kSoundRate) << name;
        EXPECT_GE(s.size(), kSoundRate / 50) << name;
        int peak = 0;
        // Widened to int first, where -32768 has a positive counterpart.
        for (const int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, limit) << name;
        EXPECT_GT(peak, limit / 4) << name << " is too quiet to hear";
        // No click: the first half millisecond rises from silence, the last five fall to it.
        const size_t ms = kSoundRate / 1000;
        // The bounds follow each sound's own peak: with a peak of 8000 a starting sample may reach
        // 2000, and one near the end 1000.
        for (size_t k = 0; k < ms / 2; ++k)
            EXPECT_LT(std::abs(int(s[k])), peak / 4 + 1) << name << " starts with a step at sample " << k;
        for (size_t k = 0; k < 5 * ms; ++k)
            EXPECT_LT(std::abs(int(s[s.size() - 1 - k])), peak / 8 + 1) << name << " ends with a step";
        EXPECT_EQ(s.front(), 0) << name;
        EXPECT_EQ(s.back(), 0) << name;
    }
    Sound none{};
    EXPECT_FALSE(SoundByName("none", none));
    EXPECT_FALSE(SoundByName("beep", none));
}

TEST(Mixing, SoundsTogetherStayUnderMinusSixDbfsAndOneAlonePassesUnchanged) {
    // The limit comes to 16422 and alone to 11626; up to the latter LimitMix must return its input
    // exactly.
    const int32_t limit = int32_t(32767 * std::pow(10.0, -6.0 / 20));
    const int32_t alone = int32_t(32767 * std::pow(10.0, -9.0 / 20));  // the loudest sound's peak
    for (const int32_t v : {0, 1, -1, 5000, -5000, alone, -alone}) EXPECT_EQ(plat::LimitMix(v), v);
    int16_t last = 0;
    // Sums run from the unchanged range up to 131068 in steps of 97. Each result must stay under
    // the limit, mirror for the negative sum and not fall below the one before, so louder input
    // never comes out quieter.
    for (int32_t sum = alone; sum <= 4 * 32767; sum += 97) {  // up to four sounds at full scale
        const int16_t out = plat::LimitMix(sum);
        EXPECT_LT(out, limit) << sum;
        EXPECT_EQ(plat::LimitMix(-sum), -out) << sum;
        EXPECT_GE(out, last) << "not smooth at " << sum;
        last = out;
    }
}

TEST(HeadlessSound, EachSoundIsWrittenDownWithItsTimeAndTheMuteKeyIsNoKey) {
    FilSetDataDir(PAWN_DATA_DIR);
    PlatOptions o;
    o.headless = true;
    PlatInit(o);
    // Leftover keys would spoil the later check that the mute key leaves the queue empty.
    KbdFlush();
    // Counted from here, as the list may already hold sounds from earlier in the same process.
    const size_t before = SndHeard().size();
    const uint64_t t0 = TimMicros();
    SndPlay(Sound::move);
    // The headless clock moves by this wait alone, in microseconds, which is why the times below
    // can be compared exactly.
    HlWait(5000);
    // Sound::none leaves no entry, so these three calls add two.
    SndPlay(Sound::none);
    SndPlay(Sound::check);
    ASSERT_EQ(SndHeard().size(), before + 2);
    EXPECT_EQ(SndHeard()[before].sound, Sound::move);
    EXPECT_EQ(SndHeard()[before].micros, t0);
    EXPECT_EQ(SndHeard()[before + 1].sound, Sound::check);
    EXPECT_EQ(SndHeard()[before + 1].micros, t0 + 5000);
    // F9 as a key: muted, and nothing reaches the program.
    KbdPush(0, kMuteKeyScan);
    EXPECT_TRUE(KbdQueueEmpty());
    EXPECT_TRUE(SndMuted());
    SndPlay(Sound::capture);
    EXPECT_EQ(SndHeard().size(), before + 2);
    // A second press turns the sound on again, also for whatever runs afterwards in this process.
    KbdPush(0, kMuteKeyScan);
    EXPECT_FALSE(SndMuted());
    SndPlay(Sound::capture);
    EXPECT_EQ(SndHeard().back().sound, Sound::capture);
    // Other keys without a character still come through.
    KbdPush(0, kMuteKeyScan + 1);
    // Such a key takes two reads: a zero first, then its scan code.
    EXPECT_EQ(KbdGet(), 0);
    EXPECT_EQ(KbdGet(), kMuteKeyScan + 1);
}
}  // namespace
