#include "editor/paint/stroke_polyline.hpp"

#include <cmath>

#include "scene_paths.hpp"

namespace editor::paint {

void stroke_polyline(gui::Window& window, std::span<const platform::geometry::Point> points, bool closed,
                     gui::Hsla color, gui::Point origin, float width) {
    if (!(std::isfinite(width) && width > 0)) return;  // it would be filled
    fill_or_stroke(window, points, origin, closed, color, width);
}

gui::Hsla selection_accent(gui_kit::ThemeMode mode) {
    if (mode == gui_kit::ThemeMode::Dark) return {0.60555553f, 1.0f, 0.64705884f, 1.0f};
    return {0.60301507f, 0.9170507f, 0.5745098f, 1.0f};
}

}  // namespace editor::paint
