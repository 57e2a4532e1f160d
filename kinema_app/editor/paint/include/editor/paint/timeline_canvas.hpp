#pragma once
// The timeline's canvas: the shapes its panel computes for a frame, where the canvas lay at
// its last prepaint, and the painters of the canvas and of the small key markers.

#include <variant>
#include <vector>

#include "animation/key.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui/color.hpp"
#include "gui/geometry.hpp"
#include "gui/window/window.hpp"

namespace editor::paint {

// Coordinates are canvas-local pixels.
namespace timeline_shape {
struct Rect {
    gui::Point origin;
    gui::Size size;
    gui::Hsla color;
    float radius = 0;
};
// Filled, closed from the last point back to the first.
struct Polygon {
    std::vector<gui::Point> points;
    gui::Hsla color;
};
// Stroked, open.
struct Polyline {
    std::vector<gui::Point> points;
    gui::Hsla color;
    float width = 1;
};
}  // namespace timeline_shape

using TimelineShape = std::variant<timeline_shape::Rect, timeline_shape::Polygon, timeline_shape::Polyline>;

struct TimelineCanvas {
    std::vector<TimelineShape> shapes;
    controller::WeakEditor editor;
};

// The canvas's prepaint: keeps `bounds` as the editor's timeline bounds (without a redraw
// of the editor's views) and redraws the window when they changed, so that whatever was
// laid out from the old bounds is corrected on the next frame.
void record_canvas_bounds(const controller::WeakEditor& editor, gui::Bounds bounds, gui::Window& window, gui::App& app);

// Draws the shapes in order inside `bounds`, clipped to them; for this frame it also listens
// to every pointer move and release in the window for the timeline's drags.
void paint_timeline_canvas(TimelineCanvas canvas, gui::Bounds bounds, gui::Window& window, gui::App& app);

// The outline of a key of interpolation `kind` around (cx, cy): a diamond for a linear key, a
// round twelve-sided shape for a bezier key and a square for a hold key; `r` is half the
// diamond's width.
std::vector<gui::Point> key_marker_points(animation::Interp kind, float cx, float cy, float r);

// Fills the polygon through `points` (element-local) in `color`.
void paint_key_marker(std::vector<gui::Point> points, gui::Hsla color, gui::Bounds bounds, gui::Window& window);

}  // namespace editor::paint
