// SPDX-License-Identifier: MIT
#pragma once

#include "core/context.h"
#include "core/shell.h"

namespace pikorino {

// The two options as the settings dialog shows them when it opens.
struct SettingsChoices {
    bool keepOnTop = false;  // Check1 "いつでも見える"
    bool sound = false;      // Check2 "サウンド"
    // "2匹目を飼う" is offered only while a slot is free.
    bool canAdopt = false;
};

SettingsChoices ReadSettingsChoices(const Context& ctx);

// OK: stores both options; sound takes effect at once. Returns the stored Wpos.
int StoreSettings(Context& ctx, bool keepOnTop, bool sound);

// "2匹目を飼う": names a hamster for the free slot (slot 1 first), dates its adoption and loads
// it; a dialog closed without a name changes nothing. Returns false when the load ended the
// program.
bool AdoptSecondHamster(Context& ctx, Shell& shell);

}  // namespace pikorino
