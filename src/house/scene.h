// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/pet_state.h"
#include "house/image_view.h"
#include "house/scene_layout.h"

namespace pikorino {

// The pictures one house window composes from; whoever loads them keeps them alive as long as
// the scene. The case and the toilet are as drawn; the hamster's sheets, the house, the bottle,
// the dish and the wheel are folded with their masks (see FoldedScene).
struct ScenePictures {
    ImageView pic_case;
    ImageView pic_toilet;
    ImageView pic_water;
    ImageView pic_food;
    ImageView pic_car;
    ImageView pic_house;
    std::array<ImageView, kMaxSheets> pic_ham{};
};

// What a composition reads of the slot's state, and the local date for the winter bedding.
struct SceneInput {
    std::int16_t PosX = 0;
    std::int16_t PosY = 0;
    bool flg_Food = false;
    bool flg_Water = false;
    bool flg_Toilet = false;
    double now = 0;
};

inline SceneInput SceneInputOf(const PetState& pet, double now) {
    return {pet.PosX, pet.PosY, pet.flg_Food, pet.flg_Water, pet.flg_Toilet, now};
}

// A rectangle of the scene buffer.
struct SceneRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both.
    SceneRect United(const SceneRect& other) const;
    bool operator==(const SceneRect&) const = default;
};

// The cage scene of one house window, composed into its own buffer on every call; the window
// presents Buffer() after BBfun_Main or BBfun_Sub, and need show again only what TakeChanged()
// gives. Where only the hamster moved (or the wheel shook, or the barrel changed its frame), only
// those rectangles are composed afresh: every layer is drawn there as everywhere, and nothing
// else differs.
class Scene {
  public:
    Scene(const SceneLayout& layout, const ScenePictures& pictures);

    // The hamster as frame lt_no2 of sheet lt_no1 at (PosX, PosY); sheet -1 or a frame of 0 or
    // less leaves it out.
    void BBfun_Main(const SceneInput& in, std::int16_t lt_no1, std::int16_t lt_no2);
    // The scenery at rest after the dish, bottle or toilet changed. The hamster keeps the pose
    // of the latest BBfun_Main, moved to the current position, and is left out while the play
    // button is disabled (it is going into, staying in or coming out of its house).
    void BBfun_Sub(const SceneInput& in, bool Command4Enabled);

    // One masked frame of sprite sheet lt_src, centred on (lt_left, lt_top); the barrel goes by
    // its corner and coming out of the house to its fixed point.
    void BBfun_H(std::int16_t lt_src, std::int16_t lt_left, std::int16_t lt_top,
                 std::int16_t lt_width, std::int16_t lt_height, std::int16_t lt_cnt);
    // Image cell lt_cnt1 of one of this scene's own one-row pictures, through the mask folded
    // into it; the toilet has no mask and is copied.
    void BBfun_I(const ImageView& lt_src, std::int16_t lt_left, std::int16_t lt_top,
                 std::int16_t lt_width, std::int16_t lt_height, std::int16_t lt_cnt1);
    // Row flg of the house picture: 0 summer, 1 winter back layer, 2 winter front layer.
    void BBfun_House(std::int16_t flg);

    // The part of the buffer that the compositions since the last call changed.
    SceneRect TakeChanged();

    std::int16_t LastSprite() const { return LastSprite_; }
    ImageView Buffer() const { return {pic_work_.data(), kSceneWidth, kSceneHeight, kSceneWidth}; }

  private:
    // What a BBfun_Main composition showed besides the hamster, and where the hamster was.
    struct Shown {
        bool winter = false;
        bool food = false;
        bool water = false;
        bool toilet = false;
        bool barrelBehind = false;
        // The barrel's frame in front of the hamster, 0 for none.
        std::int16_t barrelFront = 0;
        ScenePoint wheel;
        SceneRect hamster;
        bool operator==(const Shown&) const = default;
    };

    // The buffer within clip_; the raster operations take the scene's own coordinates less
    // clip_'s corner.
    MutableImageView Work() {
        return {pic_work_.data() + clip_.y * kSceneWidth + clip_.x, clip_.width, clip_.height,
                kSceneWidth};
    }
    // Where sheet lt_src's frame lands for the position BBfun_H is given.
    SceneRect SpriteRect(std::int16_t lt_src, std::int16_t lt_left, std::int16_t lt_top,
                         std::int16_t lt_width, std::int16_t lt_height) const;
    SceneRect BarrelRect() const;
    SceneRect WheelRect(ScenePoint wheel) const;
    // The part a BBfun_Main showing `now` after `before` must compose afresh.
    SceneRect ToCompose(const Shown& now) const;
    void DrawUnderHamster(const SceneInput& in, bool winter, ScenePoint wheel, bool barrelBehind);
    void DrawHamster(const SceneInput& in, std::int16_t sheet, std::int16_t frame);
    void DrawBarrel(std::int16_t frame);
    void DrawCareItems(const SceneInput& in);

    SceneLayout layout_;
    ScenePictures pictures_;
    std::vector<std::uint32_t> pic_work_;
    static constexpr SceneRect kWhole{0, 0, kSceneWidth, kSceneHeight};
    SceneRect clip_ = kWhole;
    // What the latest composition showed, none after a BBfun_Sub (the next composes whole).
    std::optional<Shown> shown_;
    SceneRect changed_;
    std::int16_t LastSprite_ = Sheet::WalkDown;
    // The frame of the latest BBfun_Main, so that BBfun_Sub can show the same pose.
    std::int16_t lastFrame_ = 0;
};

}  // namespace pikorino
