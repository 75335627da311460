// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace pikorino {

// A text the rules chose (marked with SHOWN_TEXT), in the user's language.
QString Shown(std::string_view source);

}  // namespace pikorino
