#include "editor/paint/overlay_of_editor.hpp"

#include <algorithm>
#include <variant>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/path_builders.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/comp_space_points.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "editor/commands/text_caret.hpp"
#include "editor/commands/viewer_coords.hpp"
#include "editor/commands/viewer_hit_tests.hpp"
#include "platform/geometry/affine.hpp"
#include "platform/geometry/flatten.hpp"

namespace editor::paint {

namespace {

constexpr int kPathSteps = 64;
// How far the drawn outline of a curved path may stray from it.
constexpr double kOutlineTolerance = 0.25;  // viewer pixels

// Adds the path's vertices, placed in the composition, without their tangents.
void add_vertices(ViewerOverlay& overlay, const animation::Path& path, const document::Affine2& to_comp) {
    for (const animation::Vertex& v : path.vertices)
        overlay.vertices.push_back(platform::geometry::apply(to_comp, {v.point.x, v.point.y}));
}

// A quarter of a viewer pixel in composition units, so that curves stay smooth at any zoom.
double outline_tolerance(const Editor& editor) {
    return editor.host ? kOutlineTolerance / commands::viewer_zoom(*editor.host) : kOutlineTolerance;
}

// The path with its curves, placed in the composition and flattened into lines.
OverlayPath outline_of(const animation::Path& path, const document::Affine2& to_comp, double tolerance) {
    const platform::geometry::Path placed =
        platform::geometry::apply(to_comp, animation::path_from_vertices(path.vertices, path.closed));
    OverlayPath outline{{}, path.closed};
    for (const platform::geometry::PathElement& e : platform::geometry::flatten(placed, tolerance)) {
        if (const auto* m = std::get_if<platform::geometry::MoveTo>(&e)) outline.points.push_back(m->p);
        if (const auto* l = std::get_if<platform::geometry::LineTo>(&e)) outline.points.push_back(l->p);
    }
    // A closed path returns to its start before it closes; the stroke closes it anyway.
    if (path.closed && outline.points.size() > 1 && outline.points.back() == outline.points.front())
        outline.points.pop_back();
    return outline;
}

// Where the layer's own units lie in the composition: as it was drawn last, else as it
// stands at the playhead (`world`).
document::Affine2 layer_to_comp(const render::LayerOutline* drawn, const document::Affine2& world) {
    return drawn ? commands::placement(*drawn) : world;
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

void add_layer(const Editor& editor, const model::Layer& layer, const document::Selection& selection,
               ViewerOverlay& overlay) {
    const render::LayerOutline* drawn = commands::drawn_outline(editor, layer.id);
    if (drawn) overlay.layer_boxes.push_back(*drawn);
    const document::Affine2 world = commands::world_at_playhead(editor, layer.id);
    overlay.anchors.push_back(commands::layer_pivot_in_comp(editor, layer, world));
    add_position_path(editor, layer, overlay);
    const std::vector<OverlayPoint> pins = commands::puppet_pin_points(editor, layer, world);
    overlay.point_markers.insert(overlay.point_markers.end(), pins.begin(), pins.end());
    if (layer.masks.empty()) return;
    const double t = commands::layer_time_at_playhead(editor, layer);
    const document::Affine2 to_comp = layer_to_comp(drawn, world);
    const bool focused_here = selection.focus && selection.focus->layer == layer.id;
    const double tolerance = outline_tolerance(editor);
    for (std::size_t i = 0; i < layer.masks.size(); ++i) {
        const animation::Path at = animation::animated_value_at(layer.masks[i].path, t);
        overlay.paths.push_back(outline_of(at, to_comp, tolerance));
        if (focused_here && selection.focus->mask == i) add_vertices(overlay, at, to_comp);
    }
}

bool selected(const document::Selection& selection, std::uint64_t layer) {
    return std::find(selection.layers.begin(), selection.layers.end(), layer) != selection.layers.end();
}

// The focused mask's vertices when its layer is not among the selected ones (those add
// their own), the edited shape path and the pen's points.
void add_edited_paths(const Editor& editor, const document::Selection& selection, ViewerOverlay& overlay) {
    if (selection.focus && !selected(selection, selection.focus->layer)) {
        const model::Layer* layer = commands::layer_in_view(editor, selection.focus->layer);
        if (layer && selection.focus->mask < layer->masks.size()) {
            const animation::Path at = animation::animated_value_at(layer->masks[selection.focus->mask].path,
                                                                    commands::layer_time_at_playhead(editor, *layer));
            add_vertices(overlay, at,
                         layer_to_comp(commands::drawn_outline(editor, layer->id),
                                       commands::world_at_playhead(editor, layer->id)));
        }
    }
    if (selection.shape_item) {
        const document::ShapeItemRef& item = *selection.shape_item;
        if (const auto shape = commands::shape_path_in_comp(editor, item.layer, item.path)) {
            add_vertices(overlay, shape->path, shape->to_comp);
            overlay.paths.push_back(outline_of(shape->path, shape->to_comp, outline_tolerance(editor)));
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
    // A composition in view means a current document.
    const document::Selection& selection = document::current_session(editor.documents)->selection;
    for (const std::uint64_t id : selection.layers)
        if (const model::Layer* layer = commands::layer_in_view(editor, id))
            add_layer(editor, *layer, selection, overlay);
    add_edited_paths(editor, selection, overlay);
    overlay.follow_squares = commands::track_point_boxes(editor);
    overlay.caret = commands::text_caret_geometry(editor);
    overlay.grid = editor.show_grid;
    overlay.safe = editor.show_safe_areas;
    return overlay;
}

}  // namespace editor::paint
