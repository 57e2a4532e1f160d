/*
 * Changes a canvas on request: zoom, pan, fit, colours and live drawing. These run through
 * change_canvas, which marks the picture as out of date and notifies, so the next prepared frame
 * draws again; canvas_notify only notifies. Zoom steps meet in zoom_to, where the view maths
 * applies the limits and holds the anchor. The caret function changes nothing and maps points
 * through the current view.
 */
#include <cmath>

#include "canvas/gpu_canvas.hpp"

namespace canvas::surface {

namespace {

// Runs `change` on the canvas inside an update, then asks for a new frame.
template <class F>
void change_canvas(gui::App& app, const CanvasHandle& canvas, F&& change) {
    app.update(canvas, [&](GpuCanvas& c, gui::Context<GpuCanvas>& cx) {
        change(c);
        c.presentation.redraw = true;
        cx.notify();
    });
}

void zoom_to(gui::App& app, const CanvasHandle& canvas, double factor, bool relative, ViewPoint anchor) {
    change_canvas(app, canvas, [&](GpuCanvas& c) {
        const double z = relative ? c.view.zoom * factor : factor;
        c.view = viewer_transform(c.view, c.zoom_limits, z, anchor);
    });
}

}  // namespace

void canvas_zoom_in(gui::App& app, const CanvasHandle& canvas, ViewPoint anchor) {
    zoom_to(app, canvas, 1.25, true, anchor);
}

void canvas_zoom_out(gui::App& app, const CanvasHandle& canvas, ViewPoint anchor) {
    // 0.8 is 1 / 1.25, so a step out undoes a step in unless a limit cut one of them short.
    zoom_to(app, canvas, 0.8, true, anchor);
}

void canvas_zoom_actual(gui::App& app, const CanvasHandle& canvas, ViewPoint anchor) {
    zoom_to(app, canvas, 1.0, false, anchor);
}

void canvas_zoom_by(gui::App& app, const CanvasHandle& canvas, double factor, ViewPoint anchor) {
    zoom_to(app, canvas, factor, true, anchor);
}

void canvas_set_zoom(gui::App& app, const CanvasHandle& canvas, double zoom, ViewPoint anchor) {
    zoom_to(app, canvas, zoom, false, anchor);
}

void canvas_pan_by(gui::App& app, const CanvasHandle& canvas, double dx, double dy) {
    change_canvas(app, canvas, [&](GpuCanvas& c) {
        // One bad delta drops the whole pan, since a NaN or infinity added to the pan would stay
        // there. The redraw still happens.
        if (!std::isfinite(dx) || !std::isfinite(dy)) return;
        c.view.pan_x += dx;
        c.view.pan_y += dy;
    });
}

void canvas_fit_rect(gui::App& app, const CanvasHandle& canvas, double x0, double y0, double x1, double y1) {
    change_canvas(app, canvas, [&](GpuCanvas& c) {
        c.view = fit_view_rect(c.view, c.zoom_limits, c.viewport_width, c.viewport_height, x0, y0, x1, y1);
    });
}

ViewerColours viewer_colours(Rgb colour, bool checker, bool dark) {
    ViewerColours colours;
    colours.canvas = colour;
    colours.checker = checker;
    colours.check_a = dark ? Rgb{0.23f, 0.23f, 0.25f} : Rgb{1.0f, 1.0f, 1.0f};
    colours.check_b = dark ? Rgb{0.17f, 0.17f, 0.19f} : Rgb{0.9f, 0.9f, 0.92f};
    return colours;
}

void canvas_set_colours(gui::App& app, const CanvasHandle& canvas, Rgb colour, bool checker, bool dark) {
    change_canvas(app, canvas, [&](GpuCanvas& c) { c.source->set_colours(viewer_colours(colour, checker, dark)); });
}

void canvas_start_live(gui::App& app, const CanvasHandle& canvas) {
    change_canvas(app, canvas, [](GpuCanvas& c) { c.source->set_live(true); });
}

void canvas_stop_live(gui::App& app, const CanvasHandle& canvas) {
    change_canvas(app, canvas, [](GpuCanvas& c) { c.source->set_live(false); });
}

void canvas_redraw(gui::App& app, const CanvasHandle& canvas) {
    // The empty change still sets the redraw flag.
    change_canvas(app, canvas, [](GpuCanvas&) {});
}

void canvas_notify(gui::App& app, const CanvasHandle& canvas) {
    // The redraw flag stays as it is, so a picture already drawn can be shown again.
    app.update(canvas, [](GpuCanvas&, gui::Context<GpuCanvas>& cx) { cx.notify(); });
}

std::optional<gui::Bounds> canvas_caret_rect(const GpuCanvas& canvas, const std::optional<CaretPoints>& caret,
                                             gui::Point element_origin) {
    if (!caret || !canvas.bounds->has_bounds) return std::nullopt;
    const ViewPoint top = forward_view_point(canvas.view, caret->top.x, caret->top.y);
    const ViewPoint bottom = forward_view_point(canvas.view, caret->bottom.x, caret->bottom.y);
    const float span = float(bottom.y - top.y);
    // A short, upside-down or NaN span gives a height of 1. At zoom 2 without rotation, points 20
    // apart give 40.
    const float height = span >= 1.0f ? span : 1.0f;
    return gui::Bounds{{element_origin.x + float(top.x), element_origin.y + float(top.y)}, {1.0f, height}};
}

}  // namespace canvas::surface
