// SPDX-License-Identifier: MIT
// Rebuilding the roaming window's outline, as it happens for every frame shown.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "roam/mask_runs.h"

namespace pikorino {
namespace {

constexpr int kWidth = 83;
constexpr int kHeight = 64;
constexpr std::uint32_t kGreen = 0xFF00FF00;

struct Frame {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, kGreen);

    void Put(int x, int y, std::uint32_t colour) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
            pixels[y * kWidth + x] = colour;
        }
    }

    void Ellipse(double cx, double cy, double rx, double ry, std::uint32_t colour) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const double dx = (x + 0.5 - cx) / rx;
                const double dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) {
                    // Shading varies the fur so that no long stretch shares one colour.
                    Put(x, y, colour + static_cast<std::uint32_t>((x * 7 + y * 13) % 5) * 0x010101);
                }
            }
        }
    }
};

// A plump hamster seen from the side, facing left, with ears, paws, tail and whiskers that
// stick out into the background the way the real frames do.
Frame DrawHamster() {
    Frame f;
    f.Ellipse(48, 36, 31, 22, 0xFF8A7560);
    f.Ellipse(50, 44, 22, 12, 0xFFF4F0EA);
    f.Ellipse(20, 30, 16, 14, 0xFF8A7560);
    f.Ellipse(13, 35, 8, 6, 0xFFF4F0EA);
    f.Ellipse(16, 15, 5, 6, 0xFF6E5A48);
    f.Ellipse(27, 14, 5, 6, 0xFF6E5A48);
    f.Ellipse(17, 16, 2.5, 3.5, 0xFFE0A8A0);
    for (const double px : {22.0, 36.0, 58.0, 70.0}) {
        f.Ellipse(px, 58, 4, 3, 0xFFE0A8A0);
    }
    f.Ellipse(79, 33, 3, 2.5, 0xFF8A7560);
    f.Ellipse(14, 26, 2, 2, 0xFF101010);
    f.Put(13, 25, 0xFFFFFFFF);
    f.Ellipse(5, 32, 1.5, 1.5, 0xFFE07080);
    for (int i = 0; i < 7; ++i) {
        f.Put(4 - i, 30 - i / 2, 0xFF808080);
        f.Put(4 - i, 34 + i / 3, 0xFF808080);
        f.Put(5 - i, 36 + i / 2, 0xFF808080);
    }
    return f;
}

void BM_ScanMask(benchmark::State& state) {
    const Frame frame = DrawHamster();
    std::vector<MaskRun> runs;
    for (auto _ : state) {
        ScanMask(runs, frame.pixels[0], frame.pixels.data(), kWidth, kHeight, kWidth);
        benchmark::DoNotOptimize(runs.data());
        benchmark::ClobberMemory();
    }
    state.counters["runs"] = static_cast<double>(runs.size());
}
BENCHMARK(BM_ScanMask)->Unit(benchmark::kMicrosecond);

void BM_ScanMaskAndBuildRegion(benchmark::State& state) {
    const Frame frame = DrawHamster();
    std::vector<MaskRun> runs;
    std::vector<OutlineRect> rects;
    for (auto _ : state) {
        ScanMask(runs, frame.pixels[0], frame.pixels.data(), kWidth, kHeight, kWidth);
        BuildRegionRects(runs, rects);
        benchmark::DoNotOptimize(rects.data());
        benchmark::ClobberMemory();
    }
    state.counters["rects"] = static_cast<double>(rects.size());
}
BENCHMARK(BM_ScanMaskAndBuildRegion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pikorino
