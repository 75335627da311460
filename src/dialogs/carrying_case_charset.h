// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pikorino {

// CP932 bytes of a UTF-8 text, or nullopt when CP932 cannot hold the text exactly: besides the
// characters it lacks, a few (such as "¥") are silently mapped onto others.
std::optional<std::string> Cp932FromUtf8(std::string_view utf8);
// nullopt for bytes that are not valid CP932.
std::optional<std::string> Utf8FromCp932(std::string_view cp932);

bool IsValidUtf8(std::string_view text);

}  // namespace pikorino
