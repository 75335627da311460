#pragma once

#include <QImage>

#include <array>

#include "house/scene.h"

namespace pikorino {

// The pictures of one slot's house window, decoded once from the program's resources and held
// for the window's lifetime; a picture that is missing is white in its proper size.
class SlotScenePictures {
  public:
    explicit SlotScenePictures(int slot);
    // The views point into these images.
    SlotScenePictures(const SlotScenePictures&) = delete;
    SlotScenePictures& operator=(const SlotScenePictures&) = delete;

    const ScenePictures& Views() const { return views_; }

  private:
    QImage case_;
    QImage toilet_;
    QImage water_;
    QImage food_;
    QImage car_;
    QImage house_;
    std::array<QImage, kMaxSheets> ham_;
    ScenePictures views_;
};

}  // namespace pikorino
