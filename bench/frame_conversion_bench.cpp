// A 1080p frame of linear premultiplied floats to 8-bit straight sRGB RGBA on every core
// and on one core, against a bare one-thread loop of the same formula written plainly
// (un-premultiply, encode with powf, round to bytes) in the same run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/scene/frame_conversion.hpp"
#include "support/cores.hpp"

namespace {

using pictures::FloatImage;

constexpr std::size_t kWidth = 1920, kHeight = 1080;

FloatImage frame() {
    FloatImage image = pictures::new_float_image(kWidth, kHeight, 4, 0.0f);
    for (std::size_t i = 0; i < kWidth * kHeight; ++i) {
        const float a = float(i % 7) / 6.0f;
        image.samples[i * 4] = a * float(i % 251) / 250.0f;
        image.samples[i * 4 + 1] = a * float(i % 241) / 240.0f;
        image.samples[i * 4 + 2] = a * float(i % 239) / 238.0f;
        image.samples[i * 4 + 3] = a;
    }
    return image;
}

std::uint8_t bare_byte(float c) { return std::uint8_t(std::clamp(c * 255.0f + 0.5f, 0.0f, 255.0f)); }

void bare_convert(const FloatImage& image, std::vector<std::uint8_t>& out) {
    const float* s = image.samples.data();
    for (std::size_t i = 0; i < kWidth * kHeight; ++i, s += 4) {
        const float a = std::clamp(s[3], 0.0f, 1.0f);
        std::uint8_t* o = out.data() + i * 4;
        if (a <= 0) {
            o[0] = o[1] = o[2] = o[3] = 0;
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const float c = std::clamp(s[k] / a, 0.0f, 1.0f);
            o[k] = bare_byte(c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 0.41666666f) - 0.055f);
        }
        o[3] = bare_byte(a);
    }
}

void BM_FrameToRgba8(benchmark::State& state) {
    const FloatImage image = frame();
    std::vector<std::uint8_t> bare(kWidth * kHeight * 4);
    bench::run_on_cores(
        state, double(kWidth * kHeight), "bare_loop", [] {},
        [&] { benchmark::DoNotOptimize(model::scene::frame_to_rgba8(image).data()); },
        [&] {
            bare_convert(image, bare);
            benchmark::DoNotOptimize(bare.data());
        });
}

}  // namespace

BENCHMARK(BM_FrameToRgba8)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
