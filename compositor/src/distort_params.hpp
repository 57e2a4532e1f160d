#pragma once
// The numbers of the radial blur and the lens flare, prepared once per operation for the
// CPU kernels and the GPU passes alike.

#include <cmath>
#include <cstddef>

#include "compositor/ops/distort.hpp"
#include "compositor/ops/generate.hpp"
#include "units.hpp"

namespace compositor {

// How far the radial blur reaches: a share of the distance (zoom) or radians (spin); at
// most 0 changes nothing.
inline float radial_reach(const ops::RadialBlur& op) {
    const float k = clampf(op.amount, ops::kRangeOf<&ops::RadialBlur::amount>);
    return op.zoom ? k * 0.5f : k * 0.7853982f;
}

// The flare point, the layer box's middle and diagonal (at least 1), the brightness and
// the colour with its channels finite.
struct Flare {
    Point point, middle;
    float diagonal, strength;
    Rgb colour;
};

inline Flare flare(const ops::LensFlare& op, const EffectContext& context, std::size_t width, std::size_t height) {
    const PixelBox box = layer_box(context, width, height);
    return {px_point(op.center, context),
            {box.x + box.width * 0.5f, box.y + box.height * 0.5f},
            std::fmax(std::sqrt(box.height * box.height + box.width * box.width), 1.0f),
            clampf(op.brightness, ops::kRangeOf<&ops::LensFlare::brightness>),
            finite_colour(op.color)};
}

}  // namespace compositor
