// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace soundgen {

// Writes 16-bit PCM mono as a canonical RIFF/WAVE file; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
              int sampleRate);

}  // namespace soundgen
