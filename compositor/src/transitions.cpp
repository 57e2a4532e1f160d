/*
 * Mixes two pictures of equal size into a new one for a progress from 0 to 1. mix_transition
 * checks the input, works out the numbers that hold for the whole frame and picks the mix by
 * transition type. mix_pixels then runs that mix over the rows in parallel, so a mix may only read
 * what it captures. Moving transitions read their inputs through sample_bilinear, which is
 * transparent outside the picture. Samples are premultiplied throughout, so that blending and
 * layering are plain sums.
 */
#include "compositor/transitions.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dip_colour.hpp"
#include "graph/graph_values.hpp"
#include "platform/overloaded.hpp"
#include "platform/parallel_rows.hpp"
#include "platform/saturate.hpp"
#include "units.hpp"

namespace compositor {

namespace {

using model::scene::Direction;

float step_smooth(float e0, float e1, float x) {
    // An empty or reversed range becomes a hard step, which also avoids dividing by zero.
    if (e1 <= e0) return x >= e0 ? 1.0f : 0.0f;
    const float t = clampf((x - e0) / (e1 - e0), 0.0f, 1.0f);
    // Eases with zero slope at both ends: t = 0.25 gives 0.15625 and t = 0.5 gives 0.5.
    return t * t * (3.0f - 2.0f * t);
}

Sample4 load(const float* p) { return {p[0], p[1], p[2], p[3]}; }

void store(float* out, const Sample4& s) { out[0] = s.r, out[1] = s.g, out[2] = s.b, out[3] = s.a; }

// a + k · (b − a) in every channel.
Sample4 lerp(const Sample4& a, const Sample4& b, float k) {
    return {a.r + k * (b.r - a.r), a.g + k * (b.g - a.g), a.b + k * (b.b - a.b), a.a + k * (b.a - a.a)};
}

// b over a.
Sample4 over(const Sample4& b, const Sample4& a) {
    // Premultiplied colour is only scaled by what b leaves uncovered: with b's alpha at 0.25,
    // three quarters of a shows through.
    const float k = 1.0f - b.a;
    return {b.r + a.r * k, b.g + a.g * k, b.b + a.b * k, b.a + a.a * k};
}

struct Vector {
    float x = 0, y = 0;
};

// Unit steps in picture coordinates, where y grows downwards, so up is negative.
Vector direction_vector(Direction d) {
    switch (d) {
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
        case Direction::Up: return {0, -1};
        case Direction::Down: return {0, 1};
    }
    return {};
}

// out(u, v, a, b) for every pixel; (u, v) is the pixel's centre, a and b its input pixels.
template <class Mix>
FloatImage mix_pixels(const FloatImage& from, const FloatImage& to, const Mix& mix) {
    // Both inputs are indexed with the same offset and four channels, so they must match in size;
    // mix_transition checks that before any mix runs.
    FloatImage out{std::vector<float>(from.samples.size()), from.width, from.height, 4};
    const std::size_t width = from.width;
    platform::parallel_rows(from.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t j = first; j < last; ++j) {
            const float v = static_cast<float>(j) + 0.5f;
            for (std::size_t i = 0; i < width; ++i) {
                const std::size_t at = (j * width + i) * 4;
                const float u = static_cast<float>(i) + 0.5f;
                store(out.samples.data() + at, mix(u, v, load(from.samples.data() + at), load(to.samples.data() + at)));
            }
        }
    });
    return out;
}

// Moves `to` in from the side opposite the direction; `from` travels ahead of it for a push and
// stays beneath for a slide.
FloatImage mix_shift(const FloatImage& from, const FloatImage& to, float p, Direction direction, bool move_from) {
    const Vector d = direction_vector(direction);
    const float travel = d.x != 0 ? static_cast<float>(from.width) : static_cast<float>(from.height);
    const float s = p * travel;
    return mix_pixels(from, to, [&](float u, float v, const Sample4& a, const Sample4&) {
        // Reading at u − d · s shifts the content by +d · s. Going left over a width of 100 at p =
        // 0.25, s is 25: `from` is read at u + 25 and `to` at u − 75, so the left edge of `to`
        // stands at 75.
        const Sample4 a2 = move_from ? sample_bilinear(from, u - d.x * s, v - d.y * s) : a;
        const Sample4 b2 = sample_bilinear(to, u - d.x * (s - travel), v - d.y * (s - travel));
        // Where `to` has not arrived its sample is transparent, so `from` shows unchanged.
        return over(b2, a2);
    });
}

}  // namespace

// Blends the four pixels around (x, y), given in pixel units with centres at halves. (0.5, 0.5)
// returns the first pixel exactly, while x = 0 mixes it half and half with the transparency
// outside, which softens moving edges.
Sample4 sample_bilinear(const FloatImage& picture, double x, double y) {
    const double xs = x - 0.5, ys = y - 0.5;
    const std::int64_t x0 = platform::saturate_i64(std::floor(xs)), y0 = platform::saturate_i64(std::floor(ys));
    const float fx = static_cast<float>(xs - static_cast<double>(x0));
    const float fy = static_cast<float>(ys - static_cast<double>(y0));
    const auto tap = [&](std::int64_t tx, std::int64_t ty) -> Sample4 {
        // The signs are tested first, because a negative index would turn into a huge unsigned
        // one.
        if (tx < 0 || ty < 0 || std::uint64_t(tx) >= picture.width || std::uint64_t(ty) >= picture.height) return {};
        return load(picture.pixel(std::size_t(tx), std::size_t(ty)));
    };
    // saturate_i64 can return the largest value, where adding 1 would overflow.
    const std::int64_t x1 = x0 == INT64_MAX ? x0 : x0 + 1, y1 = y0 == INT64_MAX ? y0 : y0 + 1;
    const Sample4 top = lerp(tap(x0, y0), tap(x1, y0), fx);
    const Sample4 bottom = lerp(tap(x0, y1), tap(x1, y1), fx);
    return lerp(top, bottom, fy);
}

FloatImage mix_transition(const Transition& transition, const FloatImage& from, const FloatImage& to, float progress) {
    // NaN and both infinities count as 0, the start of the transition; clamp alone would let NaN
    // through.
    const float p = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    // Inputs that are empty, differ in size or lack four samples a pixel give `from` unchanged,
    // whatever the progress.
    if (from.width == 0 || to.width != from.width || to.height != from.height ||
        from.samples.size() != from.pixels() * 4 || to.samples.size() != from.samples.size()) {
        return from;
    }
    const float w = static_cast<float>(from.width), h = static_cast<float>(from.height);
    return std::visit(
        platform::Overloaded{
            [&](const Transition::CrossDissolve&) {
                return mix_pixels(from, to,
                                  [&](float, float, const Sample4& a, const Sample4& b) { return lerp(a, b, p); });
            },
            [&](const Transition::DipToColor& dip) {
                const Sample4 q = dip_colour(dip);
                return mix_pixels(from, to, [&](float, float, const Sample4& a, const Sample4& b) {
                    // The first half goes from a to the colour and the second from the colour to
                    // b; at 0.5 the frame is the colour alone.
                    return p < 0.5f ? lerp(a, q, 2.0f * p) : lerp(q, b, 2.0f * (p - 0.5f));
                });
            },
            [&](const Transition::Wipe& wipe) {
                const float theta = static_cast<float>(wipe.angle) * std::numbers::pi_v<float> / 180.0f;
                const float sn = std::sin(theta), cs = std::cos(theta);
                // The frame's corners projected on the wipe's direction. Sine and cosine may be
                // negative, so either end of the range can fall on any corner, hence the minimum
                // and maximum.
                const float corners[4] = {0.0f, w * cs, h * sn, w * cs + h * sn};
                const float lo = *std::min_element(corners, corners + 4), hi = *std::max_element(corners, corners + 4);
                const float f = std::fmax(static_cast<float>(wipe.feather), 0.0f);
                // The edge runs from lo − f to hi + f, which keeps the feathered ramp wholly
                // outside the frame at both ends. For angle 0, width 100 and feather 10 it goes
                // from −10 to 110 and stands at 50 halfway.
                const float edge = (hi - lo + 2.0f * f) * p + (lo - f);
                return mix_pixels(from, to, [&](float u, float v, const Sample4& a, const Sample4& b) {
                    const float d = u * cs + v * sn;
                    // k is the share of `to`: 1 behind the edge, 0 ahead of it, with a ramp f wide
                    // centred on it.
                    const float k =
                        f > 0 ? 1.0f - step_smooth(edge - f / 2, edge + f / 2, d) : (d < edge ? 1.0f : 0.0f);
                    return lerp(a, b, k);
                });
            },
            [&](const Transition::Push& push) { return mix_shift(from, to, p, push.direction, true); },
            [&](const Transition::Slide& slide) { return mix_shift(from, to, p, slide.direction, false); },
            [&](const Transition::Iris& iris) {
                const float f = std::fmax(static_cast<float>(iris.feather), 0.0f);
                // The radius grows to half the diagonal plus the feather, so that at the end even
                // the inner radius r0 reaches the corners. A 60 × 80 frame with feather 10 has
                // radius 30 and r0 20 at p = 0.5.
                const float radius = (std::sqrt(w * w + h * h) * 0.5f + f) * p;
                const float r0 = radius - f;
                return mix_pixels(from, to, [&](float u, float v, const Sample4& a, const Sample4& b) {
                    const float dx = u - w / 2, dy = v - h / 2;
                    const float dist = std::sqrt(dx * dx + dy * dy);
                    float k = dist < radius ? 1.0f : 0.0f;
                    // At the end `to` shows everywhere, without depending on how the distances at
                    // the corners round.
                    if (p >= 1.0f) k = 1.0f;
                    else if (f > 0) k = 1.0f - step_smooth(r0, radius, dist);
                    return lerp(a, b, k);
                });
            },
            [&](const Transition::Zoom&) {
                // `from` grows up to twice its size about the centre while it dissolves into `to`,
                // which keeps its size.
                const float z = 1.0f + p;
                return mix_pixels(from, to, [&](float u, float v, const Sample4&, const Sample4& b) {
                    // Dividing the offset from the centre by z magnifies: at width 100 and p = 1,
                    // u = 100 reads from 75.
                    const Sample4 a2 = sample_bilinear(from, w / 2 + (u - w / 2) / z, h / 2 + (v - h / 2) / z);
                    return lerp(a2, b, p);
                });
            },
        },
        transition.v);
}

}  // namespace compositor
