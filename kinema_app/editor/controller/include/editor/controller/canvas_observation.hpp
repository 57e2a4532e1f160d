#pragma once
// The editor's viewer canvas: handed to the editor once it is made, and watched from then on
// so that the editor's views (zoom display, viewer bar) follow each of its changes.

#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/app/entity.hpp"

namespace editor::controller {

// Keeps `canvas` as the editor's viewer canvas and observes it for as long as the editor lives.
void attach_canvas(Editor& editor, gui::Context<Editor>& cx, gui::Entity<canvas::surface::GpuCanvas> canvas);

// Each change of the canvas: the editor renders again.
void on_canvas_changed(Editor& editor, gui::Context<Editor>& cx);

}  // namespace editor::controller
