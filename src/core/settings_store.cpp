#include "core/settings_store.h"

#include <limits>

#include "core/date.h"
#include "core/rounding.h"
#include "core/text_forms.h"

namespace pikorino {
namespace {

// A stored text (or the default's text) in its kind; anything else fails the read.
template <typename Parse>
auto ReadAs(const SettingsStore& store, std::string_view section, std::string_view key,
            const std::string& defaultText, Parse parse) {
    const auto value = parse(StoreGet(store, section, key, defaultText));
    if (!value) {
        throw StoreReadError("unreadable value " + std::string(section) + "/" + std::string(key));
    }
    return *value;
}

double ReadWhole(const SettingsStore& store, std::string_view section, std::string_view key,
                 std::int64_t defaultValue) {
    return ReadAs(store, section, key, WholeText(defaultValue), ParseWhole);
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
    return ReadAs(store, section, key, FlagText(defaultValue), ParseFlag);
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
    return ReadAs(store, section, key, CoordText(defaultValue), ParseNumber);
}

double ReadDate(const SettingsStore& store, std::string_view section, std::string_view key,
                double defaultValue) {
    return ReadAs(store, section, key, RegionalDateText(defaultValue), ParseRegionalDate);
}

bool IsWholeNumberText(std::string_view text) {
    const auto value = ParseWhole(text);
    return value && *value >= std::numeric_limits<std::int32_t>::min() &&
           *value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace pikorino
