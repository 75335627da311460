// SPDX-License-Identifier: MIT
#include "wav_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

namespace pikorino::sound_test {

namespace {

// Little-endian value of width bytes from the given offset; callers keep the offset plus width
// within bytes.
std::uint32_t Le(const std::vector<unsigned char>& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

// There is no bounds check here; every caller calls it where at least four bytes remain.
bool TagAt(const std::vector<unsigned char>& bytes, std::size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::optional<WavFile> ReadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A missing or unreadable file leaves bytes empty, which the size check below rejects.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    // The RIFF size field must equal the file length less 8 exactly, so trailing bytes after the
    // last chunk reject the file.
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE") ||
        Le(bytes, 4, 4) != bytes.size() - 8) {
        return std::nullopt;
    }
    WavFile wav;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::size_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk claiming more bytes than remain rejects the whole file.
        if (body + size > bytes.size()) {
            return std::nullopt;
        }
        // Format, channels and rate sit at offsets 0, 2 and 4, and bits per sample at 14, past
        // byte rate and block align. A later fmt chunk overwrites an earlier one.
        if (TagAt(bytes, at, "fmt ") && size >= 16) {
            wav.format = static_cast<int>(Le(bytes, body, 2));
            wav.channels = static_cast<int>(Le(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(Le(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(Le(bytes, body + 14, 2));
            haveFormat = true;
        } else if (TagAt(bytes, at, "data") && haveFormat) {
            // Other sample widths are reported through bitsPerSample, with no samples.
            for (std::size_t i = 0; wav.bitsPerSample == 16 && i + 1 < size; i += 2) {
                // Pairs are read while two bytes remain, so an odd last byte is dropped; a second
                // data chunk appends its samples.
                wav.samples.push_back(static_cast<std::int16_t>(Le(bytes, body + i, 2)));
            }
            haveData = true;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    // A data chunk that comes before any fmt chunk does not count here.
    if (!haveData) {
        return std::nullopt;
    }
    return wav;
}

}  // namespace pikorino::sound_test
