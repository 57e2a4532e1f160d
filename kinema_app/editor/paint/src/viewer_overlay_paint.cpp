/*
 * Paints the viewer's guides and handles. Composition points pass through one mapper into viewer
 * units, and the viewer's origin is added when they become window pixels. Handle sizes, anchor
 * arms and line widths are applied after the mapping, so they keep their size on screen at any
 * zoom. The entry function binds text input first, pushes the guides from the grid up to the
 * follow squares, and registers the drag listeners last.
 */
#include "editor/paint/viewer_overlay.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/viewer_drag.hpp"
#include "editor/paint/stroke_polyline.hpp"
#include "placed_text_input.hpp"
#include "platform/geometry/affine.hpp"
#include "pointer_listeners.hpp"
#include "scene_paths.hpp"

namespace editor::paint {

namespace {

constexpr float kHandleSize = 8;
constexpr double kAnchorArm = 7;
constexpr float kThinLine = 1;
constexpr float kLine = 1.5f;
constexpr float kCaretLine = 2;

using Point = OverlayPoint;

// Composition to viewer units, before the viewer's origin is added.
struct Mapper {
    // Refers to the caller's transform, so a mapper must not be kept beyond the paint call.
    const canvas::surface::ViewTransform& view;
    Point operator()(Point p) const {
        const canvas::surface::ViewPoint v = canvas::surface::forward_view_point(view, p.x, p.y);
        return {v.x, v.y};
    }
};

// A viewer point in the window, in the scene's 32-bit floats.
gui::Point on_screen(Point viewer, gui::Point origin) {
    return {origin.x + static_cast<float>(viewer.x), origin.y + static_cast<float>(viewer.y)};
}

void square_handle(gui::Window& window, Point viewer, gui::Point origin, gui::Hsla accent) {
    const gui::Point at = on_screen(viewer, origin);
    // paint_quad pushes whatever it is given, unlike the line painters, whose points path_through
    // checks, so the test has to stand here.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
    // The square is centred on the point: a handle at (100, 50) covers 96 to 104 across and 46 to
    // 54 down.
    paint_quad(window, {{{at.x - kHandleSize / 2, at.y - kHandleSize / 2}, {kHandleSize, kHandleSize}},
                        gui::Fill::solid({0, 0, 1, 1}),
                        gui::Corners::all(1),
                        gui::Edges<float>::all(1),
                        accent});
}

void line(gui::Window& window, Point a, Point b, gui::Hsla color, gui::Point origin, float width) {
    const std::array<Point, 2> points{a, b};
    stroke_polyline(window, points, false, color, origin, width);
}

void outline(gui::Window& window, const OverlayRect& r, const Mapper& map, gui::Hsla color, gui::Point origin,
             float width) {
    const std::array<Point, 4> corners{map({r.x0, r.y0}), map({r.x1, r.y0}), map({r.x1, r.y1}), map({r.x0, r.y1})};
    stroke_polyline(window, corners, true, color, origin, width);
}

void paint_grid(gui::Window& window, const OverlayRect& frame, const Mapper& map, gui::Hsla accent, gui::Point origin) {
    // Only the frame's size is used and the lines are counted from 0, which relies on
    // viewer_overlay placing the frame at (0, 0).
    const double width = frame.x1 - frame.x0, height = frame.y1 - frame.y0;
    // A 1920 by 1080 frame gets a spacing of 160: vertical lines at 160 to 1760 and horizontal
    // ones at 160 to 960. The spacing is at least a twelfth of the longer side, so neither
    // direction has more than 11 lines; the floor of 8 keeps small frames from filling up.
    const double spacing = std::max(std::max(width, height) / 12, 8.0);
    const gui::Hsla color = accent.opacity(0.35f);
    // Multiples of the spacing, so that rounding never puts a line on the far edge.
    const auto inside = [&](int k, double length) { return k * spacing < length * (1 - 1e-9); };
    for (int k = 1; inside(k, width); ++k)
        line(window, map({k * spacing, 0}), map({k * spacing, height}), color, origin, kThinLine);
    for (int k = 1; inside(k, height); ++k)
        line(window, map({0, k * spacing}), map({width, k * spacing}), color, origin, kThinLine);
}

void paint_safe_margins(gui::Window& window, const OverlayRect& frame, const Mapper& map, gui::Point origin) {
    const double width = frame.x1 - frame.x0, height = frame.y1 - frame.y0;
    const double shorter = std::min(width, height);
    for (const double share : {0.05, 0.1}) {
        // Both insets come from the shorter side, so the margin is equally deep on all four sides:
        // 54 and 108 units for 1920 by 1080.
        const double inset = share * shorter;
        outline(window, {inset, inset, width - inset, height - inset}, map, {0, 0, 1, 0.6f}, origin, kThinLine);
    }
}

void paint_layer_box(gui::Window& window, const LayerBox& box, const Mapper& map, gui::Hsla accent, gui::Point origin) {
    if (!commands::usable_outline(box)) return;
    const double x0 = box.x, y0 = box.y, x1 = box.x + box.width, y1 = box.y + box.height;
    const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    const document::Affine2 to_comp = commands::placement(box);
    // The layer's affine must come first, then the view. Handles are placed by their centre alone,
    // so they stay upright squares on a rotated layer.
    const auto place = [&](Point p) { return map(platform::geometry::apply(to_comp, p)); };
    const std::array<Point, 4> corners{place({x0, y0}), place({x1, y0}), place({x1, y1}), place({x0, y1})};
    stroke_polyline(window, corners, true, accent, origin, kLine);
    // Corners and edge midpoints in turn around the box.
    const std::array<Point, 8> handles{
        {{x0, y0}, {xm, y0}, {x1, y0}, {x1, ym}, {x1, y1}, {xm, y1}, {x0, y1}, {x0, ym}}};
    for (const Point& h : handles) square_handle(window, place(h), origin, accent);
}

void paint_anchor(gui::Window& window, Point viewer, gui::Hsla accent, gui::Point origin) {
    // `viewer` is already mapped, so the arms are 7 viewer units long whatever the zoom.
    line(window, {viewer.x - kAnchorArm, viewer.y}, {viewer.x + kAnchorArm, viewer.y}, accent, origin, kLine);
    line(window, {viewer.x, viewer.y - kAnchorArm}, {viewer.x, viewer.y + kAnchorArm}, accent, origin, kLine);
}

void paint_marquee(gui::Window& window, const std::pair<Point, Point>& corners, const Mapper& map, gui::Hsla accent,
                   gui::Point origin) {
    const gui::Point a = on_screen(map(corners.first), origin), b = on_screen(map(corners.second), origin);
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    // A drag may run in any direction, so the corners are sorted to keep the size from going
    // negative: from (200, 150) to (120, 90) the box starts at (120, 90) and measures 80 by 60.
    const gui::Point lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const gui::Point hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    paint_quad(window, {{lo, {hi.x - lo.x, hi.y - lo.y}},
                        gui::Fill::solid(accent.opacity(0.12f)),
                        {},
                        gui::Edges<float>::all(1),
                        accent});
}

Point centre(const OverlayRect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }

void paint_follow_squares(gui::Window& window, const std::vector<OverlayRect>& squares, const Mapper& map,
                          gui::Hsla accent, gui::Point origin) {
    // Exactly four squares are joined into a ring by their centres, the last back to the first
    // through the modulo below. With another count each square stands alone.
    const bool joined = squares.size() == 4;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const OverlayRect& s = squares[i];
        const Point c = centre(s);
        if (joined) line(window, map(c), map(centre(squares[(i + 1) % 4])), accent, origin, kThinLine);
        outline(window, s, map, accent, origin, kLine);
        // The cross is measured in composition units before mapping, so it grows with the zoom
        // along with its square, unlike the anchor's arms. A square 60 wide gets arms of 10.
        const double arm = s.width() / 6;
        line(window, map({c.x - arm, c.y}), map({c.x + arm, c.y}), accent, origin, kLine);
        line(window, map({c.x, c.y - arm}), map({c.x, c.y + arm}), accent, origin, kLine);
    }
}

// The caret's segment as a box in the window, at least one pixel wide.
std::optional<gui::Bounds> caret_box(const ViewerOverlay& overlay, const Mapper& map, gui::Point origin) {
    if (!overlay.caret) return std::nullopt;
    const gui::Point a = on_screen(map(overlay.caret->first), origin);
    const gui::Point b = on_screen(map(overlay.caret->second), origin);
    // A degenerate drawn box maps to no place the input method could use.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return std::nullopt;
    // An upright caret has no width of its own: from (100, 40) to (100, 64) the box becomes 1 by
    // 24 at (100, 40). The height is left as it is.
    return gui::Bounds{{std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(1.0f, std::abs(a.x - b.x)), std::abs(a.y - b.y)}};
}

void bind_text_input(OverlayPainter& state, std::optional<gui::Bounds> caret, gui::Window& window) {
    // These tests must precede the lines below, which dereference the focus handle and hand on the
    // text input.
    if (!state.typing || !state.canvas_focus || !state.text_input || !state.editor.upgrade()) return;
    if (!window.is_focused(state.canvas_focus->id())) return;
    // Moves the handler out of `state`, so binding can happen once per paint; the other fields
    // stay usable.
    window.handle_input(*state.canvas_focus, placed_text_input(std::move(state.text_input), caret));
}

}  // namespace

void paint_viewer_overlay(OverlayPainter state, ViewerOverlay overlay, gui::Bounds bounds,
                          const canvas::surface::ViewTransform& view, gui::Window& window, gui::App&) {
    const gui::Point origin = bounds.origin;
    const gui::Hsla accent = state.accent;
    const Mapper map{view};
    bind_text_input(state, caret_box(overlay, map, origin), window);
    if (overlay.frame) {
        if (overlay.grid) paint_grid(window, *overlay.frame, map, accent, origin);
        if (overlay.safe) paint_safe_margins(window, *overlay.frame, map, origin);
    }
    if (overlay.region) outline(window, *overlay.region, map, accent, origin, kLine);
    for (const OverlayPath& path : overlay.paths) {
        // The points are mapped beforehand because stroke_polyline only adds the origin and knows
        // nothing of the view.
        std::vector<Point> mapped;
        mapped.reserve(path.points.size());
        for (const Point& p : path.points) mapped.push_back(map(p));
        stroke_polyline(window, mapped, path.closed, accent, origin, kLine);
    }
    for (const Point& p : overlay.point_markers) square_handle(window, map(p), origin, accent);
    for (const LayerBox& box : overlay.layer_boxes) paint_layer_box(window, box, map, accent, origin);
    for (const Point& p : overlay.anchors) paint_anchor(window, map(p), accent, origin);
    for (const Point& p : overlay.vertices) square_handle(window, map(p), origin, accent);
    if (overlay.marquee) paint_marquee(window, *overlay.marquee, map, accent, origin);
    if (overlay.caret) line(window, map(overlay.caret->first), map(overlay.caret->second), accent, origin, kCaretLine);
    paint_follow_squares(window, overlay.follow_squares, map, accent, origin);
    // Registered even when the overlay is empty, so a drag in progress still receives its moves
    // and its release.
    listen_to_pointer(window, state.editor, commands::viewer_drag_move, commands::viewer_drag_end);
}

}  // namespace editor::paint
