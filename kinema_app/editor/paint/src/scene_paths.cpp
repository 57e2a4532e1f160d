/*
 * Pushes paths and quads to the window's scene, their colours adjusted by the window's opacity
 * after it is clamped.
 */
#include "scene_paths.hpp"

#include <utility>

#include "platform/clamp.hpp"

namespace editor::paint {

void paint_path(gui::Window& window, std::vector<gui::PathCommand> commands, gui::Hsla color, float stroke_width) {
    // path_through reports unusable points as an empty list, and this test turns that into drawing
    // nothing.
    if (commands.empty()) return;
    const float opacity = platform::clamp01(window.opacity());
    window.scene().push(gui::PathPrimitive{std::move(commands), color.opacity(opacity), stroke_width});
}

void paint_quad(gui::Window& window, gui::QuadPrimitive quad) {
    const float opacity = platform::clamp01(window.opacity());
    quad.background.color = quad.background.color.opacity(opacity);
    quad.border_color = quad.border_color.opacity(opacity);
    window.scene().push(std::move(quad));
}

}  // namespace editor::paint
