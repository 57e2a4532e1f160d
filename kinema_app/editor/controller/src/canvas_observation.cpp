/*
 * Observes the canvas and repeats each of its change notices as the editor's own.
 */
#include "editor/controller/canvas_observation.hpp"

#include "canvas/gpu_canvas.hpp"

namespace editor::controller {

void attach_canvas(Editor& editor, gui::Context<Editor>& cx, gui::Entity<canvas::surface::GpuCanvas> canvas) {
    // Subscribes first, because the next line moves `canvas` away.
    editor.subscriptions.push_back(cx.observe(canvas, on_canvas_changed));
    editor.views.canvas = std::move(canvas);
}

void on_canvas_changed(Editor&, gui::Context<Editor>& cx) { cx.notify(); }

}  // namespace editor::controller
