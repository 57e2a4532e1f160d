/*
 * Samples a layer's transform at a composition time and builds matrices from such samples. Each
 * property is first read from its keyframes, then replaced by its expression's values if the scope
 * holds a job for it, and finally cleaned by the function in its table row. sample_layer_transform
 * runs this for the whole table and keeps the result in the scope's transforms cache.
 * projected_scale stands apart: it needs only a 3x3 matrix and a picture size.
 */
#include "render/transform_sampling.hpp"

#include <algorithm>
#include <cmath>

#include "animation/kind_functions.hpp"
#include "render/time_key.hpp"
#include "transform_properties.hpp"

namespace render {

namespace {

// The expression's values at t, or `animated` when the property has no job.
std::vector<double> expression_values(CompEvalScope& scope, std::size_t position, std::string_view property, double t,
                                      std::vector<double> animated) {
    // Leaves before a slot string is built when the scope has no jobs.
    if (scope.jobs.empty()) return animated;
    const auto it = scope.jobs.find(PropertySlot{position, std::string(property)});
    if (it == scope.jobs.end()) return animated;
    const expressions::PropertyKey key{scope.document, scope.comp.id, scope.layer(position).id, std::string(property)};
    return scope.expressions.cached_values(it->second, key, std::move(animated), t);
}

double single_value(CompEvalScope& scope, std::size_t position, std::string_view property, double t, double animated) {
    if (scope.jobs.empty()) return animated;
    const auto got = expression_values(scope, position, property, t, {animated});
    return got.empty() ? animated : got.front();
}

}  // namespace

std::array<double, 3> sample_vec3_property(CompEvalScope& scope, std::size_t position, std::string_view property,
                                           double t, const model::AnimVec3& value) {
    // Keyframes are read in the layer's own time, t minus its start, while the expression below
    // gets the unshifted t.
    const Vec3 v = animation::animated_value_at_vec3(value, t - scope.layer(position).start);
    std::array<double, 3> out{v.x, v.y, v.z};
    if (scope.jobs.empty()) return out;
    const auto got = expression_values(scope, position, property, t, {v.x, v.y, v.z});
    // An expression may give fewer than three values; the remaining parts stay animated. With (10,
    // 20, 5) animated and (7, 8) returned, the result is (7, 8, 5). Values past the third are
    // ignored.
    for (std::size_t i = 0; i < 3 && i < got.size(); ++i) out[i] = got[i];
    return out;
}

double sample_angle_property(CompEvalScope& scope, std::size_t position, std::string_view property, double t,
                             const model::AnimAngle& value) {
    const double v = animation::animated_value_at_angle(value, t - scope.layer(position).start).degrees;
    return single_value(scope, position, property, t, v);
}

double sample_number_property(CompEvalScope& scope, std::size_t position, std::string_view property, double t,
                              const model::AnimNumber& value) {
    const double v = animation::animated_value_at_number(value, t - scope.layer(position).start);
    return single_value(scope, position, property, t, v);
}

namespace {

// A transform property's sample in the kind its row keeps.
Vec3 sampled(CompEvalScope& scope, std::size_t position, std::string_view name, double t,
             const model::AnimVec3& value) {
    const auto v = sample_vec3_property(scope, position, name, t, value);
    return {v[0], v[1], v[2]};
}
double sampled(CompEvalScope& scope, std::size_t position, std::string_view name, double t,
               const model::AnimAngle& value) {
    return sample_angle_property(scope, position, name, t, value);
}
double sampled(CompEvalScope& scope, std::size_t position, std::string_view name, double t,
               const model::AnimNumber& value) {
    return sample_number_property(scope, position, name, t, value);
}

}  // namespace

LayerTransformSample sample_layer_transform(CompEvalScope& scope, std::size_t position, double t) {
    const PositionTimeKey key{position, time_key(t)};
    // Times that round to the same microsecond share one sample, so the first time asked for
    // decides the values that later callers see.
    if (const auto it = scope.transforms.find(key); it != scope.transforms.end()) return it->second;

    const auto& tr = scope.layer(position).transform;
    LayerTransformSample s;
    each_transform_property([&](const auto& property) {
        // The member's value type picks the `sampled` overload. `kept` runs before the sample is
        // cached, so the cache holds finite numbers only: a NaN position part becomes 0, and an
        // opacity of 1.7 becomes 1.
        s.*property.sample = property.kept(sampled(scope, position, property.name, t, (tr.*property.member).value));
    });
    scope.transforms.emplace(key, s);
    return s;
}

// The largest stretch of the picture's four edges under m, as projected length over original
// length. For a 100 by 50 picture scaled by 2 across and 3 down, the edges give 2 and 3, so the
// result is 3.
double projected_scale(const std::array<double, 9>& m, double w, double h) {
    const double a = std::max(w, 1.0), b = std::max(h, 1.0);
    struct Projected {
        bool ok = false;
        double x = 0, y = 0;
    };
    const auto project = [&](double x, double y) {
        const double wd = m[6] * x + m[7] * y + m[8];
        // A corner with depth below 1, or NaN, has no usable projection; both edges that meet
        // there are then left out of the maximum.
        if (!(wd >= 1)) return Projected{};
        return Projected{true, (m[0] * x + m[1] * y + m[2]) / wd, (m[3] * x + m[4] * y + m[5]) / wd};
    };
    const std::array<Projected, 4> p{project(0, 0), project(a, 0), project(a, b), project(0, b)};
    const std::array<double, 4> sides{a, b, a, b};
    double s = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Projected& p0 = p[i];
        const Projected& p1 = p[(i + 1) % 4];
        if (!p0.ok || !p1.ok) continue;
        const double ratio = std::hypot(p1.x - p0.x, p1.y - p0.y) / sides[i];
        if (!std::isnan(ratio)) s = std::max(s, ratio);
    }
    // With no usable edge, a picture collapsed to a point or an infinite ratio, the scale falls
    // back to 1.
    return (s == 0 || !std::isfinite(s)) ? 1.0 : s;
}

Mat4 rotation_matrix_3d(const LayerTransformSample& s) {
    // Matrices here act on row vectors, so the leftmost factor applies first: the separate z, y
    // and x rotations, then the orientation's z, y and x. Swapping factors changes the pose.
    return rotation_z(s.rotation) * rotation_y(s.y_rotation) * rotation_x(s.x_rotation) * rotation_z(s.orientation.z) *
           rotation_y(s.orientation.y) * rotation_x(s.orientation.x);
}

Mat4 camera_light_matrix(const LayerTransformSample& s, const std::optional<Vec3>& point_of_interest) {
    const Vec3 p = finite_parts(s.position);
    const Mat4 look = point_of_interest ? look_at(p, finite_parts(*point_of_interest)) : Mat4{};
    // The layer's own rotation comes before the aim at the point of interest, and the position
    // last. Anchor and scale play no part.
    return rotation_matrix_3d(s) * look * translation(p);
}

}  // namespace render
