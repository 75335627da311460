// SPDX-License-Identifier: MIT
#include "house/care.h"

#include <gtest/gtest.h>

#include "core/date.h"
#include "core/store_keys.h"
#include "fakes/null_cage_view.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

// A view that counts BBfun_Sub calls and copies the watched care flag at the moment of each call.
// This shows whether Care sets the flag before redrawing.
class CountingView final : public fakes::NullCageView {
  public:
    int subs = 0;
    bool flagAtSub = false;
    // Must point at a live flag before Care runs, because BBfun_Sub dereferences it.
    const bool* watched = nullptr;
    void BBfun_Sub() override {
        ++subs;
        flagAtSub = *watched;
    }
};

// Item 0 is food, 1 water and 2 toilet. Each comes with its sound file, its date key and its flag
// key in slot 2's section.
TEST(CareButtons, PlayTheirSoundFillTheItemRedrawAndStoreTheDate) {
    const struct {
        int item;
        const char* sound;
        const char* key;
        const char* flagKey;
    } cases[] = {{0, "\\sound\\food0.wav", "Lastdate3-1", "flg_Food"},
                 {1, "\\sound\\water0.wav", "Lastdate3-2", "flg_Water"},
                 {2, "\\sound\\toilet0.wav", "Lastdate3-3", "flg_Toilet"}};
    for (const auto& c : cases) {
        fakes::TestWorld w;
        // Sound switched on, so the item's sound must be played.
        w.state.flg_Sound = 1;
        PetState& pet = w.state.Pet(2);
        // Indexed like Care's item number, so that flags[c.item] is the flag that item fills.
        bool* flags[3] = {&pet.flg_Food, &pet.flg_Water, &pet.flg_Toilet};
        CountingView view;
        view.watched = flags[c.item];

        Care(w.ctx, 2, c.item, view);

        EXPECT_EQ(w.sound.played, std::vector<std::string>{c.sound});
        EXPECT_TRUE(*flags[c.item]);
        EXPECT_EQ(view.subs, 1);
        EXPECT_TRUE(view.flagAtSub) << "the scene is redrawn after the flag is set";
        // Lastdate3 is indexed by the item number as well, and must hold the clock's current time.
        EXPECT_EQ(pet.Lastdate3[c.item], w.clock.now);
        EXPECT_EQ(w.store.Get("setting2", c.key), RegionalDateText(w.clock.now));
        // Stored at once too, so that a kill before the next save loses nothing.
        EXPECT_EQ(w.store.Get("setting2", c.flagKey), "True");
    }
}

}  // namespace
}  // namespace pikorino
