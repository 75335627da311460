// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/context.h"

namespace pikorino {

// OK is offered as soon as either name box holds any text.
bool NamingOkEnabled(const std::string& name1, const std::string& name2);

// Adopts every slot whose box is not empty (slot 1 first); names are taken unchanged. A free
// slot is cleared of what an earlier hamster left there before it is adopted.
void ApplyNaming(Context& ctx, const std::string& name1, const std::string& name2);

// The ran-away dialog's OK: everything stored about the hamster of DialogSlot goes.
void ForgetRanAwayPet(Context& ctx);

}  // namespace pikorino
