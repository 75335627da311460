// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/sound.h"

namespace pikorino::fakes {

// Keeps each name passed to Play exactly as given, in call order and with repeats.
class RecordingSound final : public SoundPlayer {
  public:
    void Play(std::string_view name) override { played.emplace_back(name); }

    std::vector<std::string> played;
};

}  // namespace pikorino::fakes
