// SPDX-License-Identifier: MIT
#include "dialogs/carrying_case_charset.h"

#include <iconv.h>

#include <cerrno>

namespace pikorino {
namespace {

// The whole text converted, or nullopt at the first byte sequence that does not convert.
std::optional<std::string> Recode(std::string_view text, const char* from, const char* to) {
    const iconv_t cd = iconv_open(to, from);
    // iconv_open answers (iconv_t)-1 when it does not know either encoding name.
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out;
    // POSIX iconv takes its input as char**, although it only reads through it.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    bool ok = true;
    while (inLeft > 0) {
        char* next = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(cd, &in, &inLeft, &next, &outLeft);
        out.append(buffer, next);
        // E2BIG only means the 256-byte buffer filled, so its part is kept and the loop goes on.
        // Any other error, an invalid or truncated sequence among them, ends the conversion.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::string> Cp932FromUtf8(std::string_view utf8) {
    auto bytes = Recode(utf8, "UTF-8", "CP932");
    // The bytes must convert back to exactly the given text. A character that CP932 cannot hold,
    // or that comes back as another character, is refused.
    if (!bytes || Utf8FromCp932(*bytes) != utf8) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Utf8FromCp932(std::string_view cp932) {
    return Recode(cp932, "CP932", "UTF-8");
}

bool IsValidUtf8(std::string_view text) {
    // UTF-32LE output is discarded; the conversion only makes iconv check every sequence of the
    // text.
    return Recode(text, "UTF-8", "UTF-32LE").has_value();
}

}  // namespace pikorino
