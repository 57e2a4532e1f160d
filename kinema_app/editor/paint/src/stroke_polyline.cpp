/*
 * Strokes through the shared path painter, first turning away widths that are zero, negative or
 * not finite, since zero means fill there.
 */
#include "editor/paint/stroke_polyline.hpp"

#include <cmath>

#include "scene_paths.hpp"

namespace editor::paint {

void stroke_polyline(gui::Window& window, std::span<const platform::geometry::Point> points, bool closed,
                     gui::Hsla color, gui::Point origin, float width) {
    if (!(std::isfinite(width) && width > 0)) return;  // it would be filled
    fill_or_stroke(window, points, origin, closed, color, width);
}

}  // namespace editor::paint
