#include "editor/paint/timeline_canvas.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "editor/commands/timeline_pointer.hpp"
#include "pointer_listeners.hpp"
#include "scene_paths.hpp"

namespace editor::paint {

namespace {

void fill_or_stroke(gui::Window& window, const std::vector<gui::Point>& points, gui::Point origin, bool closed,
                    gui::Hsla color, float stroke_width) {
    paint_path(window, path_through(std::span<const gui::Point>(points), origin, closed), color, stroke_width);
}

// Whether the points, widened by `margin`, reach into the canvas (local pixels, so the
// canvas is (0, 0) to its size); what lies wholly outside is clipped away anyway.
bool reaches(const std::vector<gui::Point>& points, gui::Size canvas, float margin) {
    if (points.empty()) return false;
    float x0 = points.front().x, y0 = points.front().y, x1 = x0, y1 = y0;
    for (const gui::Point& p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return !(x1 + margin < 0 || y1 + margin < 0 || x0 - margin > canvas.width || y0 - margin > canvas.height);
}

struct ShapePainter {
    gui::Window& window;
    gui::Point origin;
    gui::Size canvas;
    void operator()(const timeline_shape::Rect& r) const {
        // Written so that a rect with a coordinate that is not a number is passed over too.
        const bool inside = r.origin.x <= canvas.width && r.origin.y <= canvas.height &&
                            r.origin.x + r.size.width >= 0 && r.origin.y + r.size.height >= 0;
        if (!inside) return;
        window.scene().push(gui::QuadPrimitive{
            {origin + r.origin, r.size}, gui::Fill::solid(r.color), gui::Corners::all(r.radius), {}, {}});
    }
    void operator()(const timeline_shape::Polygon& p) const {
        if (reaches(p.points, canvas, 0)) fill_or_stroke(window, p.points, origin, true, p.color, 0);
    }
    void operator()(const timeline_shape::Polyline& p) const {
        if (reaches(p.points, canvas, p.width)) fill_or_stroke(window, p.points, origin, false, p.color, p.width);
    }
};

}  // namespace

void record_canvas_bounds(const controller::WeakEditor& editor, gui::Bounds bounds, gui::Window& window,
                          gui::App& app) {
    const std::optional<controller::EditorEntity> entity = editor.upgrade();
    if (!entity) return;
    const bool changed = app.update(*entity, [&](Editor& e, gui::Context<Editor>&) {
        const bool differ = e.timeline_bounds != bounds;
        e.timeline_bounds = bounds;
        return differ;
    });
    if (changed) window.refresh();
}

void paint_timeline_canvas(TimelineCanvas canvas, gui::Bounds bounds, gui::Window& window, gui::App&) {
    window.scene().push(gui::PushClip{bounds, {}});
    window.push_clip(bounds, {});
    const ShapePainter paint{window, bounds.origin, bounds.size};
    for (const TimelineShape& shape : canvas.shapes) std::visit(paint, shape);
    canvas.shapes.clear();
    window.pop_clip();
    window.scene().push(gui::PopClip{});

    listen_to_pointer(window, canvas.editor, commands::timeline_drag_move, commands::timeline_drag_end);
}

void paint_key_marker(std::vector<gui::Point> points, gui::Hsla color, gui::Bounds bounds, gui::Window& window) {
    fill_or_stroke(window, points, bounds.origin, true, color, 0);
}

}  // namespace editor::paint
