// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "fakes/memory_store.h"

namespace pikorino::fuzz {

// The settings file as a fuzzer writes it: "[section]" lines and "key=value" lines; anything
// else is skipped. Keys before the first section go to section "setting".
fakes::MemoryStore StoreFromText(std::string_view text);

}  // namespace pikorino::fuzz
