// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cage/cage_map.h"
#include "cage/direction.h"

namespace pikorino {

struct LatticeCell {
    int x = 0;
    int y = 0;

    bool operator==(const LatticeCell&) const = default;
};

// Shortest walks to one target over the free cells of the target's 8-pixel lattice. A step is
// the walker's: it needs the cell 16 pixels ahead free and moves there, or only 8 pixels when
// that aligns its axis with the target; either way it ends on a free cell. The map must outlive
// the plan and stay as it is.
class WalkPlan {
  public:
    static constexpr int kNoWalk = -1;

    WalkPlan(const CageMap& map, int destX, int destY);

    int DestX() const { return destX_; }
    int DestY() const { return destY_; }

    // Where a step from (x, y) in direction dir ends; none where the map forbids it or dir is no
    // step.
    std::optional<LatticeCell> StepEnd(int x, int y, Direction dir) const;
    // Steps from (x, y) to the target; kNoWalk from anything but a free cell of the lattice and
    // where no walk leads to the target.
    int StepsFrom(int x, int y) const;
    // The cell nearest to (x, y) that a walk leads on from; ties go to the one with fewer steps
    // left, then to the lower one. None when no walk reaches the target at all.
    std::optional<LatticeCell> NearestStart(int x, int y) const;
    // The cell nearest to (x, y) that a walk leads on from; ties go to the lower one, as a
    // falling hamster would land, then to the one on the left. None as for NearestStart.
    std::optional<LatticeCell> NearestLanding(int x, int y) const;

  private:
    // The nearest cell with a walk; of equally near ones the first from the bottom row up, left
    // to right, or with fewerStepsFirst the one with the fewest steps among them.
    std::optional<LatticeCell> Nearest(int x, int y, bool fewerStepsFirst) const;
    // Index of a cell of the lattice, or -1 off it.
    int Index(int x, int y) const;

    const CageMap& map_;
    int destX_;
    int destY_;
    int originX_;
    int originY_;
    int columns_;
    int rows_;
    std::vector<std::int16_t> steps_;
};

}  // namespace pikorino
