// Levels and curves on a 3840 × 2160 straight RGBA float picture, on every core and on one
// core, against the serial loop of the same tables over every pixel, in the same run.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "raster-core/adjust.hpp"
#include "support/cores.hpp"

namespace {

using pictures::FloatImage;

constexpr std::size_t kWidth = 3840, kHeight = 2160;

FloatImage picture() {
    FloatImage image = pictures::new_float_image(kWidth, kHeight, 4, 1.0f);
    for (std::size_t i = 0; i < image.samples.size(); ++i) {
        if (i % 4 != 3) image.samples[i] = float((i * 2654435761u) % 1024) / 1023;
    }
    return image;
}

raster_core::Adjustment adjustment(std::int64_t kind) {
    using namespace raster_core::adjust;
    if (kind == 0) return Levels{{{0.1f, 0.9f, 1.4f, 0, 1}, {0.05f, 0.95f, 1, 0, 1}}};
    const std::vector<CurvePoint> s{{0, 0}, {0.3f, 0.2f}, {0.7f, 0.85f}, {1, 1}};
    return Curves{{s, s}};
}

void serial_loop(const raster_core::Adjustment& a, FloatImage& image) {
    const raster_core::PreparedAdjustment prepared = raster_core::prepare_adjustment(a, raster_core::ColorMode::Rgb);
    for (std::size_t i = 0; i < image.samples.size(); i += 4) {
        raster_core::adjust_pixel(prepared, &image.samples[i], raster_core::ColorMode::Rgb);
    }
}

void BM_Adjust(benchmark::State& state) {
    const raster_core::Adjustment a = adjustment(state.range(0));
    const FloatImage source = picture();
    FloatImage ours = source, serial = source;
    // Both adjust their own copy again in every run; the tables keep values in 0..1.
    bench::run_on_cores(
        state, double(kWidth * kHeight), "serial_loop", [] {},
        [&] { raster_core::apply_adjustment(a, ours, raster_core::ColorMode::Rgb); },
        [&] {
            serial_loop(a, serial);
            benchmark::DoNotOptimize(serial.samples.data());
        });
    state.SetLabel(state.range(0) == 0 ? "levels" : "curves");
}

}  // namespace

BENCHMARK(BM_Adjust)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
