// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pikorino {

// One line of the carrying-case file: what moves with a hamster to another computer.
struct CarriedSlot {
    bool flg_Game = false;
    std::string ham_Name;
    // The totals stored under cnt_Move and cnt_Click; the import takes them in as Vigour and
    // NeedsGain.
    std::int32_t cnt_Move = 0;
    std::int32_t cnt_Click = 0;
    std::int32_t val_Age = 0;
    double Lastdate = 0;
    double Lastdate2 = 0;
    std::array<double, 3> Lastdate3{};
    bool flg_Food = false;
    bool flg_Water = false;
    bool flg_Toilet = false;
    std::int32_t val_Love = 0;

    bool operator==(const CarriedSlot&) const = default;
};

using CarriedSlots = std::array<CarriedSlot, 2>;

// The file's bytes: slot 1 and slot 2 on two CRLF-ended lines, in CP932, or in UTF-8 behind a
// byte-order mark when a name does not fit CP932.
std::string EncodeCarryingCase(const CarriedSlots& slots);
// Exactly what the encoder writes; nullopt for anything short of two complete lines.
std::optional<CarriedSlots> DecodeCarryingCase(std::string_view bytes);

}  // namespace pikorino
