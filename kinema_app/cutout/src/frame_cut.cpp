/*
 * Cuts a frame with a model: the picture becomes a normalised tensor at the model's input size,
 * the session runs on it, and the answered plane is stretched back to the frame's size as one byte
 * per pixel. Both resizings work from tables of taps, and both keep them in the same FrameScratch,
 * so the output step overwrites the tables of the input step. One scratch therefore serves one cut
 * at a time, which cut_with_model ensures by holding the model's session mutex from the conversion
 * to the finished mask. Bad frames answer an Input error, and trouble with the session or its
 * output a Model error.
 */
#include "cutout/frame_cut.hpp"

#include <emmintrin.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/scene/frame_conversion.hpp"
#include "platform/parallel_rows.hpp"
#include "platform/scope_guard.hpp"

namespace cutout {

namespace {

using shell::ml::ModelError;
using Kind = ModelError::Kind;

constexpr std::uint64_t kMostSide = 30000;
// Needed beside the side limit: 30000 x 30000 passes that one but has 900000000 pixels. At a width
// of 30000 the tallest frame allowed is 13333.
constexpr std::uint64_t kMostPixels = 400000000;

// x rounded half away from zero into 0..4294967295.
std::uint32_t round_to_u32(float x) {
    const float r = std::round(x);
    // Written as a negated comparison so that NaN also gives 0, along with zero and negative
    // values.
    if (!(r > 0)) return 0;
    // 4294967295 has no exact 32-bit float, so the test is against 2^32. Casting a float at or
    // above it would be undefined.
    if (r >= 4294967296.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(r);
}

std::uint32_t round_up_to(std::uint32_t value, std::uint32_t multiple) {
    // A multiple of 0 counts as 1, which avoids a division by zero.
    const std::uint64_t m = std::max<std::uint32_t>(multiple, 1);
    // With a multiple of 32, 358 gives (358 + 31) / 32 = 12, so 384. A value of 0 is lifted to 32,
    // so no side ends up empty. The 64-bit sum cannot wrap.
    const std::uint64_t up = std::max<std::uint64_t>((value + m - 1) / m * m, m);
    // The cap is the largest multiple that fits 32 bits, so even a capped result stays a multiple.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(up, std::numeric_limits<std::uint32_t>::max() / m * m));
}

std::string shape_text(std::span<const std::int64_t> shape) { return fmt::format("[{}]", fmt::join(shape, ", ")); }

// A value ready to be sampled: 0..1, never NaN.
float plane_value(float v, bool sigmoid) {
    // A very negative v makes the exponential infinite, and the quotient is then 0.
    if (sigmoid) v = 1.0f / (1.0f + std::exp(-v));
    // Without the sigmoid both infinities become 0, as NaN does; with it they have already turned
    // into 1 and 0.
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, 0.0f, 1.0f);
}

// Bytes of far × fy + near × (1 − fy), each as m × 255 + 0.5 clamped to 0..255 and
// truncated; sixteen at a time, in the same float steps as the single ones.
void mix_rows_to_bytes(const float* near, const float* far, float fy, std::uint8_t* out, std::size_t count) {
    const float gy = 1 - fy;
    std::size_t x = 0;
    const __m128 vfy = _mm_set1_ps(fy), vgy = _mm_set1_ps(gy);
    const __m128 top = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    const __m128 zero = _mm_setzero_ps();
    // Makes four 32-bit results from the floats at `at`. With near 0, far 1 and fy 0.5, m is 0.5
    // and 0.5 × 255 + 0.5 = 128.
    const auto four = [&](std::size_t at) {
        const __m128 m = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(far + at), vfy), _mm_mul_ps(_mm_loadu_ps(near + at), vgy));
        const __m128 v = _mm_min_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(m, top), half), zero), top);
        return _mm_cvttps_epi32(v);
    };
    for (; x + 16 <= count; x += 16) {
        // The packing narrows 32 bits to 16 and then to 8 in order. Its saturation changes
        // nothing, as the values already lie in 0..255.
        const __m128i low = _mm_packs_epi32(four(x), four(x + 4));
        const __m128i high = _mm_packs_epi32(four(x + 8), four(x + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
    // The last count % 16 pixels: a row of 1000 leaves 8 after 62 blocks.
    for (; x < count; ++x) {
        const float m = far[x] * fy + near[x] * gy;
        out[x] = static_cast<std::uint8_t>(std::clamp(m * 255.0f + 0.5f, 0.0f, 255.0f));
    }
}

}  // namespace

tl::expected<void, ModelError> check_frame_size(std::uint64_t width, std::uint64_t height) {
    const bool sides = width >= 1 && width <= kMostSide && height >= 1 && height <= kMostSide;
    // The sides are tested first, so the product is formed only from values up to 30000 and cannot
    // overflow.
    if (!sides || width * height > kMostPixels) {
        return tl::unexpected(ModelError(Kind::Input, fmt::format("{} x {} pixels", width, height)));
    }
    return {};
}

InputSize input_size(const CutoutParameters& parameters, std::uint32_t width, std::uint32_t height) {
    if (parameters.fixed_size) return {parameters.input_width, parameters.input_height};
    // The larger side must be at least 1, which check_frame_size ensures for cut_with_model.
    const float s = static_cast<float>(parameters.long_side) / static_cast<float>(std::max(width, height));
    // Each side is rounded to a whole number before it goes up to the multiple, so a float error
    // just above 288 does not turn into 320. With a long side of 512 and a multiple of 32, 1000 x
    // 700 scales to 512 x 358 and becomes 512 x 384, so the proportions may shift slightly.
    return {round_up_to(round_to_u32(static_cast<float>(width) * s), parameters.multiple),
            round_up_to(round_to_u32(static_cast<float>(height) * s), parameters.multiple)};
}

void fill_input_tensor(std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height,
                       const CutoutParameters& parameters, InputSize size, FrameScratch& scratch) {
    resample_taps(width, size.width, scratch.columns);
    resample_taps(height, size.height, scratch.rows);
    // The tensor holds three whole planes one after another, not interleaved pixels: at 512 x 288
    // the second channel starts at index 147456.
    const std::size_t plane = std::size_t{size.width} * size.height;
    scratch.tensor.resize(3 * plane);
    const std::size_t stride = std::size_t{width} * 4;
    // Bands run in parallel without a lock because each one writes only its own rows of the three
    // planes.
    platform::parallel_rows(size.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            const Tap row = scratch.rows[y];
            const std::uint8_t* near_row = rgba.data() + row.near * stride;
            const std::uint8_t* far_row = rgba.data() + row.far * stride;
            float* out = scratch.tensor.data() + y * size.width;
            for (std::size_t x = 0; x < size.width; ++x) {
                const Tap column = scratch.columns[x];
                const std::size_t a = std::size_t{column.near} * 4, b = std::size_t{column.far} * 4;
                // Alpha, the fourth byte of each pixel, is not read.
                for (std::size_t c = 0; c < 3; ++c) {
                    const float v = mix(near_row[a + c], near_row[b + c], far_row[a + c], far_row[b + c], column.weight,
                                        row.weight);
                    // Brings 0..255 to 0..1 and then normalises per channel: with mean and std
                    // 0.5, 0 becomes −1 and 255 becomes 1.
                    out[c * plane + x] = (v / 255.0f - parameters.mean[c]) / parameters.std[c];
                }
            }
        }
    });
}

void frame_input_tensor(const pictures::FloatImage& frame, const CutoutParameters& parameters, InputSize size,
                        FrameScratch& scratch) {
    const auto width = static_cast<std::uint32_t>(frame.width);
    const auto height = static_cast<std::uint32_t>(frame.height);
    // Only the rows the input samples are converted; the tensor reads no other.
    resample_taps(height, size.height, scratch.rows);
    used_sources(scratch.rows, scratch.used_rows, scratch.slots);
    // Sized for the whole frame so that rows keep their usual offsets. Rows not in used_rows may
    // still hold an earlier frame's bytes.
    scratch.rgba.resize(model::scene::rgba8_size(frame));
    (void)model::scene::frame_rows_to_rgba8_into(frame, scratch.used_rows, scratch.rgba);  // rows within the frame
    // This computes the row taps again from the same two heights, so it reads exactly the rows
    // converted above.
    fill_input_tensor(scratch.rgba, width, height, parameters, size, scratch);
}

MaskResult mask_from_output(std::span<const float> values, std::span<const std::int64_t> shape, std::uint32_t width,
                            std::uint32_t height, bool sigmoid, FrameScratch& scratch) {
    const std::size_t rank = shape.size();
    constexpr std::int64_t kMostDim = std::numeric_limits<std::uint32_t>::max();
    // Only the last two dimensions matter, so [h, w] and [1, 1, h, w] both work. The limit lets
    // each fit 32 bits and their product fit 64.
    if (rank < 2 || shape[rank - 1] < 1 || shape[rank - 2] < 1 || shape[rank - 1] > kMostDim ||
        shape[rank - 2] > kMostDim) {
        return tl::unexpected(ModelError(Kind::Model, "unexpected output shape " + shape_text(shape)));
    }
    const auto plane_width = static_cast<std::uint32_t>(shape[rank - 1]);
    const auto plane_height = static_cast<std::uint32_t>(shape[rank - 2]);
    const std::uint64_t count = std::uint64_t{plane_width} * plane_height;
    // More values than one plane are accepted, and only the first plane is used.
    if (values.size() < count) return tl::unexpected(ModelError(Kind::Model, "the model answered with too little"));

    scratch.plane.resize(count);
    for (std::size_t i = 0; i < count; ++i) scratch.plane[i] = plane_value(values[i], sigmoid);
    resample_taps(plane_width, width, scratch.columns);
    resample_taps(plane_height, height, scratch.rows);
    // Each plane row that the mask rows use is sampled across once, into a slot; a mask row
    // then mixes two slots, which gives the very sums of sampling the four values of every
    // pixel.
    used_sources(scratch.rows, scratch.used_rows, scratch.slots);
    // One row of mask width for each used plane row, so a small plane stretched to a tall mask
    // needs few of them.
    scratch.across.resize(scratch.used_rows.size() * width);
    auto mask = std::make_shared<render::Mask>(std::size_t{width} * height);
    // Plain pointers: the byte stores below could otherwise alias the containers' fields.
    const Tap* columns = scratch.columns.data();
    const Tap* slots = scratch.slots.data();
    const std::uint32_t* used_rows = scratch.used_rows.data();
    const float* plane = scratch.plane.data();
    float* across = scratch.across.data();
    std::uint8_t* bytes = mask->data();
    const std::size_t w = width;
    platform::parallel_rows(scratch.used_rows.size(), [=](std::size_t first, std::size_t last) {
        for (std::size_t slot = first; slot < last; ++slot) {
            const float* in = plane + std::size_t{used_rows[slot]} * plane_width;
            float* out = across + slot * w;
            for (std::size_t x = 0; x < w; ++x) {
                const Tap column = columns[x];
                // The same order of terms as in `mix`, so that splitting the work into two passes
                // leaves the float results unchanged.
                out[x] = in[column.far] * column.weight + in[column.near] * (1 - column.weight);
            }
        }
    });
    // Reads the rows the pass above wrote, so it relies on parallel_rows returning only when its
    // bands are done.
    platform::parallel_rows(height, [=](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            const Tap slot = slots[y];
            mix_rows_to_bytes(across + slot.near * w, across + slot.far * w, slot.weight, bytes + y * w, w);
        }
    });
    return mask;
}

MaskResult cut_with_model(CutoutModel& model, const pictures::FloatImage& frame) {
    // Comes before the casts to 32 bits, which could otherwise cut a larger size down to one that
    // looks valid.
    if (auto fits = check_frame_size(frame.width, frame.height); !fits) return tl::unexpected(fits.error());
    const auto width = static_cast<std::uint32_t>(frame.width);
    const auto height = static_cast<std::uint32_t>(frame.height);
    // Held to the end, because the scratch buffers belong to the model and are in use until the
    // mask is done.
    const std::lock_guard lock(model.session_mutex);
    FrameScratch& scratch = model.scratch;
    // Declared after the lock, so it runs before the unlock on every return, while no other cut
    // can touch the buffers.
    const platform::ScopeGuard trim([&scratch] { scratch.release_large(); });
    const std::size_t bytes = model::scene::rgba8_size(frame);
    // fill_input_tensor indexes four bytes per pixel without bounds checks, so a shorter picture
    // has to stop here.
    if (bytes < std::size_t{width} * height * 4) {
        return tl::unexpected(ModelError(Kind::Input, "the picture data is shorter than its size"));
    }
    const InputSize size = input_size(model.parameters, width, height);
    frame_input_tensor(frame, model.parameters, size, scratch);
    if (model.session.output_names().empty()) return tl::unexpected(ModelError(Kind::Model, "no output"));
    // Height stands before width, matching the planes that fill_input_tensor wrote row by row.
    const std::array<std::int64_t, 4> shape = {1, 3, size.height, size.width};
    auto output = model.session.run(model.input_name, scratch.tensor, shape);
    if (!output) return tl::unexpected(ModelError(Kind::Model, output.error().detail()));
    // The values are read in place from `output`, which lives until this function returns. The
    // mask has its own memory, so trimming the scratch does not affect it.
    return mask_from_output(output->values(), output->shape(), width, height, model.parameters.sigmoid, scratch);
}

}  // namespace cutout
