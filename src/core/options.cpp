// SPDX-License-Identifier: MIT
#include "core/options.h"

#include "core/store_keys.h"

namespace pikorino {

int ReadWpos(const SettingsStore& store) {
    try {
        return ReadWhole16(store, "setting", keys::kWpos, 0);
    } catch (const StoreReadError&) {
        // Only a StoreReadError ends here; any other exception from the read still reaches the
        // caller.
        return 0;
    }
}

}  // namespace pikorino
