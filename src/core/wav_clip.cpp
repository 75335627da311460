// SPDX-License-Identifier: MIT
#include "core/wav_clip.h"

namespace pikorino {
namespace {

// Reads size bytes from `at` as a little-endian unsigned value, taking the highest byte first. The
// bytes 10 27 give 0x2710, which is 10000. The caller keeps at+size within bytes.
std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::optional<WavClip> ReadWav(std::string_view bytes) {
    // The 12-byte header is "RIFF", a 4-byte length that is never checked, then "WAVE".
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WavClip clip;
    bool haveFormat = false;
    // Chunks follow one another, each padded to an even length.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Compared against what remains rather than body+size, so a huge size cannot wrap around.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            // Format tag 1 is integer PCM; any other tag is refused. Channels lie at offset 2, the
            // rate at 4 and the bits at 14.
            if (Little(bytes, body, 2) != 1) {
                return std::nullopt;
            }
            clip.channels = static_cast<int>(Little(bytes, body + 2, 2));
            clip.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
            clip.bitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk before any fmt chunk, or with an unusable format, ends the read with
            // nullopt.
            const bool usable = haveFormat && clip.channels > 0 && clip.sampleRate > 0 &&
                                (clip.bitsPerSample == 8 || clip.bitsPerSample == 16);
            if (!usable) {
                return std::nullopt;
            }
            clip.samples = bytes.substr(body, size);
            return clip;
        }
        // For example, a 5-byte chunk at 12 moves the next chunk to 12+8+5+1 = 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace pikorino
