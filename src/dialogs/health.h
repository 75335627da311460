// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/context.h"
#include "core/shown_text.h"

namespace pikorino {

// What the health dialog shows when it opens.
struct HealthLook {
    std::string sentence;
    // 1..6 for the grey hamster's photos, 1..5 for the white one's.
    int photo = 1;
};

// Opening the health dialog for DialogSlot: the condition is advanced, the look is stored as
// the last health look, and a sentence and a photo are drawn.
HealthLook OpenHealthLook(Context& ctx);

// Any treatment cures every condition of DialogSlot.
void Treat(Context& ctx);

// The sentences lbl_msg draws from when the dialog opens, by condition (well first).
inline constexpr const char* kHealthSentences[4][3] = {
    {SHOWN_TEXT("Shown", "元気一杯です"), SHOWN_TEXT("Shown", "問題は無いようです"),
     SHOWN_TEXT("Shown", "いつもと変わらないようです")},
    {SHOWN_TEXT("Shown", "ちょっと元気がありません"), SHOWN_TEXT("Shown", "ちょっとバテ気味です"),
     SHOWN_TEXT("Shown", "毛づやがよくありません")},
    {SHOWN_TEXT("Shown", "おなかの調子が悪いみたいです"), SHOWN_TEXT("Shown", "下痢気味です"),
     SHOWN_TEXT("Shown", "お尻が汚れています")},
    {SHOWN_TEXT("Shown", "毛が少し抜けているようです"),
     SHOWN_TEXT("Shown", "耳の後ろがハゲています"), SHOWN_TEXT("Shown", "かゆがっています")},
};

// The sentence lbl_msg shows after each treatment button.
inline constexpr const char* kTreatmentMessages[3] = {SHOWN_TEXT("Shown", "ビタミンを与えました"),
                                                      SHOWN_TEXT("Shown", "ヨーグルトを与えました"),
                                                      SHOWN_TEXT("Shown", "軟膏を塗りました")};

}  // namespace pikorino
