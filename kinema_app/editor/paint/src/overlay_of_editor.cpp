#include "editor/paint/overlay_of_editor.hpp"

#include <algorithm>
#include <variant>
#include <vector>

#include "animation/animated_ops.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/comp_space_points.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "editor/commands/viewer_hit_tests.hpp"
#include "platform/geometry/affine.hpp"

namespace editor::paint {

namespace {

constexpr int kPathSteps = 64;

std::vector<OverlayPoint> points_of(const animation::Path& path, const document::Affine2& to_comp) {
    std::vector<OverlayPoint> points;
    points.reserve(path.vertices.size());
    for (const animation::Vertex& v : path.vertices)
        points.push_back(platform::geometry::apply(to_comp, {v.point.x, v.point.y}));
    return points;
}

// Where the layer's own units lie in the composition: as it was drawn last, else as it
// stands at the playhead.
document::Affine2 layer_to_comp(const Editor& editor, std::uint64_t layer) {
    if (const render::LayerOutline* drawn = commands::drawn_outline(editor, layer)) return commands::placement(*drawn);
    return commands::world_at_playhead(editor, layer);
}

// The layer's position path between its first and last key with a marker at each key,
// placed by its parent; nothing with fewer than two keys.
void add_position_path(const Editor& editor, const model::Layer& layer, ViewerOverlay& overlay) {
    const auto& position = layer.transform.position.value;
    const std::vector<double> times = animation::animated_key_times(position);
    if (times.size() < 2) return;
    const document::Affine2 parent = commands::parent_world_at_playhead(editor, layer.id);
    const auto placed = [&](double t) {
        const animation::Vec3 at = animation::animated_value_at(position, t);
        return platform::geometry::apply(parent, {at.x, at.y});
    };
    const double first = times.front(), span = times.back() - times.front();
    OverlayPath path;
    path.points.reserve(kPathSteps + 1);
    for (int i = 0; i <= kPathSteps; ++i) path.points.push_back(placed(first + span * i / kPathSteps));
    overlay.paths.push_back(std::move(path));
    for (const double t : times) overlay.point_markers.push_back(placed(t));
}

void add_layer(const Editor& editor, const model::Layer& layer, ViewerOverlay& overlay) {
    if (current_view(editor) == editor.layer_boxes_of) {
        const auto drawn = std::find_if(editor.layer_boxes.begin(), editor.layer_boxes.end(),
                                        [&](const render::LayerOutline& o) { return o.layer == layer.id; });
        if (drawn != editor.layer_boxes.end()) overlay.layer_boxes.push_back(*drawn);
    }
    overlay.anchors.push_back(commands::layer_pivot_in_comp(editor, layer.id));
    add_position_path(editor, layer, overlay);
    const std::vector<OverlayPoint> pins = commands::puppet_pin_points(editor, layer.id);
    overlay.point_markers.insert(overlay.point_markers.end(), pins.begin(), pins.end());
    if (layer.masks.empty()) return;
    const double t = commands::layer_time_at_playhead(editor, layer);
    const document::Affine2 to_comp = layer_to_comp(editor, layer.id);
    for (const model::Mask& mask : layer.masks) {
        const animation::Path at = animation::animated_value_at(mask.path, t);
        overlay.paths.push_back({points_of(at, to_comp), at.closed});
    }
}

void add_edited_paths(const Editor& editor, const document::Selection& selection, ViewerOverlay& overlay) {
    if (selection.focus) {
        const model::Layer* layer = commands::layer_in_view(editor, selection.focus->layer);
        if (layer && selection.focus->mask < layer->masks.size()) {
            const animation::Path at = animation::animated_value_at(layer->masks[selection.focus->mask].path,
                                                                    commands::layer_time_at_playhead(editor, *layer));
            const std::vector<OverlayPoint> points = points_of(at, layer_to_comp(editor, layer->id));
            overlay.vertices.insert(overlay.vertices.end(), points.begin(), points.end());
        }
    }
    if (selection.shape_item) {
        const document::ShapeItemRef& item = *selection.shape_item;
        if (const auto shape = commands::shape_path_in_comp(editor, item.layer, item.path)) {
            OverlayPath path{points_of(shape->path, shape->to_comp), shape->path.closed};
            overlay.vertices.insert(overlay.vertices.end(), path.points.begin(), path.points.end());
            overlay.paths.push_back(std::move(path));
        }
    }
    if (!editor.pen_points.empty()) {
        overlay.paths.push_back({editor.pen_points, false});
        overlay.vertices.insert(overlay.vertices.end(), editor.pen_points.begin(), editor.pen_points.end());
    }
}

std::optional<std::pair<OverlayPoint, OverlayPoint>> marquee_of(const Editor& editor) {
    if (!editor.drag || current_view(editor) != editor.drag_of) return std::nullopt;
    if (const auto* shape = std::get_if<drag::DrawShape>(&*editor.drag)) return std::pair{shape->start, shape->end};
    if (const auto* region = std::get_if<drag::DrawRegion>(&*editor.drag)) return std::pair{region->start, region->end};
    return std::nullopt;
}

}  // namespace

ViewerOverlay viewer_overlay(const Editor& editor) {
    ViewerOverlay overlay;
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp) return overlay;
    overlay.frame = OverlayRect{0, 0, double(comp->width), double(comp->height)};
    if (editor.region) {
        const render::FrameRect& r = *editor.region;
        overlay.region = OverlayRect{r.x, r.y, r.x + r.width, r.y + r.height};
    }
    overlay.marquee = marquee_of(editor);
    const document::Selection selection = document::current_selection(editor.documents);
    for (const std::uint64_t id : selection.layers)
        if (const model::Layer* layer = commands::layer_in_view(editor, id)) add_layer(editor, *layer, overlay);
    add_edited_paths(editor, selection, overlay);
    overlay.follow_squares = commands::track_point_boxes(editor);
    overlay.grid = editor.show_grid;
    overlay.safe = editor.show_safe_areas;
    return overlay;
}

}  // namespace editor::paint
