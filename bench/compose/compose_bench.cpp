// One full composition of the cage scene against a plain copy of its buffer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/date.h"
#include "house/folded_picture.h"
#include "house/raster_ops.h"
#include "house/scene.h"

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

// A picture of the right size: image cells in one colour, masks black (opaque).
class Picture {
  public:
    Picture(int width, int height, int maskLeft, int maskTop, std::uint32_t colour)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * height, colour) {
        for (int y = maskTop; y < height; ++y) {
            for (int x = maskLeft; x < width; ++x) {
                pixels_[static_cast<std::size_t>(y) * width + x] = kOpaque;
            }
        }
    }
    ImageView View() const { return {pixels_.data(), width_, height_, width_}; }

  private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// Everything slot 1 composes from, with every mask in its usual place.
struct SlotPictures {
    SlotPictures()
        : pic_case(kCaseSize.width, kCaseSize.height, kCaseSize.width, 0, 0xFFC8A878),
          pic_toilet(196, 33, 196, 0, 0xFFE0D8C0),
          pic_water(132, 94, 88, 0, 0xFF80C0FF),
          pic_food(204, 41, 136, 0, 0xFFD0A040),
          pic_car(236, 122, 118, 0, 0xFFB0B0B0),
          pic_house(228, 390, 114, 0, 0xFFA06030) {
        for (int n = 0; n < kSceneLayout1.sheets; ++n) {
            const SheetLayout& sheet = kSceneLayout1.sheet[static_cast<std::size_t>(n)];
            sheets.emplace_back(sheet.frames * sheet.cell.width, 2 * sheet.cell.height, 0,
                                sheet.cell.height, 0xFF909090);
        }
    }

    ScenePictures Views() const {
        ScenePictures views{pic_case.View(), pic_toilet.View(), pic_water.View(),
                            pic_food.View(), pic_car.View(),    pic_house.View()};
        for (std::size_t n = 0; n < sheets.size(); ++n) {
            views.pic_ham[n] = sheets[n].View();
        }
        return views;
    }

    Picture pic_case, pic_toilet, pic_water, pic_food, pic_car, pic_house;
    std::vector<Picture> sheets;
};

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
    const SlotPictures drawn;
    // Folded as the program keeps them.
    const FoldedScene pictures(kSceneLayout1, drawn.Views());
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
        scene.BBfun_Main(in, 5, frame);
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
