// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include "core/settings_store.h"

namespace pikorino::fakes {

// The store as a map of sections; tests read and seed it directly.
class MemoryStore final : public SettingsStore {
  public:
    // Section name maps to key maps to text. Put creates a section on its first key, and a section
    // emptied by Delete stays in the map, so sections.empty() holds only before any Put or after
    // every section is removed.
    std::map<std::string, std::map<std::string, std::string>> sections;

    // A missing section and a missing key both give nullopt, while a stored empty text comes back
    // as a value.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const override {
        const auto s = sections.find(std::string(section));
        if (s == sections.end()) {
            return std::nullopt;
        }
        const auto k = s->second.find(std::string(key));
        if (k == s->second.end()) {
            return std::nullopt;
        }
        return k->second;
    }
    void Put(std::string_view section, std::string_view key, std::string_view text) override {
        sections[std::string(section)][std::string(key)] = std::string(text);
    }
    // Deleting from an absent section or an absent key changes nothing.
    void Delete(std::string_view section, std::string_view key) override {
        const auto s = sections.find(std::string(section));
        if (s != sections.end()) {
            s->second.erase(std::string(key));
        }
    }
    void DeleteSection(std::string_view section) override { sections.erase(std::string(section)); }
    void DeleteAll() override { sections.clear(); }

    bool Has(const std::string& section, const std::string& key) const {
        return Get(section, key).has_value();
    }
};

}  // namespace pikorino::fakes
