/*
 * Samples the four animated properties at the same time t and builds one matrix from them.
 */
#include "model/placement.hpp"

#include <numbers>

#include "animation/kind_functions.hpp"

namespace model {

vector::Affine placement_at(const AnimVec2& anchor, const AnimVec2& position, const AnimVec2& scale,
                            const AnimAngle& rotation, double t) {
    const Vec2 a = animation::animated_value_at_vec2(anchor, t);
    const Vec2 p = animation::animated_value_at_vec2(position, t);
    const Vec2 s = animation::animated_value_at_vec2(scale, t);
    const double degrees = animation::animated_value_at_angle(rotation, t).degrees;
    // Only the rotation is converted, from degrees to radians (90 becomes pi / 2); the scale is
    // passed on as sampled.
    return vector::placement_matrix({a.x, a.y}, {p.x, p.y}, s.x, s.y, degrees * std::numbers::pi / 180);
}

}  // namespace model
