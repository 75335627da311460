// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "core/shown_text.h"

namespace pikorino {

// The captions of the play / let-out button Command4; the caption is the button's state.
enum class PlayCaption {
    Play,       // "遊ぶ"
    Stop,       // "やめる"
    LetOut,     // "外で遊ばせる"
    BringBack,  // "ゲージに戻す"
};

constexpr std::string_view CaptionText(PlayCaption caption) {
    switch (caption) {
        case PlayCaption::Play:
            return SHOWN_TEXT("Shown", "遊ぶ");
        case PlayCaption::Stop:
            return SHOWN_TEXT("Shown", "やめる");
        case PlayCaption::LetOut:
            return SHOWN_TEXT("Shown", "外で遊ばせる");
        case PlayCaption::BringBack:
            return SHOWN_TEXT("Shown", "ゲージに戻す");
    }
    return {};
}

}  // namespace pikorino
