// SPDX-License-Identifier: MIT
#include "wav_file.h"

#include <fstream>
#include <string>

namespace soundgen {

namespace {

// WAV fields are little-endian whatever the host is.
void PutLe(std::string& bytes, std::uint32_t value, int width) {
    // Emits the low byte first. For example, 0x1234 with a width of 2 writes 0x34 then 0x12.
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
              int sampleRate) {
    constexpr int kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string bytes = "RIFF";
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk with its header
    // (24) and the data header (8), which is 36, plus the samples.
    PutLe(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);  // PCM
    PutLe(bytes, 1, 2);  // mono
    PutLe(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    // Byte rate and block align assume one channel of two-byte samples.
    PutLe(bytes, static_cast<std::uint32_t>(sampleRate * kBytesPerSample), 4);
    PutLe(bytes, kBytesPerSample, 2);
    PutLe(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    PutLe(bytes, dataSize, 4);
    for (const std::int16_t sample : samples) {
        // The cast to uint16_t keeps the two's-complement bit pattern, so -1 is written as FF FF.
        PutLe(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Returns false when the file failed to open or the write failed.
    return static_cast<bool>(file);
}

}  // namespace soundgen
