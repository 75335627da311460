#include "house/scene.h"

#include "core/date.h"
#include "core/rounding.h"
#include "house/raster_ops.h"

namespace pikorino {
namespace {

constexpr std::int16_t kNoHamster = -1;

void DrawItem(Scene& scene, const ImageView& picture, const ItemLayout& item, int cell) {
    scene.BBfun_I(picture, item.point.x, item.point.y, item.cell.width, item.cell.height, cell);
}

}  // namespace

Scene::Scene(const SceneLayout& layout, const ScenePictures& pictures)
    : layout_(layout),
      pictures_(pictures),
      pic_work_(static_cast<std::size_t>(kSceneWidth) * kSceneHeight, kWhite) {}

void Scene::BBfun_Main(const SceneInput& in, std::int16_t lt_no1, std::int16_t lt_no2) {
    const bool winter = IsWinter(in.now);
    ScenePoint wheel = kCarLayout.point;
    if (lt_no1 == Sheet::RunInWheel) {
        // The wheel shakes one pixel diagonally with the running hamster's steps.
        const int shake = lt_no2 == 1 ? 1 : -1;
        wheel = {wheel.x + shake, wheel.y + shake};
    }
    DrawUnderHamster(in, winter, wheel, in.PosY > kBarrelFrontEdgeY && lt_no1 != Sheet::BarrelPlay);
    if (lt_no1 != kNoHamster) {
        DrawHamster(in, lt_no1, lt_no2);
    }
    LastSprite_ = lt_no1;
    lastFrame_ = lt_no2;
    BBfun_House(winter ? 2 : 0);
    if (lt_no1 == Sheet::BarrelPlay) {
        DrawBarrel(lt_no2);
    } else if (in.PosY <= kBarrelFrontEdgeY) {
        DrawBarrel(1);
    }
    DrawCareItems(in);
}

void Scene::BBfun_Sub(const SceneInput& in, bool Command4Enabled) {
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
    ScenePoint at;
    if (lt_src == Sheet::BarrelPlay) {
        at = {lt_left, lt_top};
    } else if (lt_src == Sheet::ComeOut) {
        at = layout_.houseExitPoint;
    } else {
        at = {static_cast<int>(RoundHalfEven(lt_left - lt_width / 2.0)),
              static_cast<int>(RoundHalfEven(lt_top - lt_height / 2.0))};
    }
    // A frame of 0 or less reads left of the sheet and so draws nothing.
    const int column = (lt_cnt - 1) * lt_width;
    const ImageView& sheet = pictures_.pic_ham[static_cast<std::size_t>(lt_src)];
    SpriteBitBlt(Work(), at.x, at.y, lt_width, lt_height, sheet, column, 0);
}

void Scene::BBfun_I(const ImageView& lt_src, std::int16_t lt_left, std::int16_t lt_top,
                    std::int16_t lt_width, std::int16_t lt_height, std::int16_t lt_cnt1) {
    const int image = (lt_cnt1 - 1) * lt_width;
    if (&lt_src == &pictures_.pic_toilet) {
        BitBlt(Work(), lt_left, lt_top, lt_width, lt_height, lt_src, image, 0, RasterOp::SRCCOPY);
        return;
    }
    SpriteBitBlt(Work(), lt_left, lt_top, lt_width, lt_height, lt_src, image, 0);
}

void Scene::BBfun_House(std::int16_t flg) {
    const CellSize cell = layout_.houseCell;
    const ScenePoint at = layout_.housePoint;
    const int row = flg * cell.height;
    SpriteBitBlt(Work(), at.x, at.y, cell.width, cell.height, pictures_.pic_house, 0, row);
}

void Scene::DrawUnderHamster(const SceneInput& in, bool winter, ScenePoint wheel,
                             bool barrelBehind) {
    BitBlt(Work(), 0, 0, kSceneWidth, kSceneHeight, pictures_.pic_case, 0, 0, RasterOp::SRCCOPY);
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

void Scene::DrawCareItems(const SceneInput& in) {
    DrawItem(*this, pictures_.pic_water, kWaterLayout, in.flg_Water ? 1 : 2);
    DrawItem(*this, pictures_.pic_food, kFoodLayout, in.flg_Food ? 2 : 1);
}

}  // namespace pikorino
