// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pikorino {

// Per-user text values addressed by section and key; every write takes effect at once.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> Get(std::string_view section,
                                           std::string_view key) const = 0;
    virtual void Put(std::string_view section, std::string_view key, std::string_view text) = 0;
    virtual void Delete(std::string_view section, std::string_view key) = 0;
    virtual void DeleteSection(std::string_view section) = 0;
    // The application's whole entry.
    virtual void DeleteAll() = 0;
};

// A stored text that cannot be read in its kind. The only failure a store read may raise:
// anything else is a fault of the program, never a reason to touch the store.
class StoreReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline const char* SectionOf(int slot) {
    return slot == 1 ? "setting" : "setting2";
}

// The stored text, or the default text when the key is missing.
std::string StoreGet(const SettingsStore& store, std::string_view section, std::string_view key,
                     std::string_view defaultText);
void StorePut(SettingsStore& store, std::string_view section, std::string_view key,
              std::string_view text);

// Typed reads: the default goes through its text form like a stored value, and a text that
// does not read in its kind (a whole number too large for its field among them) throws
// StoreReadError.
bool ReadFlag(const SettingsStore& store, std::string_view section, std::string_view key,
              bool defaultValue);
std::int32_t ReadWhole32(const SettingsStore& store, std::string_view section, std::string_view key,
                         std::int64_t defaultValue);
std::int16_t ReadWhole16(const SettingsStore& store, std::string_view section, std::string_view key,
                         std::int64_t defaultValue);
double ReadNumber(const SettingsStore& store, std::string_view section, std::string_view key,
                  double defaultValue);
double ReadDate(const SettingsStore& store, std::string_view section, std::string_view key,
                double defaultValue);

// Reads that replace an unreadable value with the default, in the store too, so that one bad
// value never stops every later start.
bool ReadFlagOrRepair(SettingsStore& store, std::string_view section, std::string_view key,
                      bool defaultValue);
std::int16_t ReadWhole16OrRepair(SettingsStore& store, std::string_view section,
                                 std::string_view key, std::int16_t defaultValue);

// Whether a stored text is number text that fits a 32-bit field (the load repairs anything else).
bool IsWholeNumberText(std::string_view text);

}  // namespace pikorino
