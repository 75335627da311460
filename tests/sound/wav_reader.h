// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace pikorino::sound_test {

struct WavFile {
    int format = 0;  // 1 is integer PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

// Reads a RIFF/WAVE file with its fmt and data chunks; nothing when the file is not one.
std::optional<WavFile> ReadWav(const std::filesystem::path& path);

}  // namespace pikorino::sound_test
