#include "animation/kind_functions.hpp"
#include "model/scene/placement.hpp"
#include "model/walks.hpp"

namespace model {

namespace {

constexpr std::size_t kMaxIndices = 32;

vector::Affine group_matrix(const ShapeTransform& transform, double t) {
    return scene::placement_matrix(animation::animated_value_at_vec2(transform.anchor, t),
                                   animation::animated_value_at_vec2(transform.position, t),
                                   animation::animated_value_at_vec2(transform.scale, t),
                                   animation::animated_value_at_angle(transform.rotation, t).degrees);
}

void walk_items(const std::vector<ShapeItem>& items, const vector::Affine& parent, double t,
                std::vector<std::uint64_t>& indices, std::vector<PathPlacement>& out) {
    if (indices.size() > kMaxIndices) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        indices.push_back(i);
        if (std::holds_alternative<shape::Path>(items[i].v)) {
            out.push_back({indices, {parent.a, parent.b, parent.c, parent.d, parent.e, parent.f}});
        } else if (const auto* group = std::get_if<Group>(&items[i].v); group && group->visible) {
            walk_items(group->items, vector::compose(parent, group_matrix(group->transform, t)), t, indices, out);
        }
        indices.pop_back();
    }
}

}  // namespace

std::vector<PathPlacement> collect_path_placements(const std::vector<ShapeItem>& items, double t) {
    std::vector<PathPlacement> out;
    std::vector<std::uint64_t> indices;
    walk_items(items, vector::Affine{}, t, indices, out);
    return out;
}

}  // namespace model
