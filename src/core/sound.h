// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace pikorino {

// Asynchronous WAV playback; a new sound replaces the one still playing.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // name as the program passes it, e.g. "\sound\food.wav", relative to the program's folder.
    virtual void Play(std::string_view name) = 0;
};

}  // namespace pikorino
