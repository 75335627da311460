// SPDX-License-Identifier: MIT
#include "sounds.h"

namespace soundgen {

namespace {

// A gesture repeated two or three times within one sound, each a little weaker.
struct Beat {
    // Start time of the beat in seconds within the sound. The level scales every layer drawn for
    // that beat.
    double at;
    double level;
};

// Many tiny, sharp noise bursts of random size: the crackle of fracture and crumpling.
void AddCrackle(Buffer& out, Rng& r, double at, double level, double lowFreq, double highFreq,
                double longestDecay) {
    // The size is squared, so most bursts come out small. Their level spans 0.1 to 1.0 times
    // level; a size of 0.5 gives 0.1 + 0.9 * 0.25 = 0.325.
    const double size = r.Uniform();
    const double decay = r.Between(0.0004, longestDecay);
    // The noise runs for ten decay times, by which the Burst envelope has fallen to roughly e^-10.
    // Nothing audible is cut off.
    AddNoise(out, r, Filter(r.Between(lowFreq, highFreq), r.Between(1.0, 3.0)), at, 10 * decay,
             level * (0.1 + 0.9 * size * size),
             [decay](double t) { return Burst(t, 0.0002, decay); });
}

}  // namespace

Buffer Crunch() {
    // A fixed seed makes each run identical. Every later draw depends on how many came before, so
    // adding or moving a draw changes everything after it.
    Rng rng(0xC2C4);
    Buffer out = Silence(0.32);
    static constexpr Beat kBites[] = {{0.005, 1.0}, {0.14, 0.75}};
    for (const Beat& bite : kBites) {
        // The husk gives a dull knock before it splinters.
        static constexpr Mode kKnock[] = {{380, 0.012, 1.0}, {910, 0.006, 0.5}};
        AddStrike(out, bite.at, kKnock, 0.35 * bite.level);
        // The density 700*exp(-t/0.018) gives about 700 * 0.018 * (1 - e^(-0.05/0.018)) ≈ 12
        // crackles per bite. They bunch in the first few milliseconds after the knock.
        Scatter(
            rng, bite.at, 0.05, [](double t) { return 700 * std::exp(-t / 0.018); },
            [&](double at, Rng& r) { AddCrackle(out, r, at, bite.level, 1800, 5500, 0.0015); });
    }
    return out;
}

// Order of events: a tiny click, then a bubble at 12 ms, then three licks with the middle one
// loudest, then a softer closing bubble at 0.335 s.
Buffer DripAndLick() {
    Rng rng(0xD21B);
    Buffer out = Silence(0.55);
    AddNoise(out, rng, Filter(6000, 0.7), 0.01, 0.003, 0.3,
             [](double t) { return Burst(t, 0.0001, 0.0004); });
    AddBubble(out, 0.012, 650, 1900, 0.018, 1.0);
    static constexpr Beat kLicks[] = {{0.17, 0.9}, {0.29, 1.0}, {0.41, 0.8}};
    for (const Beat& lick : kLicks) {
        // A wet smack of the tongue, then the nozzle's ball ticking against its seat.
        AddSweptNoise(
            out, rng, lick.at, 0.05, 1.6 * lick.level,
            [](double t) { return 2400 - 1100 * std::min(1.0, t / 0.025); }, 2.5,
            [](double t) { return Burst(t, 0.004, 0.008); });
        static constexpr Mode kBall[] = {{3850, 0.006, 1.0}, {6120, 0.004, 0.5}};
        // The ball ticks 6 ms after the smack begins, so it sits inside the smack's decay and not
        // on top of its attack.
        AddStrike(out, lick.at + 0.006, kBall, 0.12 * lick.level);
    }
    AddBubble(out, 0.335, 900, 2300, 0.012, 0.4);
    return out;
}

// There are three 0.09 s strokes spaced 0.12 s apart, leaving 30 ms gaps. Each stroke sweeps from
// 4200 down to 2200 Hz. A Hump averages 0.5, so about 2500 * 0.09 / 2 ≈ 112 grains fall per
// stroke.
Buffer ScratchInSand() {
    Rng rng(0x5C2A);
    Buffer out = Silence(0.4);
    constexpr double kStroke = 0.09;
    static constexpr Beat kStrokes[] = {{0.0, 1.0}, {0.12, 0.85}, {0.24, 0.7}};
    for (const Beat& stroke : kStrokes) {
        AddSweptNoise(
            out, rng, stroke.at, kStroke, 0.5 * stroke.level,
            [](double t) { return 4200 - 2000 * t / kStroke; }, 1.2,
            [](double t) { return Hump(t, kStroke); });
        Scatter(
            rng, stroke.at, kStroke, [](double t) { return 2500 * Hump(t, kStroke); },
            [&](double at, Rng& r) {
                // Built per event, not static, because each grain draws its own pitch and decay.
                const Mode grain[] = {{r.Between(3000, 8000), r.Between(0.0004, 0.001), 1.0}};
                AddStrike(out, at, grain, stroke.level * r.Between(0.05, 0.15));
            });
    }
    return out;
}

// The second push starts at 0.22 s and lasts 0.34 s, so it ends at 0.56 s. That matches the
// Scatter and noise lengths.
Buffer BeddingRustle() {
    Rng rng(0x4D1E);
    Buffer out = Silence(0.6);
    // Two pushes through the shavings, the second overlapping the first.
    const auto swell = [](double t) { return Hump(t, 0.32) + 0.8 * Hump(t - 0.22, 0.34); };
    Scatter(
        rng, 0.0, 0.56, [&](double t) { return 1400 * swell(t); },
        [&](double at, Rng& r) { AddCrackle(out, r, at, 1.0, 1200, 7000, 0.003); });
    // Taps the low-pass output so that this layer is a dull rush under the crackle.
    AddNoise(out, rng, Filter(1500, 0.7), 0.0, 0.56, 0.08, swell, &Filter::Out::low);
    return out;
}

Buffer WheelSqueakAndRattle() {
    Rng rng(0xCA2);
    Buffer out = Silence(0.52);
    // Each rung knocks the axle as it passes: a wire ring over a plastic tock.
    for (int rung = 0; rung < 10; ++rung) {
        const double at = 0.01 + rung * 0.042 + rng.Between(-0.003, 0.003);
        const double level = rng.Between(0.6, 1.0);
        // One factor scales all four wire partials, so the ring keeps its shape while its pitch
        // varies by up to ±2% between rungs.
        const double detune = rng.Between(0.98, 1.02);
        const Mode wire[] = {{2150 * detune, 0.018, 1.0},
                             {3480 * detune, 0.012, 0.6},
                             {5230 * detune, 0.008, 0.4},
                             {7020 * detune, 0.005, 0.25}};
        static constexpr Mode kTock[] = {{620, 0.01, 1.0}, {1340, 0.006, 0.4}};
        AddStrike(out, at, wire, 0.5 * level);
        AddStrike(out, at, kTock, 0.35 * level);
    }
    // The axle squeaks: a stick-slip buzz rising in pitch, softened through one formant.
    constexpr double kSqueakAt = 0.09;
    constexpr double kSqueak = 0.18;
    Filter formant(2300, 2.5);
    double phase = 0;
    // The squeak spans 0.09 to 0.27 s. Its highest index, SampleAt(0.09) + SampleAt(0.18) - 1 =
    // 11906, stays under the 22932 samples of the buffer, so direct indexing stays in range.
    for (int i = 0; i < SampleAt(kSqueak); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double vibrato = 1 + 0.015 * std::sin(2 * std::numbers::pi * 23 * t);
        // Accumulating phase lets the pitch glide from 820 to 980 Hz with a 23 Hz, ±1.5% wobble
        // and no jumps in the waveform.
        phase += 2 * std::numbers::pi * (820 + 160 * t / kSqueak) * vibrato / kSampleRate;
        double buzz = 0;
        for (int harmonic = 1; harmonic <= 8; ++harmonic) {
            // Harmonics summed at 1/n amplitude build a sawtooth-like buzz, which the formant
            // band-pass then shapes.
            buzz += std::sin(harmonic * phase) / harmonic;
        }
        out[SampleAt(kSqueakAt) + i] +=
            0.35 * Plateau(t, kSqueak, 0.03, 0.06) * formant.Step(buzz).band;
    }
    return out;
}

Buffer GnawOnBar() {
    Rng rng(0x6A21);
    Buffer out = Silence(0.5);
    constexpr double kBurst = 0.17;
    static constexpr Beat kBursts[] = {{0.0, 1.0}, {0.25, 0.85}};
    // A thin steel bar: inharmonic partials that ring on between the scrapes.
    static constexpr Mode kBar[] = {{1420, 0.035, 1.0}, {3920, 0.022, 0.55}, {7660, 0.012, 0.25}};
    static constexpr Mode kTooth[] = {{5200, 0.001, 1.0}, {8300, 0.0007, 0.5}};
    for (const Beat& burst : kBursts) {
        // The step is random, 14 to 20 ms, giving roughly 9 to 12 scrapes per burst. Because it is
        // drawn after each scrape's own draws, the order of draws is fixed.
        for (double t = 0; t < kBurst; t += rng.Between(0.014, 0.02)) {
            const double level =
                burst.level * Hump(t + 0.01, kBurst + 0.02) * rng.Between(0.6, 1.0);
            const double at = burst.at + t;
            AddStrike(out, at, kBar, 0.2 * level);
            AddStrike(out, at, kTooth, 0.4 * level);
            AddNoise(out, rng, Filter(rng.Between(3000, 5000), 1.2), at, 0.01, 0.9 * level,
                     [](double s) { return Burst(s, 0.0005, 0.0025); });
        }
    }
    return out;
}

}  // namespace soundgen
