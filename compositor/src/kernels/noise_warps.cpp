// Wave warp and turbulence: displacement warps anchored at the layer's origin.

#include <cmath>

#include "compositor/ops/distort.hpp"
#include "noise.hpp"
#include "units.hpp"
#include "warp_source.hpp"

namespace compositor::ops {

namespace {

constexpr float kTurn = 6.2831855f;

// Room for the largest displacement.
std::uint64_t displacement_margin(float largest, double scale) {
    // The sign only turns the displacement round, so the size counts: -12.5 at scale 2 needs 25
    // pixels.
    return to_count(std::ceil(std::fabs(static_cast<double>(largest)) * scale));
}

}  // namespace

std::uint64_t WaveWarp::margin(const EffectContext& context) const {
    return displacement_margin(height, context.scale);
}

void WaveWarp::apply(FloatImage& picture, const EffectContext& context) const {
    if (height == 0) return;
    const float amplitude = px_length(height, context.scale);
    // At least one pixel, since the position along the wave is divided by it.
    const float wavelength = std::fmax(px_length(width, context.scale), 1.0f);
    // Whole turns drop out, so phases 0.25 and 2.25 give the same wave and -0.25 counts as 0.75.
    const float shift = (phase - std::floor(phase)) * kTurn;
    const float theta = direction * kDegrees;
    // The direction of travel, with y pointing down: 0 degrees gives (0, -1), straight up.
    const float tx = std::sin(theta), ty = -std::cos(theta);
    const Point o = px_layer_origin(context);
    warp(picture, [&](float px, float py) {
        const float along = (py - o.y) * ty + (px - o.x) * tx;
        const float m = std::sin(along / wavelength * kTurn - shift) * amplitude;
        // The shift (ty, -tx) stands at right angles to the travel (tx, ty), so the wave is
        // transverse.
        return Point{px + ty * m, py - tx * m};
    });
}

std::uint64_t Turbulence::margin(const EffectContext& context) const {
    return displacement_margin(amount, context.scale);
}

void Turbulence::apply(FloatImage& picture, const EffectContext& context) const {
    if (amount == 0) return;
    const float most = px_length(amount, context.scale);
    const float cell = std::fmax(px_length(size, context.scale), 1.0f);
    const Point o = px_layer_origin(context);
    warp(picture, [&](float px, float py) {
        const float u = (px - o.x) / cell, v = (py - o.y) / cell;
        // The noise is centred on 0 and doubled: a value of 0.75 moves the point by half of most.
        // Noise within 0 to 1 thus stays inside the margin on each axis.
        const float nx = fractal(seed, 2, u, v, evolution) - 0.5f;
        // A second seed makes the vertical shift differ from the horizontal; with the same one
        // each point would move along a diagonal.
        const float ny = fractal(seed + 977u, 2, u, v, evolution) - 0.5f;
        return Point{px + nx * 2 * most, py + most * (ny * 2)};
    });
}

}  // namespace compositor::ops
