#include <cmath>
#include <numbers>

#include "animation/kind_functions.hpp"
#include "model/walks.hpp"

namespace model {

namespace {

using Matrix = std::array<double, 6>;

constexpr std::size_t kMaxIndices = 32;

// p · l: l applied first.
Matrix multiply(const Matrix& p, const Matrix& l) {
    return {p[0] * l[0] + p[2] * l[1],        p[1] * l[0] + p[3] * l[1],
            p[0] * l[2] + p[2] * l[3],        p[1] * l[2] + p[3] * l[3],
            p[0] * l[4] + p[2] * l[5] + p[4], p[1] * l[4] + p[3] * l[5] + p[5]};
}

// translate(position) · rotate(rotation) · scale(scale) · translate(−anchor), at t.
Matrix group_matrix(const ShapeTransform& transform, double t) {
    const Vec2 anchor = animation::animated_value_at_vec2(transform.anchor, t);
    const Vec2 position = animation::animated_value_at_vec2(transform.position, t);
    const Vec2 scale = animation::animated_value_at_vec2(transform.scale, t);
    const double theta = animation::animated_value_at_angle(transform.rotation, t).degrees * std::numbers::pi / 180;
    const double a = std::cos(theta) * scale.x, b = std::sin(theta) * scale.x;
    const double c = -std::sin(theta) * scale.y, d = std::cos(theta) * scale.y;
    return {a, b, c, d, position.x - (a * anchor.x + c * anchor.y), position.y - (b * anchor.x + d * anchor.y)};
}

void walk_items(const std::vector<ShapeItem>& items, const Matrix& parent, double t,
                std::vector<std::uint64_t>& indices, std::vector<PathPlacement>& out) {
    if (indices.size() > kMaxIndices) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        indices.push_back(i);
        if (std::holds_alternative<shape::Path>(items[i].v)) {
            out.push_back({indices, parent});
        } else if (const auto* group = std::get_if<Group>(&items[i].v); group && group->visible) {
            walk_items(group->items, multiply(parent, group_matrix(group->transform, t)), t, indices, out);
        }
        indices.pop_back();
    }
}

}  // namespace

std::vector<PathPlacement> collect_path_placements(const std::vector<ShapeItem>& items, double t) {
    std::vector<PathPlacement> out;
    std::vector<std::uint64_t> indices;
    walk_items(items, Matrix{1, 0, 0, 1, 0, 0}, t, indices, out);
    return out;
}

}  // namespace model
