// Twirl, bulge and mirror: warps about a centre.

#include <cmath>

#include "compositor/ops/distort.hpp"
#include "units.hpp"
#include "warp_source.hpp"

namespace compositor::ops {

// Each warp hands warp() a function that takes a position in the result and returns the point it
// is read from, so the maths runs backwards. Twirl and Bulge return positions at or beyond the
// radius unchanged and meet that rim without a seam, as the turn falls to 0 and the scale to 1
// there. A radius under half a pixel, or one that is NaN, leaves the picture as it was. Mirror has
// no radius and reflects the whole picture across a line through the centre.
void Twirl::apply(FloatImage& picture, const EffectContext& context) const {
    const float r = px_length(radius, context.scale);
    if (!(r >= 0.5f) || angle == 0) return;
    const Point c = px_point(center, context);
    const float turn = angle * kDegrees;
    warp(picture, [&](float px, float py) {
        const float dx = px - c.x, dy = py - c.y;
        const float d = std::sqrt(dy * dy + dx * dx);
        if (!(d < r)) return Point{px, py};
        const float t = 1 - d / r;
        const float a = turn * t * t;
        const float s = std::sin(a), co = std::cos(a);
        return Point{c.x + dx * co - dy * s, c.y + dy * co + dx * s};
    });
}

void Bulge::apply(FloatImage& picture, const EffectContext& context) const {
    const float r = px_length(radius, context.scale);
    if (!(r >= 0.5f)) return;
    const float k = clampf(amount, kRangeOf<&Bulge::amount>);
    if (k == 0) return;
    const float e = k * 0.8f + 1;
    const Point c = px_point(center, context);
    warp(picture, [&](float px, float py) {
        const float dx = px - c.x, dy = py - c.y;
        const float d = std::sqrt(dy * dy + dx * dx);
        // The exact centre maps to itself, because t would be 0 there and the scale below divides
        // by it.
        if (!(d < r && d > 0.000001f)) return Point{px, py};
        const float t = d / r;
        // With amount 1, e is 1.8; halfway out, t = 0.5 gives f = 0.287 / 0.5 = 0.57, so the pixel
        // reads from nearer the centre and the middle looks larger. A negative amount gives f
        // above 1 and shrinks it.
        const float f = std::pow(t, e) / t;
        return Point{c.x + dx * f, c.y + dy * f};
    });
}

void Mirror::apply(FloatImage& picture, const EffectContext& context) const {
    const Point c = px_point(center, context);
    const float a = angle * kDegrees;
    const float vx = std::sin(a), vy = std::cos(a);
    warp(picture, [&](float px, float py) {
        const float dx = px - c.x, dy = py - c.y;
        const float along = dy * vy + dx * vx;
        // Keeps the part of the offset that runs along the axis and negates the part across it. At
        // angle 0 the axis is vertical, so left and right change places.
        return Point{vx * 2 * along + c.x - dx, 2 * along * vy + c.y - dy};
    });
}

}  // namespace compositor::ops
