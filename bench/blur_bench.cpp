// Gaussian blurs of sigma 8 (a 49-weight kernel) and 64 (three box passes) on a 4096 ×
// 4096 RGBA float picture. Ours runs on every core, its peer is a bare loop of the same
// passes on one core, so the ratio shows what the worker pool and the passes' layout give
// together. A full-HD RGBA float picture blurred at sigma 32 and 8 on every core, against
// a copy of the same buffer on every core through the same worker pool: the least memory
// traffic any blur in place has.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/parallel_rows.hpp"
#include "raster-core/blur.hpp"
#include "support/paired.hpp"

namespace {

constexpr std::size_t kSide = 4096;
constexpr std::size_t kChannels = 4;

pictures::FloatImage picture(std::size_t width = kSide, std::size_t height = kSide) {
    pictures::FloatImage image = pictures::new_float_image(width, height, kChannels, 0.0f);
    for (std::size_t i = 0; i < image.samples.size(); ++i) image.samples[i] = float((i * 2654435761u) % 1024) / 1024;
    return image;
}

// One pass along rows (step 1) or columns (step kSide): a sampled kernel, or a running box
// when box_radius > 0.
void bare_pass(std::vector<float>& s, std::size_t step, const std::vector<float>& kernel, int box_radius) {
    constexpr std::size_t along = kSide;  // the picture is square
    const std::size_t lines_step = step == 1 ? kSide : 1;
    std::vector<float> line(along * kChannels), out(along * kChannels);
    for (std::size_t l = 0; l < kSide; ++l) {
        const std::size_t base = l * lines_step * kChannels;
        for (std::size_t i = 0; i < along; ++i) {
            std::copy_n(&s[base + i * step * kChannels], kChannels, &line[i * kChannels]);
        }
        const auto p = [&](std::int64_t i, std::size_t k) {
            return line[std::size_t(std::clamp<std::int64_t>(i, 0, std::int64_t(along) - 1)) * kChannels + k];
        };
        for (std::size_t k = 0; k < kChannels; ++k) {
            if (box_radius > 0) {
                float sum = 0;
                for (int i = -box_radius; i <= box_radius; ++i) sum += p(i, k);
                for (std::int64_t x = 0; x < std::int64_t(along); ++x) {
                    out[std::size_t(x) * kChannels + k] = sum / float(2 * box_radius + 1);
                    sum += p(x + box_radius + 1, k) - p(x - box_radius, k);
                }
            } else {
                const auto h = std::int64_t(kernel.size() / 2);
                for (std::int64_t x = 0; x < std::int64_t(along); ++x) {
                    float acc = 0;
                    for (std::int64_t j = 0; j < std::int64_t(kernel.size()); ++j)
                        acc += p(x + j - h, k) * kernel[std::size_t(j)];
                    out[std::size_t(x) * kChannels + k] = acc;
                }
            }
        }
        for (std::size_t i = 0; i < along; ++i)
            std::copy_n(&out[i * kChannels], kChannels, &s[base + i * step * kChannels]);
    }
}

void bare_blur(std::vector<float>& s, float sigma) {
    if (sigma > 8) {
        for (const int r : {63, 63, 64}) {  // the box radii of sigma 64
            bare_pass(s, 1, {}, r);
            bare_pass(s, kSide, {}, r);
        }
        return;
    }
    const int r = int(std::ceil(3 * sigma));
    std::vector<float> kernel;
    float sum = 0;
    for (int k = -r; k <= r; ++k) sum += kernel.emplace_back(std::exp(-float(k * k) / (2 * sigma * sigma)));
    for (float& w : kernel) w /= sum;
    bare_pass(s, 1, kernel, 0);
    bare_pass(s, kSide, kernel, 0);
}

void BM_GaussianBlur(benchmark::State& state) {
    const float sigma = float(state.range(0));
    const pictures::FloatImage source = picture();
    pictures::FloatImage ours = source;
    std::vector<float> bare = source.samples;
    bench::run_paired(
        state, "bare_serial", [&] { raster_core::gaussian_blur(raster_core::view(ours), sigma); },
        [&] { bare_blur(bare, sigma); });
    state.counters["Mpx/s"] =
        benchmark::Counter(double(kSide * kSide) * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void BM_GaussianBlurFullHd(benchmark::State& state) {
    const float sigma = float(state.range(0));
    constexpr std::size_t kWidth = 1920, kHeight = 1080;
    pictures::FloatImage ours = picture(kWidth, kHeight);
    std::vector<float> copy(ours.samples.size());
    constexpr std::size_t kRow = kWidth * kChannels;
    bench::run_paired(
        state, "parallel_copy", [&] { raster_core::gaussian_blur(raster_core::view(ours), sigma); },
        [&] {
            platform::parallel_rows(kHeight, [&](std::size_t first, std::size_t last) {
                std::copy(ours.samples.begin() + std::ptrdiff_t(first * kRow),
                          ours.samples.begin() + std::ptrdiff_t(last * kRow),
                          copy.begin() + std::ptrdiff_t(first * kRow));
            });
            benchmark::DoNotOptimize(copy.data());
        });
    state.counters["Mpx/s"] =
        benchmark::Counter(double(kWidth * kHeight) * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_GaussianBlur)->Arg(8)->Arg(64)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_GaussianBlurFullHd)->Arg(32)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
