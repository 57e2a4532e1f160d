/*
 * Turns a press of the select tool into a drag, a text edit or the selection of a shape's path.
 * Grabbable points are tried first, in a fixed order, and win over the layers under them. Failing
 * those, a layer is picked: a double click opens its text or selects its first path, and other
 * presses start a move. The helpers return a drag that records what was hit and where, or nothing
 * so that the next one is tried. Tests are made in composition space, so vertices, handles and
 * keys are transformed into it first.
 */
#include "editor/commands/select_tool_press.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "animation/animated_ops.hpp"
#include "document/gestures/world_transform.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/canvas_text.hpp"
#include "editor/commands/comp_space_points.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/held_drag.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "editor/commands/viewer_coords.hpp"
#include "editor/commands/viewer_hit_tests.hpp"

namespace editor::commands {

namespace {

// Key times are sums of doubles and seldom match the playhead exactly, so a difference up to this
// counts as equal.
constexpr double kSamePlayhead = 1e-6;  // seconds

// Depth-first search that leaves the route to the first path in index. Each position is pushed,
// groups are searched inside, and the position is popped again if nothing was found. A path that
// is second in a group at position 1 gives {1, 1}; a failed search leaves index as it was on
// entry.
bool first_path_in(const std::vector<model::ShapeItem>& items, std::vector<std::size_t>& index) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        index.push_back(i);
        if (std::holds_alternative<model::shape::Path>(items[i].v)) return true;
        if (const auto* group = std::get_if<model::Group>(&items[i].v); group && first_path_in(group->items, index))
            return true;
        index.pop_back();
    }
    return false;
}

// The index path of the layer's first path item, depth first; none without one.
std::optional<std::vector<std::size_t>> first_shape_path(const model::Layer& layer) {
    const auto* shape = std::get_if<model::content::Shape>(&layer.content);
    std::vector<std::size_t> index;
    if (!shape || !first_path_in(shape->items, index)) return std::nullopt;
    return index;
}

bool near(CompPoint a, CompPoint b, double tol) { return platform::geometry::length(a - b) <= tol; }

// The first vertex of `path` that `to_comp` puts within `tol` of `p`.
std::optional<std::size_t> vertex_near(const animation::Path& path, const document::Affine2& to_comp, CompPoint p,
                                       double tol) {
    for (std::size_t i = 0; i < path.vertices.size(); ++i) {
        const animation::Vec2 v = path.vertices[i].point;
        // Vertices are stored in the path's own space and have to be mapped before measuring. The
        // first one in range wins, even if a later one is closer.
        if (near(platform::geometry::apply(to_comp, {v.x, v.y}), p, tol)) return i;
    }
    return std::nullopt;
}

std::optional<CanvasDrag> track_point_drag(const Editor& editor, CompPoint p, double tol) {
    const std::vector<platform::geometry::Rect> boxes = track_point_boxes(editor);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const platform::geometry::Rect& b = boxes[i];
        // The box grows by tol on all four sides. With tol 4, a box from x0 = 10 to x1 = 20
        // accepts 6 <= p.x < 24: the left and top limits belong to it, the right and bottom ones
        // do not.
        if (b.x0 - tol <= p.x && p.x < b.x1 + tol && b.y0 - tol <= p.y && p.y < b.y1 + tol)
            return drag::FollowHandle{i, p};
    }
    return std::nullopt;
}

std::optional<CanvasDrag> mask_point_drag(const Editor& editor, const document::Selection& selection, CompPoint p,
                                          double tol) {
    if (!selection.focus) return std::nullopt;
    const document::MaskFocus focus = *selection.focus;
    const render::LayerOutline* outline = drawn_outline(editor, focus.layer);
    const model::Layer* layer = layer_in_view(editor, focus.layer);
    // The outline supplies the placement and the layer supplies the masks, so both are needed. The
    // range test comes before the index is used below, since the focus holds only a number.
    if (!outline || !layer || focus.mask >= layer->masks.size()) return std::nullopt;
    // An animated mask has a different shape at each time, so it is read at the layer's time under
    // the playhead.
    const animation::Path path =
        animation::animated_value_at(layer->masks[focus.mask].path, layer_time_at_playhead(editor, *layer));
    const std::optional<std::size_t> vertex = vertex_near(path, placement(*outline), p, tol);
    if (!vertex) return std::nullopt;
    return drag::MaskPoint{focus.layer, focus.mask, *vertex, p};
}

std::optional<CanvasDrag> shape_point_drag(const Editor& editor, const document::Selection& selection, CompPoint p,
                                           double tol) {
    if (!selection.shape_item) return std::nullopt;
    const document::ShapeItemRef& item = *selection.shape_item;
    // Returns the path and its transform together, so no drawn outline is needed here as it is for
    // masks.
    const std::optional<ShapePathInComp> shape = shape_path_in_comp(editor, item.layer, item.path);
    if (!shape) return std::nullopt;
    const std::optional<std::size_t> vertex = vertex_near(shape->path, shape->to_comp, p, tol);
    if (!vertex) return std::nullopt;
    return drag::ShapePoint{item.layer, item.path, *vertex, p};
}

// Corners and edge centres of the drawn box, clockwise from the top left.
std::optional<CanvasDrag> resize_drag(const Editor& editor, std::uint64_t id, CompPoint p, double tol) {
    const render::LayerOutline* outline = drawn_outline(editor, id);
    if (!outline) return std::nullopt;
    const double x0 = outline->x, y0 = outline->y, x1 = x0 + outline->width, y1 = y0 + outline->height;
    // The midpoints give the edge handles: an outline at 0, 0 sized 200 by 100 has xm = 100 and ym
    // = 50, so the second handle is (100, 0) and the fourth (200, 50).
    const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    const std::array<CompPoint, 8> handles{
        {{x0, y0}, {xm, y0}, {x1, y0}, {x1, ym}, {x1, y1}, {xm, y1}, {x0, y1}, {x0, ym}}};
    // The handles are laid out in the outline's own space and mapped one by one, so they follow a
    // turned or scaled layer.
    const document::Affine2 to_comp = placement(*outline);
    for (const CompPoint& h : handles) {
        if (!near(platform::geometry::apply(to_comp, h), p, tol)) continue;
        // The drag carries the layer's scale at the moment of the press; 1, 1 is used when the
        // layer is not in view.
        CompPoint scale{1, 1};
        if (const model::Layer* layer = layer_in_view(editor, id)) {
            const animation::Vec3 s =
                animation::animated_value_at(layer->transform.scale.value, layer_time_at_playhead(editor, *layer));
            scale = {s.x, s.y};
        }
        return drag::Resize{id, layer_pivot_in_comp(editor, id), p, scale};
    }
    return std::nullopt;
}

// A key of the layer's position path within `tol`, passing over the key at the playhead.
std::optional<CanvasDrag> path_key_drag(const Editor& editor, std::uint64_t id, CompPoint p, double tol) {
    const model::Layer* layer = layer_in_view(editor, id);
    if (!layer) return std::nullopt;
    const auto& position = layer->transform.position.value;
    if (!animation::animated_has_keys(position)) return std::nullopt;
    // Dereferenced without a test: select_tool_press has already returned when there is no
    // session.
    const document::DocumentSession& session = *document::current_session(editor.documents);
    // Position values are relative to the parent, so key points go through the parent's transform
    // and not the layer's own.
    const document::Affine2 parent = parent_world_at_playhead(editor, id);
    for (const double t : animation::animated_key_times(position)) {
        const animation::Vec3 at = animation::animated_value_at(position, t);
        if (!near(platform::geometry::apply(parent, {at.x, at.y}), p, tol)) continue;
        // Key times count from the layer's start: a key at 1.5 in a layer starting at 2 sits at
        // 3.5 on the playhead's scale. A key passed over does not end the search, so another key
        // at the same spot can still be grabbed.
        if (std::abs(t + layer->start - session.playhead) > kSamePlayhead) return drag::PathKeys{id, t, p};
    }
    return std::nullopt;
}

// The first grabbable point of the selection within `tol` of `p`.
std::optional<CanvasDrag> point_drag(const Editor& editor, CompPoint p, double tol) {
    // The order settles overlaps: a track point beats a mask vertex, which beats a shape vertex.
    if (std::optional<CanvasDrag> d = track_point_drag(editor, p, tol)) return d;
    const document::Selection selection = document::current_selection(editor.documents);
    if (std::optional<CanvasDrag> d = mask_point_drag(editor, selection, p, tol)) return d;
    if (std::optional<CanvasDrag> d = shape_point_drag(editor, selection, p, tol)) return d;
    if (selection.layers.empty()) return std::nullopt;
    // Only the first selected layer offers resize handles and position keys. A handle lying over a
    // key wins.
    if (std::optional<CanvasDrag> d = resize_drag(editor, selection.layers.front(), p, tol)) return d;
    return path_key_drag(editor, selection.layers.front(), p, tol);
}

}  // namespace

void select_tool_press(Editor& editor, EditorHost& host, bool extend, int click_count, CompPoint p) {
    if (!current_session(editor)) return;
    if (std::optional<CanvasDrag> d = point_drag(editor, p, hit_tolerance(host))) {
        start_drag(editor, std::move(*d));
        return;
    }
    const std::optional<std::uint64_t> hit = pick_layer_at(editor, host, p, extend);
    if (!hit) return;
    // A double click on a layer with neither text nor a path falls through and starts a move like
    // a single click.
    if (click_count >= 2) {
        if (const model::Layer* layer = layer_in_view(editor, *hit)) {
            if (std::holds_alternative<model::TextLayer>(layer->content)) {
                begin_text_edit(editor, host, *hit);
                return;
            }
            if (std::optional<std::vector<std::size_t>> path = first_shape_path(*layer)) {
                document::Selection selection = only_layer(*hit);
                // This is the reference shape_point_drag reads, so after the double click a
                // further press can grab the path's vertices.
                selection.shape_item = document::ShapeItemRef{*hit, std::move(*path)};
                document::set_selection(editor.documents, host, std::move(selection));
                return;
            }
        }
    }
    // The ids are read after the pick, so the drag moves whatever selection the pick left behind.
    start_drag(editor, drag::MoveLayers{p, document::selected_layer_ids(editor.documents)});
}

}  // namespace editor::commands
