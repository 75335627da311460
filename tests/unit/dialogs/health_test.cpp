// SPDX-License-Identifier: MIT
#include "dialogs/health.h"

#include <gtest/gtest.h>

#include "core/date.h"
#include "core/store_keys.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fakes::TestWorld;

// Each case gives OpenHealthLook a slot, a stored condition and two queued draws, one for the
// sentence and one for the photo, and names the sentence and photo they must pick. The same photo
// draw picks different photos in different slots: 0.99 gives photo 6 in slot 1 and photo 5 in slot
// 2.
TEST(HealthDialog, OpeningPicksTheSentenceOfTheConditionAndAPhotoOfTheSlot) {
    const struct {
        int slot;
        const char* storedState;
        double sentenceU, photoU;
        const char* sentence;
        int photo;
    } cases[] = {
        {1, "0", 0.0, 0.99, "元気一杯です", 6},
        {1, "2", 0.5, 0.0, "下痢気味です", 1},
        {2, "3", 0.99, 0.99, "かゆがっています", 5},
        {2, "5", 0.4, 0.5, "問題は無いようです", 3},
    };
    for (const auto& c : cases) {
        TestWorld w;
        w.state.Pet(c.slot).ham_Name = "ハムちゃん";
        w.state.DialogSlot = static_cast<std::int16_t>(c.slot);
        // The stored look is old, so the update reads the stored condition (a day tick).
        w.store.Put(SectionOf(c.slot), keys::kValState, c.storedState);
        // Dating the stored look two days back makes it stale, so opening takes the update path
        // instead of reusing the stored look.
        w.store.Put(SectionOf(c.slot), keys::kLastdate4, RegionalDateText(w.clock.now - 2));
        // Only condition "0" spends a draw on the day tick, so its queue gets one extra value.
        const bool well = std::string(c.storedState) == "0";
        w.random.values = {c.sentenceU, c.photoU};
        if (well) {
            // Pushed to the front because the day tick draws before the sentence and the photo do.
            w.random.values.push_front(0.9);  // the day tick's draw keeps it well
        }

        const HealthLook look = OpenHealthLook(w.ctx);

        EXPECT_EQ(look.sentence, c.sentence) << c.slot << " " << c.storedState;
        EXPECT_EQ(look.photo, c.photo);
    }
}

// Slot 2's look goes to section "setting2"; slot 1's section "setting" must stay untouched.
TEST(HealthDialog, OpeningStoresTheHealthLookForTheDialogSlotOnly) {
    TestWorld w;
    w.state.DialogSlot = 2;
    w.clock.now += 0.1;
    // Two draws, one for the sentence and one for the photo, so the open does not run dry.
    w.random.values = {0.0, 0.0};
    OpenHealthLook(w.ctx);
    EXPECT_EQ(w.store.Get("setting2", keys::kLastdate4), RegionalDateText(w.clock.now));
    EXPECT_FALSE(w.store.Has("setting", keys::kLastdate4));
}

// Only the dialog slot is cured: slot 2 keeps condition 3. The cure is stored at once as "0" in
// slot 1's section.
TEST(HealthDialog, ATreatmentCuresAnyConditionOfTheDialogSlot) {
    TestWorld w;
    w.state.DialogSlot = 1;
    w.state.Pet(1).val_State = 2;
    w.state.Pet(2).val_State = 3;
    Treat(w.ctx);
    EXPECT_EQ(w.state.Pet(1).val_State, 0);
    EXPECT_EQ(w.state.Pet(2).val_State, 3);
    EXPECT_EQ(w.store.Get("setting", keys::kValState), "0");
}

}  // namespace
}  // namespace pikorino
