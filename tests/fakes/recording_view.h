// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cage/cage_view.h"
#include "core/pet_state.h"
#include "core/sound.h"

namespace pikorino::fakes {

// One log for the window and the speaker, so tests see what came before what.
struct EventLog {
    std::vector<std::string> events;

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }
};

// The house window as the engine sees it; every drawing records the hamster's position.
class RecordingView final : public CageView {
  public:
    RecordingView(EventLog& log, const PetState& pet) : log_(log), pet_(pet) {}

    void BBfun_Main(std::int16_t sheet, std::int16_t frame) override {
        log_.events.push_back("draw " + std::to_string(sheet) + "/" + std::to_string(frame) +
                              " at " + std::to_string(pet_.PosX) + "," + std::to_string(pet_.PosY));
    }
    void BBfun_Sub() override { log_.events.push_back("sub"); }
    void SetPointer(CagePointer pointer) override {
        static const char* const names[] = {"default", "hand0", "hand1", "hand2"};
        log_.events.push_back(std::string("pointer ") + names[static_cast<int>(pointer)]);
    }
    void ShowLove(std::int32_t love) override {
        log_.events.push_back("love " + std::to_string(love));
    }
    void ControlsChanged() override { ++controlsChanged; }
    void CentreCursor() override { log_.events.push_back("centre cursor"); }
    void OpenRoamWindow() override { log_.events.push_back("open roam"); }
    void CloseRoamWindow() override { log_.events.push_back("close roam"); }

    int controlsChanged = 0;

  private:
    EventLog& log_;
    const PetState& pet_;
};

class LoggingSound final : public SoundPlayer {
  public:
    explicit LoggingSound(EventLog& log) : log_(log) {}
    // "\\sound\\food.wav" is logged as "sound food"; any other name is logged whole.
    void Play(std::string_view name) override {
        constexpr std::string_view prefix = "\\sound\\";
        constexpr std::string_view suffix = ".wav";
        if (name.starts_with(prefix) && name.ends_with(suffix)) {
            name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        }
        log_.events.push_back("sound " + std::string(name));
    }

  private:
    EventLog& log_;
};

}  // namespace pikorino::fakes
