// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// One sound under construction, as samples in [-1, 1] before the final level is set.
using Buffer = std::vector<double>;

Buffer Silence(double seconds);

inline int SampleAt(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// A fixed-seed source. The engine's output sequence is fixed by the standard; the library's
// distributions are not, so the conversion to [0, 1) is done here.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    double Uniform() { return static_cast<double>(engine_() >> 8) * 0x1p-24; }
    double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    double Bipolar() { return Between(-1.0, 1.0); }

  private:
    std::mt19937 engine_;
};

// State-variable filter; it stays well-behaved while its frequency is swept sample by sample.
class Filter {
  public:
    struct Out {
        double low;
        double band;  // unity gain at the centre frequency
        double high;
    };

    Filter(double freq, double q) { Tune(freq, q); }
    void Tune(double freq, double q);
    Out Step(double x);

  private:
    double k_ = 1;
    double a1_ = 0;
    double a2_ = 0;
    double a3_ = 0;
    double ic1_ = 0;
    double ic2_ = 0;
};

// A struck body that rings at a few frequencies, each dying away at its own rate.
struct Mode {
    double freq;
    double decay;  // seconds to fall by 1/e
    double gain;
};

// Adds a resonant click at `at` seconds. A short rise keeps the strike from sounding like a
// digital step.
void AddStrike(Buffer& out, double at, std::span<const Mode> modes, double gain,
               double rise = 0.0002);

// Adds a water bubble: a decaying tone whose pitch climbs as the bubble closes.
void AddBubble(Buffer& out, double at, double startFreq, double endFreq, double decay, double gain);

// Smooth rise over `attack`, then exponential decay: the envelope of a short burst.
inline double Burst(double t, double attack, double decay) {
    if (t < 0) {
        return 0;
    }
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
    return rise * std::exp(-std::max(0.0, t - attack) / decay);
}

// Raised cosine over `length`: the swell of one sweep, scratch or pour.
inline double Hump(double t, double length) {
    if (t <= 0 || t >= length) {
        return 0;
    }
    return 0.5 - 0.5 * std::cos(2 * std::numbers::pi * t / length);
}

// A swell with a flat top: rises over `rise`, holds, falls over `fall`, `length` in all.
inline double Plateau(double t, double length, double rise, double fall) {
    if (t <= 0 || t >= length) {
        return 0;
    }
    if (t < rise) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / rise);
    }
    if (t > length - fall) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * (length - t) / fall);
    }
    return 1;
}

// Adds `length` seconds of filtered noise from `at`, shaped by envelope(t) with t from 0.
template <typename Envelope>
void AddNoise(Buffer& out, Rng& rng, Filter filter, double at, double length, double gain,
              Envelope envelope, double Filter::Out::*tap = &Filter::Out::band) {
    const int first = SampleAt(at);
    const int count = SampleAt(length);
    for (int i = 0; i < count; ++i) {
        const double sample = filter.Step(rng.Bipolar()).*tap;
        const int index = first + i;
        if (index >= 0 && index < static_cast<int>(out.size())) {
            out[index] += gain * envelope(static_cast<double>(i) / kSampleRate) * sample;
        }
    }
}

// Adds band-passed noise whose centre follows freq(t): a stroke that changes pitch as it goes.
template <typename Freq, typename Envelope>
void AddSweptNoise(Buffer& out, Rng& rng, double at, double length, double gain, Freq freq,
                   double q, Envelope envelope) {
    Filter filter(freq(0.0), q);
    const int first = SampleAt(at);
    const int count = SampleAt(length);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        filter.Tune(freq(t), q);
        const double sample = filter.Step(rng.Bipolar()).band;
        const int index = first + i;
        if (index >= 0 && index < static_cast<int>(out.size())) {
            out[index] += gain * envelope(t) * sample;
        }
    }
}

// Scatters events over `length` seconds from `at` at density(t) per second (t from 0), as a
// Poisson stream; event(time, rng) renders one.
template <typename Density, typename Event>
void Scatter(Rng& rng, double at, double length, Density density, Event event) {
    const int count = SampleAt(length);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (rng.Uniform() < density(t) / kSampleRate) {
            event(at + t, rng);
        }
    }
}

// Removes any offset, scales the loudest sample to `peakDb` dBFS, fades the last few
// milliseconds and appends the trailing silence that the player needs.
std::vector<std::int16_t> Finish(Buffer body, double peakDb);

}  // namespace soundgen
