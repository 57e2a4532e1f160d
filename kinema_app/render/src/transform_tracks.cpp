/*
 * Turns a series of affine matrices, one per local time, into baked position, rotation and scale
 * tracks. place_layer splits each matrix with decompose_affine and unwraps the angles before
 * baking them. A layer has no track for shear, so if any matrix is sheared the result is two
 * layers: a hidden carrier, and the layer itself as its child.
 */
#include "render/transform_tracks.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/bake.hpp"

namespace render {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr std::uint64_t kCarrierOffset = std::uint64_t{1} << 60;

using animation::Vec2;

}  // namespace

AffineParts decompose_affine(const Affine& m) {
    AffineParts p;
    p.sx = std::hypot(m.a, m.b);
    const double theta = std::atan2(m.b, m.a);
    const double s = std::sin(theta), c0 = std::cos(theta);
    // The y axis measured along the turned frame's own y direction, so a mirrored matrix gives a
    // negative sy.
    p.sy = c0 * m.d - s * m.c;
    const double abs_sy = std::abs(p.sy);
    const double inner = std::isnan(abs_sy) ? p.sx : std::max(p.sx, abs_sy);
    const double tol = std::max(inner, 1e-12) * 1e-9;
    // The tested value is the y axis's lean along the x axis. Past the tolerance, a singular value
    // split gives a turn by second_rotation, then the scale, then a turn by rotation. For a=1,
    // b=0, c=1, d=1 the scales are about 1.618 and 0.618, the rotation 31.7 and the second -58.3
    // degrees.
    if (p.sx != 0 && std::abs(c0 * m.c + s * m.d) > tol) {
        const double e = (m.a + m.d) / 2, f = (m.a - m.d) / 2, g = (m.b + m.c) / 2, h = (m.b - m.c) / 2;
        const double q = std::hypot(e, h), k = std::hypot(f, g);
        const double alpha = std::atan2(g, f), beta = std::atan2(h, e);
        p.sx = q + k;
        p.sy = q - k;
        p.rotation = (beta + alpha) / 2 * kDegreesPerRadian;
        p.second_rotation = (beta - alpha) / 2 * kDegreesPerRadian;
        p.sheared = true;
    } else if (p.sx != 0) {
        p.rotation = theta * kDegreesPerRadian;
    } else if (m.c != 0 || m.d != 0) {
        // The x axis has collapsed to zero, so the angle has to come from the y axis.
        p.rotation = std::atan2(-m.c, m.d) * kDegreesPerRadian;
        p.sy = std::hypot(m.c, m.d);
    } else {
        p.sy = 0;
    }
    return p;
}

void make_continuous(std::vector<double>& degrees) {
    for (std::size_t i = 1; i < degrees.size(); ++i) {
        // Compares with the already shifted neighbour, so whole turns carry on: 350 followed by 10
        // becomes 350, 370, and interpolation doesn't spin backwards.
        degrees[i] -= 360 * std::round((degrees[i] - degrees[i - 1]) / 360);
    }
}

std::vector<EvaluatedLayer> place_layer(EvaluatedLayer layer, std::span<const double> local_times,
                                        std::span<const Affine> affines) {
    const std::size_t n = affines.size();
    std::vector<Vec2> translations(n), scales(n);
    std::vector<double> rotations(n), second(n);
    bool sheared = false;
    for (std::size_t i = 0; i < n; ++i) {
        const AffineParts p = decompose_affine(affines[i]);
        translations[i] = {affines[i].e, affines[i].f};
        scales[i] = {p.sx, p.sy};
        rotations[i] = p.rotation;
        second[i] = p.second_rotation;
        sheared = sheared || p.sheared;
    }
    make_continuous(rotations);
    make_continuous(second);

    auto& target = layer.transform;
    target.anchor = Vec2{0, 0};
    // One sheared sample is enough to send the whole layer down the carrier path, since its parent
    // cannot change over time.
    if (!sheared) {
        target.position = bake_vec2_samples(local_times, translations);
        target.rotation = bake_angle_samples(local_times, rotations);
        target.scale = bake_vec2_samples(local_times, scales);
        layer.parent.reset();
        return {std::move(layer)};
    }

    EvaluatedLayer carrier;
    // The carrier's id stays distinct from layer ids as long as those are below 2^60.
    carrier.id = compositor::LayerId{layer.id.value + kCarrierOffset};
    carrier.in_point = -std::numeric_limits<double>::infinity();
    carrier.out_point = std::numeric_limits<double>::infinity();
    carrier.start = layer.start;
    carrier.visible = false;
    carrier.transform.position = bake_vec2_samples(local_times, translations);
    carrier.transform.rotation = bake_angle_samples(local_times, rotations);
    carrier.transform.scale = bake_vec2_samples(local_times, scales);

    target.position = Vec2{0, 0};
    // The carrier already moves and scales, so the child adds only the inner turn.
    target.scale = Vec2{1, 1};
    target.rotation = bake_angle_samples(local_times, second);
    layer.parent = carrier.id;
    std::vector<EvaluatedLayer> out;
    out.push_back(std::move(carrier));
    out.push_back(std::move(layer));
    return out;
}

}  // namespace render
