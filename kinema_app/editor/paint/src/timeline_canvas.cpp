/*
 * Paints the timeline's prepared shapes into the window's scene and records in the editor where
 * the canvas lies. Shapes arrive in canvas-local pixels; a visitor drops those it cannot draw or
 * that lie outside, and shifts the rest by the canvas origin. The clip is pushed before the shapes
 * and popped after them, then the drag listeners are registered. Key markers take their own route:
 * one function computes the outline and another fills it.
 */
#include "editor/paint/timeline_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "editor/commands/timeline_pointer.hpp"
#include "platform/clamp.hpp"
#include "pointer_listeners.hpp"
#include "scene_paths.hpp"

namespace editor::paint {

namespace {

// cos and sin of k * 30 degrees for k = 0..11, exact where they are 0 or 1.
constexpr float kCos30 = 0.8660254f;
constexpr gui::Point kTwelfths[] = {
    {1, 0},  {kCos30, 0.5f},   {0.5f, kCos30},   {0, 1},  {-0.5f, kCos30}, {-kCos30, 0.5f},
    {-1, 0}, {-kCos30, -0.5f}, {-0.5f, -kCos30}, {0, -1}, {0.5f, -kCos30}, {kCos30, -0.5f},
};

// Whether the points, widened by `margin`, reach into the canvas (local pixels, so the
// canvas is (0, 0) to its size); what lies wholly outside is clipped away anyway.
bool reaches(const std::vector<gui::Point>& points, gui::Size canvas, float margin) {
    if (points.empty()) return false;
    float x0 = points.front().x, y0 = points.front().y, x1 = x0, y1 = y0;
    for (const gui::Point& p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A stroke's margin can keep a shape whose points lie outside: on a canvas 300 wide, a
    // leftmost point at 302 is culled with margin 0 but kept with margin 3, as 299 is not beyond
    // 300. NaN fails these comparisons, so it does not cull; path_through drops such points later.
    return !(x1 + margin < 0 || y1 + margin < 0 || x0 - margin > canvas.width || y0 - margin > canvas.height);
}

struct ShapePainter {
    gui::Window& window;
    gui::Point origin;
    gui::Size canvas;
    void operator()(const timeline_shape::Rect& r) const {
        const bool sound = std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
                           std::isfinite(r.size.height) && r.size.width >= 0 && r.size.height >= 0;
        if (!sound) return;
        const bool inside = r.origin.x <= canvas.width && r.origin.y <= canvas.height &&
                            r.origin.x + r.size.width >= 0 && r.origin.y + r.size.height >= 0;
        if (!inside) return;
        // The radius is capped at half the shorter side, so a 20 by 6 rectangle asking for 5 gets
        // 3.
        const float radius = std::min(platform::not_negative(r.radius), std::min(r.size.width, r.size.height) / 2);
        paint_quad(window, {{origin + r.origin, r.size}, gui::Fill::solid(r.color), gui::Corners::all(radius), {}, {}});
    }
    void operator()(const timeline_shape::Polygon& p) const {
        if (reaches(p.points, canvas, 0))
            fill_or_stroke(window, std::span<const gui::Point>(p.points), origin, true, p.color, 0);
    }
    void operator()(const timeline_shape::Polyline& p) const {
        // A width that is not a positive number would fill the line instead.
        if (!(std::isfinite(p.width) && p.width > 0)) return;
        if (reaches(p.points, canvas, p.width))
            fill_or_stroke(window, std::span<const gui::Point>(p.points), origin, false, p.color, p.width);
    }
};

}  // namespace

void record_canvas_bounds(const controller::WeakEditor& editor, gui::Bounds bounds, gui::Window& window,
                          gui::App& app) {
    // Bounds that are not numbers would never equal the kept ones and redraw every frame.
    const bool finite = std::isfinite(bounds.origin.x) && std::isfinite(bounds.origin.y) &&
                        std::isfinite(bounds.size.width) && std::isfinite(bounds.size.height);
    if (!finite) return;
    const std::optional<controller::EditorEntity> entity = editor.upgrade();
    if (!entity) return;
    const bool changed = app.update(*entity, [&](Editor& e, gui::Context<Editor>&) {
        // Compared before the new bounds overwrite the old ones. Once the layout settles the two
        // are equal and no further refresh is asked for.
        const bool differ = e.timeline_bounds != bounds;
        e.timeline_bounds = bounds;
        return differ;
    });
    if (changed) window.refresh();
}

void paint_timeline_canvas(TimelineCanvas canvas, gui::Bounds bounds, gui::Window& window, gui::App&) {
    window.scene().push(gui::PushClip{bounds, {}});
    const ShapePainter paint{window, bounds.origin, bounds.size};
    for (const TimelineShape& shape : canvas.shapes) std::visit(paint, shape);
    // Must match the push above, or the clip would also apply to whatever the window paints next.
    window.scene().push(gui::PopClip{});

    listen_to_pointer(window, canvas.editor, commands::timeline_drag_move, commands::timeline_drag_end);
}

// With r = 5 the diamond spans 10 pixels, the round shape 9 and the square 8. A kind that is
// neither linear nor bezier gets the square.
std::vector<gui::Point> key_marker_points(animation::Interp kind, float cx, float cy, float r) {
    if (kind == animation::Interp::Linear) return {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}};
    if (kind == animation::Interp::Bezier) {
        const float radius = 0.9f * r;
        std::vector<gui::Point> points;
        points.reserve(std::size(kTwelfths));
        for (const gui::Point& unit : kTwelfths) points.push_back({cx + radius * unit.x, cy + radius * unit.y});
        return points;
    }
    const float s = 0.8f * r;
    return {{cx - s, cy - s}, {cx + s, cy - s}, {cx + s, cy + s}, {cx - s, cy + s}};
}

void paint_key_marker(std::vector<gui::Point> points, gui::Hsla color, gui::Bounds bounds, gui::Window& window) {
    // Only the origin of `bounds` is used, so a marker larger than its element is not clipped
    // here.
    fill_or_stroke(window, std::span<const gui::Point>(points), bounds.origin, true, color, 0);
}

}  // namespace editor::paint
