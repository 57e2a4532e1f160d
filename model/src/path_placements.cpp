/*
 * Lists the paths of a shape tree in depth-first order, each with its index route and the combined
 * matrix of the groups around it at time t.
 */
#include "model/placement.hpp"
#include "model/walks.hpp"

namespace model {

namespace {

constexpr std::size_t kMaxIndices = 32;

vector::Affine group_matrix(const ShapeTransform& transform, double t) {
    return placement_at(transform.anchor, transform.position, transform.scale, transform.rotation, t);
}

// `indices` is one stack shared by the whole recursion and copied into each placement. For a path
// followed by a group holding a path, the routes are {0} and {1, 0}.
void walk_items(const std::vector<ShapeItem>& items, const vector::Affine& parent, double t,
                std::vector<std::uint64_t>& indices, std::vector<PathPlacement>& out) {
    // Bounds the recursion: a list reached through 32 groups is still walked, one reached through
    // 33 is left out.
    if (indices.size() > kMaxIndices) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        indices.push_back(i);
        if (std::holds_alternative<shape::Path>(items[i].v)) {
            out.push_back({indices, {parent.a, parent.b, parent.c, parent.d, parent.e, parent.f}});
        } else if (const auto* group = std::get_if<Group>(&items[i].v); group && group->visible) {
            walk_items(group->items, vector::compose(parent, group_matrix(group->transform, t)), t, indices, out);
        }
        // Popped for hidden groups and other items too, so they still count in their siblings'
        // indices.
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
