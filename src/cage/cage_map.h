// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>
#include <cstdint>

namespace pikorino {

// Where the hamster's centre may stand on the cage floor: 0 free, 1 blocked, one cell per
// pixel for x 0..272 and y 0..224.
class CageMap {
  public:
    static constexpr int kWidth = 273;
    static constexpr int kHeight = 225;

    // Marks the walls, the house, its front edge and the dish rim; built once at start-up.
    void BuildCageMap();
    // A lookup outside the grid answers blocked.
    std::int16_t At(int x, int y) const;
    int BlockedCount() const;

  private:
    void Block(int x, int y) { cells_.set(static_cast<std::size_t>(x) * kHeight + y); }

    // One bit per cell: the grid is read at every step of a walk and lives all program long.
    std::bitset<kWidth * kHeight> cells_;
};

}  // namespace pikorino
