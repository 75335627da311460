// SPDX-License-Identifier: MIT
#include "cage/walk_plan.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>

namespace pikorino {
namespace {

// Positions live on an 8-pixel lattice, and a step covers 16 pixels, two lattice points.
constexpr int kLattice = 8;
constexpr int kStep = 16;
constexpr int kMaxX = CageMap::kWidth - 1;
constexpr int kMaxY = CageMap::kHeight - 1;

// The unit move of each step direction.
struct Move {
    Direction dir;
    int dx;
    int dy;
};

constexpr Move kMoves[] = {
    {Direction::Up, 0, -1},
    {Direction::Down, 0, 1},
    {Direction::Left, -1, 0},
    {Direction::Right, 1, 0},
};

int LatticeOrigin(int v) {
    // This gives a non-negative remainder, so -3 maps to 5, as 21 does. Anchoring the lattice at
    // the destination makes the target itself a lattice point.
    return ((v % kLattice) + kLattice) % kLattice;
}

std::int64_t SquaredDistance(int x0, int y0, int x1, int y1) {
    // Differences and squares are taken in 64 bits so they cannot overflow int.
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    return dx * dx + dy * dy;
}

}  // namespace

WalkPlan::WalkPlan(const CageMap& map, int destX, int destY)
    : map_(map),
      destX_(destX),
      destY_(destY),
      originX_(LatticeOrigin(destX)),
      originY_(LatticeOrigin(destY)),
      columns_((kMaxX - originX_) / kLattice + 1),
      rows_((kMaxY - originY_) / kLattice + 1),
      steps_(static_cast<std::size_t>(columns_) * rows_, kNoWalk) {
    const int target = Index(destX, destY);
    // A target outside the map or on a cell whose value is not 0 leaves every cell at kNoWalk.
    if (target < 0 || map.At(destX, destY) != 0) {
        return;
    }
    // Breadth first from the target, backwards: a cell is one step further than the nearest
    // cell its steps end on. A step ends 16 pixels away, or 8 when that lands on the target's
    // row or column.
    steps_[static_cast<std::size_t>(target)] = 0;
    std::deque<LatticeCell> queue{{destX, destY}};
    while (!queue.empty()) {
        const LatticeCell end = queue.front();
        queue.pop_front();
        // A cell gets its count before it is queued, so the count read for end is always set.
        const std::int16_t next = static_cast<std::int16_t>(StepsFrom(end.x, end.y) + 1);
        for (const Move& o : kMoves) {
            for (int length : {kStep, kLattice}) {
                // Both lengths are tried back from end, and StepEnd decides which of them really
                // ends here.
                const LatticeCell from{end.x - o.dx * length, end.y - o.dy * length};
                const int i = Index(from.x, from.y);
                // A cell is skipped if it is already counted, if its value is not 0, or if its own
                // step in that direction ends somewhere else.
                if (i < 0 || steps_[static_cast<std::size_t>(i)] != kNoWalk ||
                    map.At(from.x, from.y) != 0 || StepEnd(from.x, from.y, o.dir) != end) {
                    continue;
                }
                steps_[static_cast<std::size_t>(i)] = next;
                queue.push_back(from);
            }
        }
    }
}

std::optional<LatticeCell> WalkPlan::StepEnd(int x, int y, Direction dir) const {
    const auto move = std::find_if(std::begin(kMoves), std::end(kMoves),
                                   [&](const Move& m) { return m.dir == dir; });
    if (move == std::end(kMoves)) {
        return std::nullopt;
    }
    const Move& o = *move;
    // The full 16-pixel point must be free even when the step stops after 8.
    if (map_.At(x + o.dx * kStep, y + o.dy * kStep) != 0) {
        return std::nullopt;
    }
    // The walker skips the second half once the first has aligned the axis.
    LatticeCell end{x + o.dx * kLattice, y + o.dy * kLattice};
    // Only the moving axis is compared. For example, with destX 40 a right step from x 32 ends at
    // 40, while from x 24 it ends at 40 too, as a full step.
    const bool aligned = o.dx != 0 ? end.x == destX_ : end.y == destY_;
    if (!aligned) {
        end = {x + o.dx * kStep, y + o.dy * kStep};
    }
    if (map_.At(end.x, end.y) != 0) {
        return std::nullopt;
    }
    return end;
}

int WalkPlan::StepsFrom(int x, int y) const {
    const int i = Index(x, y);
    // A point off the lattice or outside the map has no count.
    return i < 0 ? kNoWalk : steps_[static_cast<std::size_t>(i)];
}

std::optional<LatticeCell> WalkPlan::NearestStart(int x, int y) const {
    return Nearest(x, y, true);
}

std::optional<LatticeCell> WalkPlan::NearestLanding(int x, int y) const {
    return Nearest(x, y, false);
}

std::optional<LatticeCell> WalkPlan::Nearest(int x, int y, bool fewerStepsFirst) const {
    std::optional<LatticeCell> best;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    int bestSteps = 0;
    // The scan runs from the bottom row up and left to right, and a strict < keeps the first cell
    // found among equal distances. NearestStart alone lets fewer steps win such a tie.
    for (int row = rows_ - 1; row >= 0; --row) {
        for (int column = 0; column < columns_; ++column) {
            const int steps = steps_[static_cast<std::size_t>(row * columns_ + column)];
            if (steps == kNoWalk) {
                continue;
            }
            const int cx = originX_ + column * kLattice;
            const int cy = originY_ + row * kLattice;
            const std::int64_t d = SquaredDistance(x, y, cx, cy);
            if (d < bestDistance || (fewerStepsFirst && d == bestDistance && steps < bestSteps)) {
                best = LatticeCell{cx, cy};
                bestDistance = d;
                bestSteps = steps;
            }
        }
    }
    return best;
}

int WalkPlan::Index(int x, int y) const {
    // The result is -1 below the origin, past the last pixel, or off the lattice. For example,
    // with origin 5, x 21 is column 2 and x 22 is -1.
    if (x < originX_ || x > kMaxX || y < originY_ || y > kMaxY || (x - originX_) % kLattice != 0 ||
        (y - originY_) % kLattice != 0) {
        return -1;
    }
    // Cells are stored row by row, columns_ to a row.
    return (y - originY_) / kLattice * columns_ + (x - originX_) / kLattice;
}

}  // namespace pikorino
