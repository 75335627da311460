#pragma once

#include <string>

#include "core/context.h"

namespace pikorino {

// What the health dialog shows when it opens.
struct HealthLook {
    std::string sentence;
    // 1..6 for the grey hamster's photos, 1..5 for the white one's.
    int photo = 1;
    std::string caption;
};

// Opening the health dialog for DialogSlot: the condition is advanced, the look is stored as
// the last health look, and a sentence and a photo are drawn.
HealthLook OpenHealthLook(Context& ctx);

// Any treatment cures every condition of DialogSlot.
void Treat(Context& ctx);

// The sentence lbl_msg shows after each treatment button.
inline constexpr const char* kTreatmentMessages[3] = {"ビタミンを与えました",
                                                      "ヨーグルトを与えました", "軟膏を塗りました"};

}  // namespace pikorino
