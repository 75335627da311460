// SPDX-License-Identifier: MIT
#pragma once

#include "core/settings_store.h"

namespace pikorino {

// Wpos: whether the house windows stay above other windows. A value the store cannot read as a
// whole number counts as 0, wherever it is read outside a load.
int ReadWpos(const SettingsStore& store);

}  // namespace pikorino
