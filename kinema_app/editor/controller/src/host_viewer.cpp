// The viewer canvas as the commands see it; with no canvas each change does nothing.
#include <algorithm>

#include "canvas/gpu_canvas.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "gui/window/window.hpp"

namespace editor::controller {

namespace {

canvas::surface::ViewPoint view_point(ViewerPoint p) { return {p.x, p.y}; }

}  // namespace

// Every method below that touches the canvas starts here. The result is empty both when there is
// no editor and when the editor has no canvas yet, so callers need a single test for the two
// cases.
std::optional<gui::Entity<canvas::surface::GpuCanvas>> AppEditorHost::canvas() const {
    const Editor* e = editor();
    return e ? e->views.canvas : std::nullopt;
}

// A zoom or pan of the user's ends a fit still waiting for the viewer's next layout.
void AppEditorHost::zoom_viewer_by(double factor, ViewerPoint anchor) {
    const auto c = canvas();
    if (!c) return;
    // editor() needs no test of its own here, because canvas() gives a value only when editor() is
    // not null.
    editor()->fit_pending = false;
    canvas::surface::canvas_zoom_by(app_, *c, factor, view_point(anchor));
}

void AppEditorHost::set_viewer_zoom(double zoom, ViewerPoint anchor) {
    const auto c = canvas();
    if (!c) return;
    editor()->fit_pending = false;
    canvas::surface::canvas_set_zoom(app_, *c, zoom, view_point(anchor));
}

void AppEditorHost::pan_viewer_by(double dx, double dy) {
    const auto c = canvas();
    if (!c) return;
    editor()->fit_pending = false;
    canvas::surface::canvas_pan_by(app_, *c, dx, dy);
}

ViewerPoint AppEditorHost::viewer_size() const {
    const auto c = canvas();
    if (!c) return {1, 1};
    const canvas::surface::GpuCanvas& g = app_.read(*c);
    // With no canvas the size is 1 by 1, and each side of a real one is raised to at least 1, so a
    // caller can divide by it. A viewport of 0 by 600 gives {1, 600}.
    return {std::max(g.viewport_width, 1.0), std::max(g.viewport_height, 1.0)};
}

std::optional<ViewerPoint> AppEditorHost::viewer_origin() const {
    const auto c = canvas();
    if (!c) return std::nullopt;
    const canvas::surface::BoundsCell& cell = *app_.read(*c).bounds;
    // A canvas can exist before its first layout, and its origin then means nothing, so the answer
    // is empty rather than a point at zero.
    if (!cell.has_bounds) return std::nullopt;
    return ViewerPoint{cell.bounds.origin.x, cell.bounds.origin.y};
}

std::optional<canvas::surface::ViewTransform> AppEditorHost::viewer_view() const {
    const auto c = canvas();
    if (!c) return std::nullopt;
    const canvas::surface::GpuCanvas& g = app_.read(*c);
    if (!g.bounds->has_bounds) return std::nullopt;  // not laid out, so never painted
    return g.view;
}

// The view's zoom times the window's scale factor: a zoom of 0.5 in a window of scale 2 gives 1. A
// missing canvas or window counts as 1, so the result is usable in either case.
double AppEditorHost::viewer_pixel_zoom() const {
    const auto c = canvas();
    const double zoom = c ? app_.read(*c).view.zoom : 1.0;
    const gui::Window* w = window();
    return zoom * (w ? w->scale_factor() : 1.0);
}

void AppEditorHost::redraw_viewer() {
    if (const auto c = canvas()) canvas::surface::canvas_redraw(app_, *c);
}

void AppEditorHost::playback_began() {
    if (const auto c = canvas()) canvas::surface::canvas_start_live(app_, *c);
}

void AppEditorHost::playback_ended() {
    if (const auto c = canvas()) canvas::surface::canvas_stop_live(app_, *c);
}

}  // namespace editor::controller
