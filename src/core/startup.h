// SPDX-License-Identifier: MIT
#pragma once

#include "core/context.h"
#include "core/shell.h"

namespace pikorino {

// Reads which slots hold a hamster, asks for names on a first run, loads every kept slot and
// saves. Returns false when a load ended the program.
bool StartPets(Context& ctx, Shell& shell);

}  // namespace pikorino
