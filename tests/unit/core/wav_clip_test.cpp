// SPDX-License-Identifier: MIT
#include "core/wav_clip.h"

#include <gtest/gtest.h>

#include <string>

namespace pikorino {
namespace {

// Appends the low `size` bytes of value, least significant first, so Le(0x0102, 2) gives
// "\x02\x01"; int arguments convert to uint32_t.
std::string Le(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Builds a chunk as id, body length, body, plus one zero pad byte when the length is odd; the
// recorded length leaves the pad out, so "odd" records 3 and takes 4 bytes.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le(static_cast<std::uint32_t>(body.size()), 4) + body +
           (body.size() % 2 ? std::string(1, '\0') : "");
}

// Byte rate and block align are derived from the other fields: 1 channel at 44100 Hz and 16 bits
// gives 88200 bytes a second and a block align of 2.
std::string Format(int code, int channels, int rate, int bits) {
    return Chunk("fmt ", Le(code, 2) + Le(channels, 2) + Le(rate, 4) +
                             Le(rate * channels * bits / 8, 4) + Le(channels * bits / 8, 2) +
                             Le(bits, 2));
}

// The RIFF size counts the "WAVE" tag and the chunks, not the first eight bytes.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// The odd-sized LIST chunk sits between "fmt " and "data", so the reader must step over it and its
// pad byte to reach the samples.
TEST(WavClip, ReadsThePcmSamplesPastOtherAndOddSizedChunks) {
    const std::string samples("\x01\x02\x03\x04", 4);
    const std::string file =
        Riff(Format(1, 1, 44100, 16) + Chunk("LIST", "odd") + Chunk("data", samples));
    const auto clip = ReadWav(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->bitsPerSample, 16);
    EXPECT_EQ(clip->samples, samples);
}

// Each case changes one thing about a file that would otherwise read: the first tag, the sample
// format, the bit depth, chunk order, or a data chunk that is missing or whose declared 100 bytes
// are absent.
TEST(WavClip, RefusesWhatItCannotPlay) {
    const std::string data = Chunk("data", std::string(4, '\0'));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + Riff(Format(1, 1, 8000, 16) + data).substr(4)},
        {"floating point", Riff(Format(3, 1, 8000, 32) + data)},
        {"24-bit", Riff(Format(1, 1, 8000, 24) + data)},
        {"no format before the data", Riff(data + Format(1, 1, 8000, 16))},
        {"no data", Riff(Format(1, 1, 8000, 16))},
        {"data longer than the file", Riff(Format(1, 1, 8000, 16)) + "data" + Le(100, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadWav(c.bytes), std::nullopt) << c.what;
    }
}

}  // namespace
}  // namespace pikorino
