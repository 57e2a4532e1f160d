#include "kernel_passes.hpp"

#include <algorithm>
#include <cstddef>

#include "float_units.hpp"
#include "platform/parallel_rows.hpp"
#include "worker_scratch.hpp"

namespace raster_core {

namespace {

// N units of out become the weighted sum of the samples at from + k * tap_step.
template <class Unit, std::size_t N>
[[gnu::always_inline]] inline void weigh(const float* from, std::size_t tap_step, std::span<const float> kernel,
                                         float* out) {
    typename Unit::T sums[N];
#pragma GCC unroll 8
    for (std::size_t n = 0; n < N; ++n) sums[n] = Unit::splat(0.0f);
    for (std::size_t k = 0; k < kernel.size(); ++k) {
        const typename Unit::T weight = Unit::splat(kernel[k]);
        const float* p = from + k * tap_step;
#pragma GCC unroll 8
        for (std::size_t n = 0; n < N; ++n) sums[n] = sums[n] + Unit::load(p + n * Unit::kFloats) * weight;
    }
#pragma GCC unroll 8
    for (std::size_t n = 0; n < N; ++n) Unit::store(out + n * Unit::kFloats, sums[n]);
}

// `count` floats of out, each weighing the floats tap_step apart from its place in from
// on: 32 at a time in eight SSE vectors, then four, then one at a time.
void weigh_run(const float* from, std::size_t tap_step, std::span<const float> kernel, float* out, std::size_t count) {
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) weigh<FourFloats, 8>(from + i, tap_step, kernel, out + i);
    for (; i + 4 <= count; i += 4) weigh<FourFloats, 1>(from + i, tap_step, kernel, out + i);
    for (; i < count; ++i) weigh<OneFloat, 1>(from + i, tap_step, kernel, out + i);
}

// Columns are weighed in strips of this many floats of each row, copied with their
// repeated edges into a buffer.
constexpr std::size_t kStrip = 32;

}  // namespace

void kernel_rows(ImageView image, std::span<const float> kernel) {
    if (image.width == 0 || image.channels == 0 || kernel.empty()) return;
    const std::size_t c = image.channels, n = image.width * c;
    const std::size_t pad = kernel.size() / 2 * c;
    WorkerScratch scratch(n + 2 * pad);
    platform::parallel_rows(image.height, [&](std::size_t first, std::size_t last) {
        float* padded = scratch.local();
        for (std::size_t y = first; y < last; ++y) {
            float* row = image.row(y);
            for (std::size_t i = 0; i < pad; i += c) {
                std::copy_n(row, c, padded + i);
                std::copy_n(row + n - c, c, padded + pad + n + i);
            }
            std::copy_n(row, n, padded + pad);
            weigh_run(padded, c, kernel, row, n);
        }
    });
}

void kernel_columns(ImageView image, std::span<const float> kernel) {
    if (image.height == 0 || kernel.empty()) return;
    const std::size_t floats = image.width * image.channels;
    const std::size_t pad = kernel.size() / 2, rows = image.height + 2 * pad;
    WorkerScratch scratch(rows * kStrip);
    platform::parallel_rows((floats + kStrip - 1) / kStrip, [&](std::size_t first, std::size_t last) {
        float* strip = scratch.local();
        for (std::size_t s = first; s < last; ++s) {
            const std::size_t x0 = s * kStrip, width = std::min(kStrip, floats - x0);
            for (std::size_t y = 0; y < rows; ++y) {
                const std::size_t from = std::clamp(y, pad, pad + image.height - 1) - pad;
                std::copy_n(image.row(from) + x0, width, strip + y * width);
            }
            for (std::size_t y = 0; y < image.height; ++y)
                weigh_run(strip + y * width, width, kernel, image.row(y) + x0, width);
        }
    });
}

}  // namespace raster_core
