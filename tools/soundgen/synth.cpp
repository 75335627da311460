// SPDX-License-Identifier: MIT
#include "synth.h"

namespace soundgen {

namespace {

// 0.22 s of trailing silence is 9702 zero samples at 44.1 kHz. The 0.03 s fade covers the last
// 1323 samples of the body.
constexpr double kTrailingSilence = 0.22;
constexpr double kFadeOut = 0.03;
// A strike is rendered until its loudest mode has fallen to this fraction.
constexpr double kRingFloor = 1e-4;

// Samples that fall outside the buffer are dropped, so a strike near the end is cut short rather
// than growing the sound.
void AddAt(Buffer& out, int index, double value) {
    if (index >= 0 && index < static_cast<int>(out.size())) {
        out[index] += value;
    }
}

}  // namespace

// Rounded to whole samples; for example, 0.32 s gives 14112.
Buffer Silence(double seconds) {
    return Buffer(static_cast<std::size_t>(SampleAt(seconds)), 0.0);
}

// g = tan(pi * freq / rate) pre-warps the cutoff, and k = 1/q sets the damping. Retuning leaves
// ic1_ and ic2_ untouched, which is why sweeping does not click. g grows without bound as freq
// nears half the sample rate.
void Filter::Tune(double freq, double q) {
    const double g = std::tan(std::numbers::pi * freq / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Filter::Out Filter::Step(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    // The band output is scaled by k, which gives unity gain at the centre. The high output is
    // what remains after subtracting the band and low parts from the input.
    return {v2, k_ * v1, x - k_ * v1 - v2};
}

void AddStrike(Buffer& out, double at, std::span<const Mode> modes, double gain, double rise) {
    double longest = 0;
    for (const Mode& mode : modes) {
        longest = std::max(longest, mode.decay);
    }
    const int first = SampleAt(at);
    // -ln(1e-4) ≈ 9.21, so a mode with a 35 ms decay is rendered for about 0.322 s, or 14214
    // samples. Shorter modes are simply quieter by then.
    const int count = SampleAt(longest * -std::log(kRingFloor));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double onset = 1.0 - std::exp(-t / rise);
        double sum = 0;
        for (const Mode& mode : modes) {
            sum += mode.gain * std::exp(-t / mode.decay) *
                   std::sin(2 * std::numbers::pi * mode.freq * t);
        }
        AddAt(out, first + i, gain * onset * sum);
    }
}

void AddBubble(Buffer& out, double at, double startFreq, double endFreq, double decay,
               double gain) {
    const int first = SampleAt(at);
    const int count = SampleAt(decay * -std::log(kRingFloor));
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch settles towards its end value over the bubble's own lifetime.
        const double freq = endFreq + (startFreq - endFreq) * std::exp(-t / decay);
        phase += 2 * std::numbers::pi * freq / kSampleRate;
        AddAt(out, first + i, gain * Burst(t, 0.0008, decay) * std::sin(phase));
    }
}

std::vector<std::int16_t> Finish(Buffer body, double peakDb) {
    // A 40 Hz high-pass with Q = 1/sqrt(2) removes any offset. The peak is measured after this
    // filter, so the scaling applies to what is written.
    Filter dc(40.0, std::numbers::sqrt2 / 2);
    double peak = 0;
    for (double& sample : body) {
        sample = dc.Step(sample).high;
        peak = std::max(peak, std::abs(sample));
    }
    // An all-zero body gives a scale of 0 rather than a division by zero. A peakDb of -3 maps the
    // peak to about 0.708 of full scale, or 23197.
    const double scale = peak > 0 ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;
    const int fade = SampleAt(kFadeOut);
    const int size = static_cast<int>(body.size());
    std::vector<std::int16_t> pcm;
    pcm.reserve(body.size() + static_cast<std::size_t>(SampleAt(kTrailingSilence)));
    for (int i = 0; i < size; ++i) {
        const int left = size - i;
        // left counts down to 1 over the last 1323 samples. The raised cosine takes the gain from
        // near 1 down to almost 0.
        const double tail =
            left < fade ? 0.5 - 0.5 * std::cos(std::numbers::pi * left / fade) : 1.0;
        pcm.push_back(static_cast<std::int16_t>(std::lround(body[i] * scale * tail * 32767.0)));
    }
    pcm.resize(pcm.size() + static_cast<std::size_t>(SampleAt(kTrailingSilence)), 0);
    return pcm;
}

}  // namespace soundgen
