// SPDX-License-Identifier: MIT
#include "core/settings_store.h"

#include <limits>

#include "core/date.h"
#include "core/text_forms.h"

namespace pikorino {
namespace {

// A stored text (or the default's text) in its kind; anything else fails the read.
template <typename Parse>
auto ReadAs(const SettingsStore& store, std::string_view section, std::string_view key,
            const std::string& defaultText, Parse parse) {
    // A missing key yields the default text, which is parsed the same way, so a default that its
    // parser rejects also throws.
    const auto value = parse(StoreGet(store, section, key, defaultText));
    if (!value) {
        // The message names the section and key; ReadOrRepair catches this error.
        throw StoreReadError("unreadable value " + std::string(section) + "/" + std::string(key));
    }
    return *value;
}

// A whole number that does not fit its field is as unreadable as one that is not a number.
template <typename Int>
Int ReadWholeOf(const SettingsStore& store, std::string_view section, std::string_view key,
                std::int64_t defaultValue) {
    return ReadAs(store, section, key, WholeText(defaultValue),
                  [](std::string_view text) -> std::optional<Int> {
                      const auto value = ParseWhole(text);
                      // ParseWhole's result is checked against the field type's limits: for
                      // ReadWhole16, "40000" exceeds 32767 and fails just as "abc" does.
                      if (!value || *value < std::numeric_limits<Int>::min() ||
                          *value > std::numeric_limits<Int>::max()) {
                          return std::nullopt;
                      }
                      return static_cast<Int>(*value);
                  });
}

// Reads through read, and on a StoreReadError writes the default text over the bad value and
// returns the default, so the next read succeeds; other exceptions pass through.
template <typename Read, typename Value>
Value ReadOrRepair(SettingsStore& store, std::string_view section, std::string_view key,
                   Value defaultValue, const std::string& defaultText, Read read) {
    try {
        // read is one of the throwing readers, such as ReadFlag or ReadWhole16.
        return read(store, section, key, defaultValue);
    } catch (const StoreReadError&) {
        StorePut(store, section, key, defaultText);
        return defaultValue;
    }
}

}  // namespace

std::string StoreGet(const SettingsStore& store, std::string_view section, std::string_view key,
                     std::string_view defaultText) {
    // A key that is present but empty returns the empty text, not the default.
    if (auto text = store.Get(section, key)) {
        return std::move(*text);
    }
    return std::string(defaultText);
}

void StorePut(SettingsStore& store, std::string_view section, std::string_view key,
              std::string_view text) {
    // Every write of this layer goes through here to the store's Put.
    store.Put(section, key, text);
}

bool ReadFlag(const SettingsStore& store, std::string_view section, std::string_view key,
              bool defaultValue) {
    // Same shape as the numeric reads, with ParseFlag deciding what counts as a flag.
    return ReadAs(store, section, key, FlagText(defaultValue), ParseFlag);
}

std::int32_t ReadWhole32(const SettingsStore& store, std::string_view section, std::string_view key,
                         std::int64_t defaultValue) {
    return ReadWholeOf<std::int32_t>(store, section, key, defaultValue);
}

std::int16_t ReadWhole16(const SettingsStore& store, std::string_view section, std::string_view key,
                         std::int64_t defaultValue) {
    return ReadWholeOf<std::int16_t>(store, section, key, defaultValue);
}

bool ReadFlagOrRepair(SettingsStore& store, std::string_view section, std::string_view key,
                      bool defaultValue) {
    return ReadOrRepair(store, section, key, defaultValue, FlagText(defaultValue), ReadFlag);
}

std::int16_t ReadWhole16OrRepair(SettingsStore& store, std::string_view section,
                                 std::string_view key, std::int16_t defaultValue) {
    // The int16 default is written back as its whole-number text.
    return ReadOrRepair(store, section, key, defaultValue, WholeText(defaultValue), ReadWhole16);
}

double ReadNumber(const SettingsStore& store, std::string_view section, std::string_view key,
                  double defaultValue) {
    // The default is formatted with CoordText, so it must parse back through ParseNumber.
    return ReadAs(store, section, key, CoordText(defaultValue), ParseNumber);
}

double ReadDate(const SettingsStore& store, std::string_view section, std::string_view key,
                double defaultValue) {
    // The default date goes out as regional text and comes back through ParseRegionalDate.
    return ReadAs(store, section, key, RegionalDateText(defaultValue), ParseRegionalDate);
}

bool IsWholeNumberText(std::string_view text) {
    // Same 32-bit range as ReadWhole32, but it answers instead of throwing.
    const auto value = ParseWhole(text);
    return value && *value >= std::numeric_limits<std::int32_t>::min() &&
           *value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace pikorino
