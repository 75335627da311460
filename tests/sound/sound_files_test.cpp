// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "wav_reader.h"

namespace pikorino::sound_test {
namespace {

// PIKORINO_SOUND_DIR has to be defined by the build, and the shipped files are read from there.
const std::filesystem::path kSoundDir = PIKORINO_SOUND_DIR;

struct SoundCase {
    const char* file;
    double maxSeconds;
};

// Lets gtest name a failing parameter by its file instead of printing the struct's bytes.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.file;
}

// The care buttons' sounds may run longer than the ones repeated during an action.
constexpr SoundCase kSounds[] = {
    {"food0.wav", 1.5}, {"water0.wav", 1.5}, {"toilet0.wav", 1.5},
    {"food.wav", 1.0},  {"water.wav", 1.0},  {"toilet.wav", 1.0},
    {"hide.wav", 1.0},  {"car.wav", 1.0},    {"gari.wav", 1.0},
};

// The player drops roughly the last 120 ms, so the sound must be over before its final 200 ms.
constexpr double kQuietTail = 0.2;

// Decibels relative to 16-bit full scale. A zero amplitude is clamped to 1e-9, giving about -270
// dB instead of minus infinity; a peak of 29205 is about -1 dB.
double Db(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-9) / 32768.0);
}

// Largest absolute sample in [from, to). Widening to int first keeps -32768 from overflowing, and
// an empty range gives 0.
int PeakOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

double RmsOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    // An empty range gives 0 instead of dividing by zero.
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

class ShippedSound : public testing::TestWithParam<SoundCase> {};

TEST_P(ShippedSound, IsShortQuietAtTheEndAudibleAndNeverClips) {
    const SoundCase& c = GetParam();
    const auto wav = ReadWav(kSoundDir / c.file);
    ASSERT_TRUE(wav) << c.file << " is missing or not a RIFF/WAVE file";
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_TRUE(wav->sampleRate == 22050 || wav->sampleRate == 44100) << wav->sampleRate;
    // Guards the divisions below, since the EXPECT above lets a zero rate through.
    ASSERT_GT(wav->sampleRate, 0);

    const auto& samples = wav->samples;
    const double seconds = static_cast<double>(samples.size()) / wav->sampleRate;
    EXPECT_LE(seconds, c.maxSeconds);
    // At 22050 Hz the tail is 4410 samples; at 44100 Hz it is 8820.
    const auto tail = static_cast<std::size_t>(kQuietTail * wav->sampleRate);
    // More than twice the tail means the file runs longer than 0.4 s, so the body is longer than
    // the tail.
    ASSERT_GT(samples.size(), 2 * tail) << "too short to hold a sound and its quiet tail";
    const std::size_t bodyEnd = samples.size() - tail;

    // As amplitudes, the limits are: whole-file peak at most about 29205, body RMS above about
    // 328, and tail peak at most 32.
    EXPECT_LE(Db(PeakOf(samples, 0, samples.size())), -1.0);
    EXPECT_GT(Db(RmsOf(samples, 0, bodyEnd)), -40.0) << "the sound is barely audible";
    EXPECT_LT(Db(PeakOf(samples, bodyEnd, samples.size())), -60.0)
        << "the player would cut off what plays in the last " << kQuietTail << " s";
}

// Each case is named after its file's stem, such as food0.
INSTANTIATE_TEST_SUITE_P(Every, ShippedSound, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                             return std::filesystem::path(info.param.file).stem().string();
                         });

TEST(SoundFolder, HoldsExactlyTheSoundsThatArePlayed) {
    std::set<std::string> expected;
    for (const SoundCase& c : kSounds) {
        expected.insert(c.file);
    }
    std::set<std::string> present;
    // Every entry counts, subfolders and stray files included, so anything extra in the folder
    // fails the comparison.
    for (const auto& entry : std::filesystem::directory_iterator(kSoundDir)) {
        present.insert(entry.path().filename().string());
    }
    EXPECT_EQ(present, expected);
}

}  // namespace
}  // namespace pikorino::sound_test
