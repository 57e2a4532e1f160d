/*
 * Carries points that belong to a layer, such as its anchor, its puppet pins or a path nested in
 * its groups, into the units of the composition in view at the playhead. Overloads taking a layer
 * id find the layer and its world transform, then hand both to the overloads that sample the
 * values. Animated values are sampled in the layer's own time, while world transforms take the
 * session's playhead.
 */
#include "editor/commands/comp_space_points.hpp"

#include <variant>

#include "animation/animated_ops.hpp"
#include "document/gestures/world_transform.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "model/edit_access.hpp"
#include "model/placement.hpp"

namespace editor::commands {

namespace {

CompPoint to_point(animation::Vec2 v) { return {v.x, v.y}; }

}  // namespace

double layer_time_at_playhead(const Editor& editor, const model::Layer& layer) {
    // Layer time counts from the layer's start: a playhead of 5 and a start of 2 give 3, and the
    // result is negative before the start. A document must be open, since the session is
    // dereferenced unchecked.
    return document::current_session(editor.documents)->playhead - layer.start;
}

document::Affine2 world_at_playhead(const Editor& editor, std::uint64_t layer) {
    const document::DocumentSession& session = *document::current_session(editor.documents);
    return document::layer_world_transform(document::current_project(session).comps, session.comp_in_view, layer,
                                           session.playhead);
}

document::Affine2 parent_world_at_playhead(const Editor& editor, std::uint64_t layer) {
    const document::DocumentSession& session = *document::current_session(editor.documents);
    return document::parent_world_transform(document::current_project(session), session.comp_in_view, layer,
                                            session.playhead);
}

CompPoint layer_pivot_in_comp(const Editor& editor, std::uint64_t layer) {
    const model::Layer* found = layer_in_view(editor, layer);
    // An id with no layer in view gives the origin, without computing a transform.
    return found ? layer_pivot_in_comp(editor, *found, world_at_playhead(editor, layer)) : CompPoint{};
}

CompPoint layer_pivot_in_comp(const Editor& editor, const model::Layer& layer, const document::Affine2& world) {
    const animation::Vec3 anchor =
        animation::animated_value_at(layer.transform.anchor.value, layer_time_at_playhead(editor, layer));
    return platform::geometry::apply(world, {anchor.x, anchor.y});
}

std::vector<CompPoint> puppet_pin_points(const Editor& editor, std::uint64_t layer) {
    const model::Layer* found = layer_in_view(editor, layer);
    return found ? puppet_pin_points(editor, *found, world_at_playhead(editor, layer)) : std::vector<CompPoint>{};
}

std::vector<CompPoint> puppet_pin_points(const Editor& editor, const model::Layer& layer,
                                         const document::Affine2& world) {
    const std::size_t effect = first_puppet(layer);
    // first_puppet answers with the effect count when there is no puppet, so this test must
    // precede the indexing below.
    if (effect == layer.effects.size()) return {};
    const double t = layer_time_at_playhead(editor, layer);
    std::vector<CompPoint> points;
    // Points keep the order of the pins, so point i belongs to pin i.
    for (const model::PuppetPin& pin : std::get<model::effects::Puppet>(layer.effects[effect].effect).pins)
        points.push_back(platform::geometry::apply(world, to_point(animation::animated_value_at(pin.to, t))));
    return points;
}

std::optional<ShapePathInComp> shape_path_in_comp(const Editor& editor, std::uint64_t layer,
                                                  std::span<const std::size_t> index) {
    const model::Layer* found = layer_in_view(editor, layer);
    const auto* shape = found ? std::get_if<model::content::Shape>(&found->content) : nullptr;
    if (!shape || index.empty()) return std::nullopt;
    const double t = layer_time_at_playhead(editor, *found);
    document::Affine2 to_comp = world_at_playhead(editor, layer);
    const std::vector<model::ShapeItem>* items = &shape->items;
    // Each index but the last must name a group. For {2, 0, 1} the walk enters item 2, then item 0
    // inside it, and leaves 1 to name the path.
    for (std::size_t depth = 0; depth + 1 < index.size(); ++depth) {
        if (index[depth] >= items->size()) return std::nullopt;
        const auto* group = std::get_if<model::Group>(&(*items)[index[depth]].v);
        if (!group) return std::nullopt;
        const model::ShapeTransform& g = group->transform;
        // The transform gathered so far is the outer one and the group's is the inner one, so the
        // argument order matters once groups are nested.
        to_comp = document::compose(to_comp, model::placement_at(g.anchor, g.position, g.scale, g.rotation, t));
        items = &group->items;
    }
    if (index.back() >= items->size()) return std::nullopt;
    const auto* path = std::get_if<model::shape::Path>(&(*items)[index.back()].v);
    if (!path) return std::nullopt;
    return ShapePathInComp{animation::animated_value_at(path->path, t), to_comp};
}

}  // namespace editor::commands
