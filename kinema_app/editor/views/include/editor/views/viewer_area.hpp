#pragma once
// The viewer: the editor's canvas showing the composition in view, the guides and handles
// drawn over it, the pointer's presses and wheel, and a call to action while the
// composition is empty.

#include "editor/controller/editor_entity.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// Built each frame of `window`: fits the canvas when the editor waits for a fit and the
// canvas has been laid out, brings the canvas's colours up to date with the theme and the
// checkerboard switch, and takes the canvas's frame for this render.
gui::AnyElement viewer_area(gui::App& app, const controller::EditorEntity& editor, gui::Window& window);

}  // namespace editor::views
