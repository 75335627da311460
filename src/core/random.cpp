// SPDX-License-Identifier: MIT
#include "core/random.h"

#include <bit>
#include <cstdint>

#include "core/rounding.h"

namespace pikorino {

int Random::R(int n) {
    return static_cast<int>(RoundHalfEven(Next() * n));
}

int Random::F(int n) {
    return static_cast<int>(RoundDown(Next() * n));
}

double StdRandom::Next() {
    // The top 53 bits as a fraction: exactly representable and never 1.
    return static_cast<double>(engine_() >> 11) * 0x1p-53;
}

void StdRandom::Reseed(double now) {
    engine_.seed(std::bit_cast<std::uint64_t>(now));
}

std::unique_ptr<Random> StdRandom::Clone() const {
    return std::make_unique<StdRandom>(*this);
}

}  // namespace pikorino
