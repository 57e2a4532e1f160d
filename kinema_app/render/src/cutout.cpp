/*
 * Fades a picture by a mask from the cutter, optionally softened, with an amount that blends
 * between the untouched picture and the full cut. Whenever the mask or the result cannot be had,
 * the frame is returned unchanged.
 */
#include "render/cutout.hpp"

#include <algorithm>
#include <cmath>

#include "raster-core/blur.hpp"
#include "render/frame_pixels.hpp"
#include "render/time_key.hpp"

namespace render {

namespace {

constexpr double kMaxFeather = 200;

// The mask blurred three times over in each direction, horizontal first.
void feather_mask(Mask& mask, std::size_t w, std::size_t h, std::uint32_t r) {
    // The rounds run on floats and are rounded to bytes once at the end, so rounding errors do not
    // build up.
    pictures::FloatImage plane{std::vector<float>(mask.begin(), mask.end()), w, h, 1};
    for (int round = 0; round < 3; ++round) raster_core::box_blur(raster_core::view(plane), r);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        mask[i] = static_cast<std::uint8_t>(std::clamp(std::round(plane.samples[i]), 0.0f, 255.0f));
    }
}

}  // namespace

std::int64_t cut_key_time(double t) { return round_i64(t * 1000); }

Pixels apply_cutout_matte(const Pixels& frame, const Cutter& cutter, const CutKey& key, double amount, double feather) {
    if (!frame.buffer) return frame;
    const FloatImage& picture = *frame.buffer;
    const std::size_t w = picture.width, h = picture.height;
    const auto given = cutter.cut_mask(key, picture);
    if (!given || given->size() != w * h) return frame;

    // Works on a copy, so feathering leaves the cutter's mask as it was.
    Mask mask = *given;
    if (feather > 0 && w > 0) {
        // Feather 3 gives radius 2, and 200 or more gives 133; below 0.75 the radius rounds to 0
        // and the blur is skipped.
        const double radius = std::round(std::min(feather, kMaxFeather) / 1.5);
        if (radius > 0) feather_mask(mask, w, h, static_cast<std::uint32_t>(radius));
    }

    // NaN is replaced first, since clamp would let it through.
    const float m = static_cast<float>(std::clamp(std::isnan(amount) ? 0.0 : amount, 0.0, 1.0));
    FloatImage out = picture;
    const std::size_t channels = out.channels;
    const std::size_t pixels = channels == 0 ? 0 : std::min(out.samples.size() / channels, w * h);
    for (std::size_t p = 0; p < pixels; ++p) {
        // With amount 0.5, mask 0 gives a factor of 0.5, mask 128 about 0.75 and mask 255 exactly
        // 1. Amount 0 gives 1 everywhere.
        const float factor = static_cast<float>(mask[p]) / 255.0f * m + (1.0f - m);
        for (std::size_t c = 0; c < channels; ++c) out.samples[p * channels + c] *= factor;
    }
    auto made = pixels_from_buffer(std::move(out));
    return made ? *made : frame;
}

}  // namespace render
