// SPDX-License-Identifier: MIT
#include "store_text.h"

namespace pikorino::fuzz {

fakes::MemoryStore StoreFromText(std::string_view text) {
    fakes::MemoryStore store;
    std::string_view section = "setting";
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read; after it, text is empty and the loop stops.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A bracketed line is a header even when it holds '=', and "[]" names the empty section.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const auto equals = line.find('='); equals != std::string_view::npos) {
            // The split is at the first '=', so a value may contain '='. A repeated key keeps its
            // last value.
            store.Put(section, line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return store;
}

}  // namespace pikorino::fuzz
