#pragma once

#include <string_view>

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
            return "遊ぶ";
        case PlayCaption::Stop:
            return "やめる";
        case PlayCaption::LetOut:
            return "外で遊ばせる";
        case PlayCaption::BringBack:
            return "ゲージに戻す";
    }
    return {};
}

}  // namespace pikorino
