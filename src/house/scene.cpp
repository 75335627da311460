// SPDX-License-Identifier: MIT
#include "house/scene.h"

#include <algorithm>

#include "core/date.h"
#include "core/rounding.h"
#include "house/raster_ops.h"

namespace pikorino {
namespace {

// Sheet number for no hamster: both compositions then skip DrawHamster, and the hamster's
// rectangle stays empty.
constexpr std::int16_t kNoHamster = -1;

// Lays cell `cell`, counted from 1, of a one-row picture at the item's fixed point.
void DrawItem(Scene& scene, const ImageView& picture, const ItemLayout& item, int cell) {
    scene.BBfun_I(picture, item.point.x, item.point.y, item.cell.width, item.cell.height, cell);
}

}  // namespace

// An empty side yields the other, so it never drags the union towards its corner. Example:
// {10,10,5,5} with {20,0,4,4} gives {10,0,14,15}.
SceneRect SceneRect::United(const SceneRect& other) const {
    if (Empty()) {
        return other;
    }
    if (other.Empty()) {
        return *this;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

Scene::Scene(const SceneLayout& layout, const ScenePictures& pictures)
    : layout_(layout),
      pictures_(pictures),
      pic_work_(static_cast<std::size_t>(kSceneWidth) * kSceneHeight, kWhite) {}

// Records what this frame shows, takes from the previous frame the rectangle clip_ to redraw, then
// draws every layer back to front, changing only pixels inside clip_.
void Scene::BBfun_Main(const SceneInput& in, std::int16_t lt_no1, std::int16_t lt_no2) {
    const bool winter = IsWinter(in.now);
    ScenePoint wheel = kCarLayout.point;
    if (lt_no1 == Sheet::RunInWheel) {
        // The wheel shakes one pixel diagonally with the running hamster's steps.
        const int shake = lt_no2 == 1 ? 1 : -1;
        // Frame 1 moves the wheel from (35,0) to (36,1), any other frame to (34,-1).
        wheel = {wheel.x + shake, wheel.y + shake};
    }
    Shown now;
    now.winter = winter;
    now.food = in.flg_Food;
    now.water = in.flg_Water;
    now.toilet = in.flg_Toilet;
    // The barrel is behind a hamster below kBarrelFrontEdgeY unless it plays in it; otherwise it
    // is in front, with the play frame lt_no2, or frame 1 for a hamster at or above the edge.
    now.barrelBehind = in.PosY > kBarrelFrontEdgeY && lt_no1 != Sheet::BarrelPlay;
    if (lt_no1 == Sheet::BarrelPlay) {
        now.barrelFront = lt_no2;
    } else if (in.PosY <= kBarrelFrontEdgeY) {
        now.barrelFront = 1;
    }
    now.wheel = wheel;
    if (lt_no1 >= 0 && lt_no1 < layout_.sheets && lt_no1 != Sheet::BarrelPlay) {
        const CellSize cell = layout_.sheet[static_cast<std::size_t>(lt_no1)].cell;
        now.hamster = SpriteRect(lt_no1, in.PosX, in.PosY, static_cast<std::int16_t>(cell.width),
                                 static_cast<std::int16_t>(cell.height));
    }
    // Must come before shown_ is replaced, since ToCompose compares against it; changed_ gathers
    // these rectangles until TakeChanged.
    clip_ = ToCompose(now);
    changed_ = changed_.United(clip_);
    shown_ = now;

    DrawUnderHamster(in, winter, wheel, now.barrelBehind);
    if (lt_no1 != kNoHamster) {
        DrawHamster(in, lt_no1, lt_no2);
    }
    LastSprite_ = lt_no1;
    lastFrame_ = lt_no2;
    // The house's front layer covers the hamster: row 2 in winter, row 0 in summer.
    BBfun_House(winter ? 2 : 0);
    if (now.barrelFront != 0) {
        DrawBarrel(now.barrelFront);
    }
    DrawCareItems(in);
    // Unclipped again, so direct BBfun_H, BBfun_I or BBfun_House calls between compositions reach
    // the whole buffer.
    clip_ = kWhole;
}

// A change to the season, toilet, bottle or dish forces the whole buffer; otherwise the old and
// new hamster rectangles, plus the barrel and both wheel positions when those changed.
SceneRect Scene::ToCompose(const Shown& now) const {
    if (!shown_) {
        return kWhole;
    }
    const Shown& before = *shown_;
    if (now.winter != before.winter || now.food != before.food || now.water != before.water ||
        now.toilet != before.toilet) {
        return kWhole;
    }
    SceneRect part = before.hamster.United(now.hamster);
    if (now.barrelBehind != before.barrelBehind || now.barrelFront != before.barrelFront) {
        part = part.United(BarrelRect());
    }
    if (now.wheel.x != before.wheel.x || now.wheel.y != before.wheel.y) {
        part = part.United(WheelRect(before.wheel)).United(WheelRect(now.wheel));
    }
    // Within the buffer: the raster operations clip to the view they are given.
    const int left = std::clamp(part.x, 0, kSceneWidth);
    const int top = std::clamp(part.y, 0, kSceneHeight);
    const int right = std::clamp(part.x + part.width, 0, kSceneWidth);
    const int bottom = std::clamp(part.y + part.height, 0, kSceneHeight);
    // Example: {-10,50,40,30} gives {0,50,30,30}; a part wholly outside gives zero width or
    // height.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Hands over and clears the gathered rectangle, so each call reports only later changes.
SceneRect Scene::TakeChanged() {
    const SceneRect changed = changed_;
    changed_ = {};
    return changed;
}

// Other sheets are centred on the point: width 46 at x 100 gives left 77.
SceneRect Scene::SpriteRect(std::int16_t lt_src, std::int16_t lt_left, std::int16_t lt_top,
                            std::int16_t lt_width, std::int16_t lt_height) const {
    if (lt_src == Sheet::BarrelPlay) {
        return {lt_left, lt_top, lt_width, lt_height};
    }
    if (lt_src == Sheet::ComeOut) {
        return {layout_.houseExitPoint.x, layout_.houseExitPoint.y, lt_width, lt_height};
    }
    return {static_cast<int>(RoundHalfEven(lt_left - lt_width / 2.0)),
            static_cast<int>(RoundHalfEven(lt_top - lt_height / 2.0)), lt_width, lt_height};
}

SceneRect Scene::BarrelRect() const {
    const CellSize cell = layout_.sheet[Sheet::BarrelPlay].cell;
    return {layout_.barrelPoint.x, layout_.barrelPoint.y, cell.width, cell.height};
}

SceneRect Scene::WheelRect(ScenePoint wheel) const {
    return {wheel.x, wheel.y, kCarLayout.cell.width, kCarLayout.cell.height};
}

// Composes the whole buffer unclipped and forgets shown_, so the next BBfun_Main composes whole
// too; the wheel is at rest, and when Command4Enabled the hamster repeats the last pose.
void Scene::BBfun_Sub(const SceneInput& in, bool Command4Enabled) {
    shown_.reset();
    changed_ = kWhole;
    const bool winter = IsWinter(in.now);
    // A hamster last drawn in its barrel is the barrel's frame: keep that frame.
    const bool inBarrel = LastSprite_ == Sheet::BarrelPlay && Command4Enabled;
    DrawUnderHamster(in, winter, kCarLayout.point, in.PosY > kBarrelFrontEdgeY && !inBarrel);
    if (LastSprite_ != kNoHamster && Command4Enabled) {
        DrawHamster(in, LastSprite_, lastFrame_);
    }
    BBfun_House(winter ? 2 : 0);
    if (inBarrel) {
        DrawBarrel(lastFrame_);
    } else if (in.PosY <= kBarrelFrontEdgeY) {
        DrawBarrel(1);
    }
    DrawCareItems(in);
}

void Scene::BBfun_H(std::int16_t lt_src, std::int16_t lt_left, std::int16_t lt_top,
                    std::int16_t lt_width, std::int16_t lt_height, std::int16_t lt_cnt) {
    if (lt_src < 0 || lt_src >= layout_.sheets) {
        return;
    }
    const SceneRect at = SpriteRect(lt_src, lt_left, lt_top, lt_width, lt_height);
    // A frame of 0 or less reads left of the sheet and so draws nothing.
    const int column = (lt_cnt - 1) * lt_width;
    const ImageView& sheet = pictures_.pic_ham[static_cast<std::size_t>(lt_src)];
    // Shifted by clip_'s corner, where Work() starts; SpriteBitBlt skips what falls outside clip_.
    // Frame 2 of a 46-wide sheet reads from column 46.
    SpriteBitBlt(Work(), at.x - clip_.x, at.y - clip_.y, lt_width, lt_height, sheet, column, 0);
}

void Scene::BBfun_I(const ImageView& lt_src, std::int16_t lt_left, std::int16_t lt_top,
                    std::int16_t lt_width, std::int16_t lt_height, std::int16_t lt_cnt1) {
    const int image = (lt_cnt1 - 1) * lt_width;
    // The toilet is recognised by address: only a reference to this scene's own pic_toilet is
    // copied, and any other view, even an equal copy, goes through SpriteBitBlt.
    if (&lt_src == &pictures_.pic_toilet) {
        BitBlt(Work(), lt_left - clip_.x, lt_top - clip_.y, lt_width, lt_height, lt_src, image, 0,
               RasterOp::SRCCOPY);
        return;
    }
    SpriteBitBlt(Work(), lt_left - clip_.x, lt_top - clip_.y, lt_width, lt_height, lt_src, image,
                 0);
}

void Scene::BBfun_House(std::int16_t flg) {
    const CellSize cell = layout_.houseCell;
    const ScenePoint at = layout_.housePoint;
    // Example: flg 2 with slot 1's 130-pixel cells starts at row 260.
    const int row = flg * cell.height;
    SpriteBitBlt(Work(), at.x - clip_.x, at.y - clip_.y, cell.width, cell.height,
                 pictures_.pic_house, 0, row);
}

void Scene::DrawUnderHamster(const SceneInput& in, bool winter, ScenePoint wheel,
                             bool barrelBehind) {
    // Where the case picture is smaller than the buffer, BitBlt leaves the rest with its earlier
    // pixels.
    BitBlt(Work(), -clip_.x, -clip_.y, kSceneWidth, kSceneHeight, pictures_.pic_case, 0, 0,
           RasterOp::SRCCOPY);
    DrawItem(*this, pictures_.pic_toilet, kToiletLayout, in.flg_Toilet ? 1 : 2);
    DrawItem(*this, pictures_.pic_car, {wheel, kCarLayout.cell, kCarLayout.cells}, 1);
    if (winter) {
        BBfun_House(1);
    }
    if (barrelBehind) {
        DrawBarrel(1);
    }
}

void Scene::DrawHamster(const SceneInput& in, std::int16_t sheet, std::int16_t frame) {
    // The hamster in the barrel is the barrel's own frame, drawn in front of the house.
    if (sheet < 0 || sheet >= layout_.sheets || sheet == Sheet::BarrelPlay) {
        return;
    }
    const CellSize cell = layout_.sheet[static_cast<std::size_t>(sheet)].cell;
    BBfun_H(sheet, in.PosX, in.PosY, cell.width, cell.height, frame);
}

void Scene::DrawBarrel(std::int16_t frame) {
    const CellSize cell = layout_.sheet[Sheet::BarrelPlay].cell;
    BBfun_H(Sheet::BarrelPlay, layout_.barrelPoint.x, layout_.barrelPoint.y, cell.width,
            cell.height, frame);
}

// Drawn last, over the hamster and the house; the bottle shows cell 1 while flg_Water is set, the
// dish cell 2 while flg_Food is set.
void Scene::DrawCareItems(const SceneInput& in) {
    DrawItem(*this, pictures_.pic_water, kWaterLayout, in.flg_Water ? 1 : 2);
    DrawItem(*this, pictures_.pic_food, kFoodLayout, in.flg_Food ? 2 : 1);
}

}  // namespace pikorino
