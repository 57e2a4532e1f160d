// Gaussian, directional and box blurs and the unsharp mask, on the raster engine's blur
// passes and filters.

#include <cmath>
#include <cstdint>

#include "compositor/ops/blur.hpp"
#include "raster-core/blur.hpp"
#include "raster-core/filter.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// Both margin and apply take their radius from here, so the room reserved and the pixels blurred
// agree. A radius of 2.5 at scale 0.5 is 1.25 and gives 1.
std::uint64_t box_radius(float radius, double scale) {
    return to_count(std::round(static_cast<double>(radius) * scale));
}

}  // namespace

std::uint64_t Blur::margin(const EffectContext& context) const { return gaussian_margin(radius, context.scale); }

void Blur::apply(FloatImage& picture, const EffectContext& context) const {
    raster_core::gaussian_blur(raster_core::view(picture), px_length(radius, context.scale));
}

std::uint64_t DirectionalBlur::margin(const EffectContext& context) const {
    // The blur reaches half its length to either side, so a scaled length of 9 gives ceil(4.5) =
    // 5, and 2 more pixels are added.
    return add_counts(to_count(std::ceil(0.5f * px_length(length, context.scale))), 2);
}

void DirectionalBlur::apply(FloatImage& picture, const EffectContext& context) const {
    const float l = px_length(length, context.scale);
    // Written as a negated comparison so that NaN also returns here and leaves the picture as it
    // is.
    if (!(l >= 0.5f)) return;
    picture = raster_core::apply_filter(raster_core::DirectionalBlur{angle, l}, picture);
}

void Sharpen::apply(FloatImage& picture, const EffectContext& context) const {
    if (!(amount > 0)) return;
    const float r = px_length(radius, context.scale);
    if (!(r >= 0.3f)) return;
    // The filter takes the amount times 100: an amount of 0.5 is passed as 50.
    picture = raster_core::apply_filter(raster_core::UnsharpMask{amount * 100.0f, r, 0.0f}, picture);
}

std::uint64_t BoxBlur::margin(const EffectContext& context) const { return box_radius(radius, context.scale); }

void BoxBlur::apply(FloatImage& picture, const EffectContext& context) const {
    const std::uint64_t r = box_radius(radius, context.scale);
    if (r == 0) return;
    // The radius is capped before it is narrowed; a plain cast would wrap a huge radius round to a
    // small one.
    raster_core::box_blur(raster_core::view(picture),
                          static_cast<std::uint32_t>(std::min<std::uint64_t>(r, UINT32_MAX)));
}

}  // namespace compositor::ops
