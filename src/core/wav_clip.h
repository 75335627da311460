// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pikorino {

// The samples of an uncompressed PCM WAV file, as they lie in its data chunk.
struct WavClip {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::string_view samples;  // points into the bytes it was read from
};

// Reads a RIFF/WAVE file of 8- or 16-bit integer PCM; anything else is nullopt.
std::optional<WavClip> ReadWav(std::string_view bytes);

}  // namespace pikorino
