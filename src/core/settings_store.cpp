#include "core/settings_store.h"

#include <limits>

#include "core/date.h"
#include "core/rounding.h"
#include "core/text_forms.h"

namespace pikorino {
namespace {

[[noreturn]] void Unreadable(std::string_view section, std::string_view key) {
    throw StoreReadError("unreadable value " + std::string(section) + "/" + std::string(key));
}

double ReadWhole(const SettingsStore& store, std::string_view section, std::string_view key,
                 std::int64_t defaultValue) {
    const auto value = ParseWhole(StoreGet(store, section, key, WholeText(defaultValue)));
    if (!value) {
        Unreadable(section, key);
    }
    return *value;
}

}  // namespace

std::string StoreGet(const SettingsStore& store, std::string_view section, std::string_view key,
                     std::string_view defaultText) {
    if (auto text = store.Get(section, key)) {
        return std::move(*text);
    }
    return std::string(defaultText);
}

void StorePut(SettingsStore& store, std::string_view section, std::string_view key,
              std::string_view text) {
    store.Put(section, key, text);
}

bool ReadFlag(const SettingsStore& store, std::string_view section, std::string_view key,
              bool defaultValue) {
    const auto value = ParseFlag(StoreGet(store, section, key, FlagText(defaultValue)));
    if (!value) {
        Unreadable(section, key);
    }
    return *value;
}

std::int32_t ReadWhole32(const SettingsStore& store, std::string_view section, std::string_view key,
                         std::int64_t defaultValue) {
    return CheckedNarrow<std::int32_t>(ReadWhole(store, section, key, defaultValue));
}

std::int16_t ReadWhole16(const SettingsStore& store, std::string_view section, std::string_view key,
                         std::int64_t defaultValue) {
    return CheckedNarrow<std::int16_t>(ReadWhole(store, section, key, defaultValue));
}

double ReadNumber(const SettingsStore& store, std::string_view section, std::string_view key,
                  double defaultValue) {
    const auto value = ParseNumber(StoreGet(store, section, key, CoordText(defaultValue)));
    if (!value) {
        Unreadable(section, key);
    }
    return *value;
}

double ReadDate(const SettingsStore& store, std::string_view section, std::string_view key,
                double defaultValue) {
    const auto value =
        ParseRegionalDate(StoreGet(store, section, key, RegionalDateText(defaultValue)));
    if (!value) {
        Unreadable(section, key);
    }
    return *value;
}

bool IsWholeNumberText(std::string_view text) {
    const auto value = ParseWhole(text);
    return value && *value >= std::numeric_limits<std::int32_t>::min() &&
           *value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace pikorino
