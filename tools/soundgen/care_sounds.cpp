// SPDX-License-Identifier: MIT
#include "sounds.h"

namespace soundgen {

Buffer SeedsIntoDish() {
    Rng rng(0xF00D0);
    Buffer out = Silence(1.15);
    // The dish rings faintly under every seed that lands on it.
    static constexpr Mode kDish[] = {{1180, 0.06, 1.0}, {2760, 0.035, 0.6}, {4430, 0.02, 0.35}};
    const auto density = [](double t) { return 240.0 * Plateau(t, 0.95, 0.08, 0.35) + 6.0; };
    Scatter(rng, 0.0, 1.0, density, [&](double at, Rng& r) {
        // Later seeds land on seeds rather than the bare dish: duller, and the dish rings less.
        const double bare = std::exp(-at / 0.35);
        const double pitch = r.Between(2400, 4200) * (0.7 + 0.3 * bare);
        const double level = r.Between(0.25, 1.0);
        const Mode seed[] = {{pitch, r.Between(0.002, 0.005), 1.0},
                             {pitch * r.Between(1.6, 2.3), r.Between(0.001, 0.003), 0.5}};
        AddStrike(out, at, seed, level);
        AddStrike(out, at, kDish, 0.08 * level * bare);
    });
    // The rush of seeds leaving the bag.
    AddNoise(out, rng, Filter(5200, 0.8), 0.02, 0.9, 0.05,
             [](double t) { return Plateau(t, 0.9, 0.1, 0.4); });
    return out;
}

Buffer WaterIntoBottle() {
    Rng rng(0xA7E20);
    Buffer out = Silence(1.25);
    constexpr double kPour = 1.1;
    // The air above the water shortens, so its note climbs ever faster as the bottle fills.
    const auto note = [](double t) { return 380 / (1 - 0.62 * t / kPour); };
    Filter neck(note(0), 8);
    // A closed pipe also sounds its third partial.
    Filter overtone(3 * note(0), 10);
    Filter splash(2500, 0.7);
    Filter sway(9, 0.7);
    const int count = SampleAt(kPour);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        neck.Tune(note(t), 8);
        overtone.Tune(3 * note(t), 10);
        const double noise = rng.Bipolar();
        const double gurgle = std::max(0.2, 1 + 30 * sway.Step(rng.Bipolar()).low);
        out[i] += Plateau(t, kPour, 0.05, 0.15) * gurgle *
                  (neck.Step(noise).band + 0.4 * overtone.Step(noise).band +
                   0.03 * splash.Step(noise).band);
    }
    Scatter(
        rng, 0.03, kPour - 0.1, [&](double t) { return 30 * Plateau(t, kPour - 0.1, 0.1, 0.2); },
        [&](double at, Rng& r) {
            const double pitch = 2.2 * note(at) * r.Between(0.8, 1.3);
            AddBubble(out, at, pitch, pitch * 1.25, r.Between(0.006, 0.015), r.Between(0.03, 0.08));
        });
    return out;
}

Buffer SandSweptAndPoured() {
    Rng rng(0x5A4D0);
    Buffer out = Silence(1.25);
    struct Stroke {
        double at;
        double length;
        double level;
    };
    static constexpr Stroke kStrokes[] = {{0.0, 0.27, 1.0}, {0.25, 0.25, 0.85}};
    for (const Stroke& s : kStrokes) {
        // The brush's hiss drops in pitch as it drags the sand along.
        AddSweptNoise(
            out, rng, s.at, s.length, 0.35 * s.level,
            [&](double t) { return 4500 - 2500 * t / s.length; }, 0.8,
            [&](double t) { return Hump(t, s.length); });
        Scatter(
            rng, s.at, s.length, [&](double t) { return 900 * Hump(t, s.length); },
            [&](double at, Rng& r) {
                const Mode grain[] = {{r.Between(3000, 7000), r.Between(0.0006, 0.0012), 1.0}};
                AddStrike(out, at, grain, s.level * r.Between(0.05, 0.2));
            });
    }
    constexpr double kPourAt = 0.48;
    constexpr double kPour = 0.72;
    const auto pour = [](double t) { return Plateau(t, kPour, 0.05, 0.35); };
    Scatter(
        rng, kPourAt, kPour, [&](double t) { return 2000 * pour(t); },
        [&](double at, Rng& r) {
            const Mode grain[] = {{r.Between(4000, 9000), r.Between(0.0003, 0.0008), 1.0}};
            AddStrike(out, at, grain, r.Between(0.03, 0.12));
        });
    AddNoise(out, rng, Filter(6500, 0.9), kPourAt, kPour, 0.15, pour);
    // Sand landing on sand: a soft low rush under the grains.
    AddNoise(out, rng, Filter(900, 0.7), kPourAt, kPour, 0.3, pour, &Filter::Out::low);
    return out;
}

}  // namespace soundgen
