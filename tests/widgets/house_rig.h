// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <stdexcept>
#include <string>

#include "house/qt/house_window.h"

namespace pikorino::rig {

// One cage map for every house window of a test run: building it takes a while.
inline const CageMap& Map() {
    static const CageMap map = [] {
        CageMap built;
        built.BuildCageMap();
        return built;
    }();
    return map;
}

inline HouseWindowHooks NoHooks() {
    HouseWindowHooks hooks;
    hooks.close = [](int) {};
    hooks.setTopmost = [](int, int) {};
    hooks.openHealth = hooks.openSettings = hooks.openRoam = hooks.closeRoam = [](int) {};
    return hooks;
}

// A control of a window by the name it carries.
template <typename Control>
Control& Child(const QWidget& window, const char* name) {
    Control* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        throw std::logic_error(std::string("no control named ") + name);
    }
    return *control;
}

}  // namespace pikorino::rig
