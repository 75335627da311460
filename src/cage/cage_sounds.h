// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace pikorino::cage_sounds {

// Paths passed to ctx_.PlaySound with backslash separators; SleepSound also reuses kHide and kFood
// as a sleeping hamster's noises.
inline constexpr std::string_view kFood = "\\sound\\food.wav";
inline constexpr std::string_view kWater = "\\sound\\water.wav";
inline constexpr std::string_view kToilet = "\\sound\\toilet.wav";
inline constexpr std::string_view kHide = "\\sound\\hide.wav";
inline constexpr std::string_view kCar = "\\sound\\car.wav";
inline constexpr std::string_view kGari = "\\sound\\gari.wav";

}  // namespace pikorino::cage_sounds
