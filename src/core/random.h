// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <random>

namespace pikorino {

// The program's one uniform source; every draw of the rules goes through R or F.
class Random {
  public:
    virtual ~Random() = default;
    // u in [0, 1).
    virtual double Next() = 0;
    // A house or roaming window reseeds from the clock when it opens.
    virtual void Reseed(double now) = 0;
    // A source that gives the same draws as this one from here on, leaving this one as it is.
    virtual std::unique_ptr<Random> Clone() const = 0;

    // u * n rounded half to even: 0..n, the two end values half as likely as the others.
    int R(int n);
    // u * n rounded down: uniform over 0..n-1.
    int F(int n);
};

class StdRandom final : public Random {
  public:
    double Next() override;
    void Reseed(double now) override;
    std::unique_ptr<Random> Clone() const override;

  private:
    std::mt19937_64 engine_{std::random_device{}()};
};

}  // namespace pikorino
