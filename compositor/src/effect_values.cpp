/*
 * Samples animated effect parameters at a time t and turns them into bounded floats for the effect
 * operations. Non-finite input is replaced or skipped and ranges are enforced here, at the point
 * where doubles narrow to float.
 */
#include "compositor/effect_values.hpp"

#include <algorithm>
#include <cmath>

#include "animation/animated_ops.hpp"
#include "graph/graph_values.hpp"

namespace compositor {

float effect_number_at(const model::AnimNumber& value, double t, double lo, double hi) {
    const double v = animation::animated_value_at(value, t);
    // Non-finite values become 0 before clamping, so infinity does not give hi, and NaN with lo =
    // 1 gives 1.
    return static_cast<float>(std::min(hi, std::max(lo, std::isfinite(v) ? v : 0.0)));
}

Rgba effect_color_at(const model::AnimColor& value, double t) {
    return graph::linear_premultiplied(animation::animated_value_at(value, t));
}

Rgb effect_rgb_at(const model::AnimColor& value, double t) {
    const animation::Color c = animation::animated_value_at(value, t);
    // Unlike effect_color_at, this neither converts to linear light nor premultiplies; alpha is
    // dropped.
    return {graph::clamp_finite_f(c.r, 0, 1), graph::clamp_finite_f(c.g, 0, 1), graph::clamp_finite_f(c.b, 0, 1)};
}

Point effect_vec2_at(const model::AnimVec2& value, double t) {
    const animation::Vec2 v = animation::animated_value_at(value, t);
    return {graph::clamp_finite_f(v.x, -1e6, 1e6), graph::clamp_finite_f(v.y, -1e6, 1e6)};
}

std::vector<ops::PuppetPin> puppet_pins_at(std::span<const model::PuppetPin> pins, std::size_t count, double t) {
    std::vector<ops::PuppetPin> out;
    for (const model::PuppetPin& pin : pins.first(std::min(count, pins.size()))) {
        // Only the target is animated; the rest position is fixed.
        out.push_back({Point{float(pin.from.x), float(pin.from.y)}, effect_vec2_at(pin.to, t)});
    }
    return out;
}

CurvePoints curve_points_at(const animation::Animated<animation::PointList>& value, double t) {
    constexpr std::size_t kMostPoints = 64;
    const CurvePoints identity = {{0, 0}, {1, 1}};
    std::vector<double> numbers;
    animation::animated_sample(value, t, numbers);
    CurvePoints points;
    // Numbers are x, y pairs; an odd one at the end is ignored.
    for (std::size_t i = 0; i + 1 < numbers.size() && points.size() < kMostPoints; i += 2) {
        const double x = numbers[i], y = numbers[i + 1];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        points.push_back({float(std::min(std::max(x, 0.0), 1.0)), float(std::min(std::max(y, 0.0), 1.0))});
    }
    if (points.size() < 2) return identity;
    // Stability matters: the unique step keeps the first of equal x, so (0.5, 0.2) listed before
    // (0.5, 0.8) wins. The sign test puts -0 before 0.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return std::signbit(a.x) != std::signbit(b.x) ? std::signbit(a.x) : a.x < b.x;
    });
    points.erase(std::unique(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.x == b.x; }),
                 points.end());
    // Merging duplicates can leave a single point, hence the second check.
    return points.size() < 2 ? identity : points;
}

}  // namespace compositor
