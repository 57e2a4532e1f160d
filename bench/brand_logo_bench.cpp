// The brand logo's sizes. LogoFromMaster times the steps that make a size of 16, 64 or 512
// from a 1024-pixel master already in memory: the Lanczos resampling on both axes, the
// sharpening of small sizes and the rounding to bytes; not the rendering of the master nor
// the conversion to BGRA. LogoFirstDraw times everything the first draw of one size costs
// on an empty cache, with the built-in logo on Qt's offscreen platform: parsing the SVG,
// rendering and scanning the master, those steps, and the conversion to BGRA; not the
// window, the layout nor the painting of the image. The peer of both is a bare box-filter
// downscale of a master the same size, measured in the same run; the counter
// "x_box_filter" is our time over the peer's.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "gui/platform/platform.hpp"
#include "support/paired.hpp"
#include "ui/logo/brand_logo.hpp"
#include "ui/logo/logo_cache.hpp"
#include "ui/logo/resample.hpp"

namespace {

constexpr std::uint32_t kSide = 1024;

// A premultiplied disc with soft edges on a transparent square, like a logo master.
std::vector<float> test_master() {
    std::vector<float> rgba(std::size_t{kSide} * kSide * 4);
    for (std::uint32_t y = 0; y < kSide; ++y) {
        for (std::uint32_t x = 0; x < kSide; ++x) {
            const float d = std::hypot(static_cast<float>(x) - 512.0f, static_cast<float>(y) - 512.0f);
            const float a = std::fmin(1.0f, std::fmax(0.0f, 460.0f - d));
            float* px = rgba.data() + (std::size_t{y} * kSide + x) * 4;
            px[0] = 232 * a;
            px[1] = static_cast<float>(x % 256) * a;
            px[2] = 123 * a;
            px[3] = 255 * a;
        }
    }
    return rgba;
}

// The peer: every n × n target pixel is the mean of its block of the master.
void box_downscale(const std::vector<float>& master, std::uint32_t n, std::vector<float>& out) {
    const std::uint32_t block = kSide / n;
    const float weight = 1.0f / static_cast<float>(block * block);
    out.assign(std::size_t{n} * n * 4, 0.0f);
    for (std::uint32_t y = 0; y < kSide; ++y) {
        const float* in = master.data() + std::size_t{y} * kSide * 4;
        float* dst = out.data() + std::size_t{y / block} * n * 4;
        for (std::uint32_t x = 0; x < kSide; ++x) {
            float* px = dst + std::size_t{x / block} * 4;
            for (std::size_t c = 0; c < 4; ++c) px[c] += in[x * 4 + c] * weight;
        }
    }
}

void LogoFromMaster(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    const std::vector<float> master = test_master();
    std::vector<float> ours, peer;
    bench::run_paired(
        state, "box_filter",
        [&] {
            ui::logo::resample_lanczos(master, kSide, {0, 0, kSide, kSide}, n, ours);
            if (const auto amount = ui::logo::sharpen_amount(n)) ui::logo::sharpen(ours, n, *amount);
            benchmark::DoNotOptimize(ui::logo::to_bytes(ours));
        },
        [&] {
            box_downscale(master, n, peer);
            benchmark::DoNotOptimize(peer.data());
        });
}

BENCHMARK(LogoFromMaster)->Arg(16)->Arg(64)->Arg(512)->UseManualTime()->Unit(benchmark::kMillisecond);

void LogoFirstDraw(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::unique_ptr<gui::Platform> platform = gui::make_platform();
    const std::vector<float> master = test_master();
    std::vector<float> peer;
    bench::run_paired(
        state, "box_filter",
        [&] {
            ui::logo::LogoCache cache;
            benchmark::DoNotOptimize(ui::logo::logo_image(cache, *platform, ui::logo::brand_logo_source(), n));
        },
        [&] {
            box_downscale(master, n, peer);
            benchmark::DoNotOptimize(peer.data());
        });
}

BENCHMARK(LogoFirstDraw)->Arg(16)->Arg(64)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
