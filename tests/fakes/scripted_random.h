// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <stdexcept>

#include "core/random.h"

namespace pikorino::fakes {

// Hands out the u values a test lists, in order; running out is a test error.
class ScriptedRandom final : public Random {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values(values) {}

    double Next() override {
        if (values.empty()) {
            throw std::logic_error("scripted random source ran out of values");
        }
        const double u = values.front();
        values.pop_front();
        return u;
    }
    void Reseed(double) override { ++reseeds; }
    std::unique_ptr<Random> Clone() const override {
        return std::make_unique<ScriptedRandom>(*this);
    }

    std::deque<double> values;
    int reseeds = 0;
};

}  // namespace pikorino::fakes
