#include "editor/paint/timeline_canvas.hpp"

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

struct ShapePainter {
    gui::Window& window;
    gui::Point origin;
    void operator()(const timeline_shape::Rect& r) const {
        window.scene().push(gui::QuadPrimitive{{origin + r.origin, r.size},
                                               gui::Fill::solid(r.color),
                                               gui::Corners::all(r.radius),
                                               {},
                                               {}});
    }
    void operator()(const timeline_shape::Polygon& p) const { fill_or_stroke(window, p.points, origin, true, p.color, 0); }
    void operator()(const timeline_shape::Polyline& p) const {
        fill_or_stroke(window, p.points, origin, false, p.color, p.width);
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
    const ShapePainter paint{window, bounds.origin};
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
