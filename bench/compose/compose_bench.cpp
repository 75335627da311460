// SPDX-License-Identifier: MIT
// One full composition of the cage scene against a plain copy of its buffer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/date.h"
#include "house/raster_ops.h"
#include "house/scene.h"
#include "unit/house/synthetic_pictures.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counting replacements of the global allocation functions, kept out of line so that the
// compiler does not mistake the inlined malloc() and free() for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace pikorino {
namespace {

void BM_PlainBufferCopy(benchmark::State& state) {
    std::vector<std::uint32_t> from(static_cast<std::size_t>(kSceneWidth) * kSceneHeight, kWhite);
    std::vector<std::uint32_t> to(from.size());
    const ImageView src{from.data(), kSceneWidth, kSceneHeight, kSceneWidth};
    const MutableImageView dest{to.data(), kSceneWidth, kSceneHeight, kSceneWidth};
    for (auto _ : state) {
        BitBlt(dest, 0, 0, kSceneWidth, kSceneHeight, src, 0, 0, RasterOp::SRCCOPY);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainBufferCopy);

// The busiest scene: winter (both house layers), the hamster in front of the barrel, the wheel
// shaking, full bottle and dish.
void BM_ComposeMain(benchmark::State& state) {
    // Every mask opaque, every picture in its real size, folded as the program folds them.
    const synthetic::SyntheticPictures pictures(kSceneLayout1);
    Scene scene(kSceneLayout1, pictures.Views());
    SceneInput in;
    in.PosX = 120;
    in.PosY = 150;
    in.flg_Food = true;
    in.flg_Water = true;
    in.flg_Toilet = true;
    in.now = DateFromParts({2027, 1, 5, 10, 0, 0});
    std::int16_t frame = 1;
    const long before = g_allocations.load();
    for (auto _ : state) {
        scene.BBfun_Main(in, Sheet::RunInWheel, frame);
        frame = static_cast<std::int16_t>(3 - frame);
        benchmark::DoNotOptimize(scene.Buffer().pixels);
        benchmark::ClobberMemory();
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) {
        state.SkipWithError("the composition allocated");
    }
}
BENCHMARK(BM_ComposeMain);

}  // namespace
}  // namespace pikorino

BENCHMARK_MAIN();
