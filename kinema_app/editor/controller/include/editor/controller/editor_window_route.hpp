#pragma once
// Editor steps asked for from outside the editor's updates (the start screen's cards, the
// sheets, the shell, the assistant's calls). Each is deferred to the end of the current
// update and then runs in its window and in an update of the editor; when the window or
// the editor is gone by then, the step is dropped unrun and nothing is reported. Steps
// deferred in one update run in the order they were asked for. Main thread only.

#include <functional>

#include "editor/controller/editor_entity.hpp"
#include "gui/app/app.hpp"

namespace gui {
class Window;
}

namespace editor::controller {

// Runs `step` now, in an update of `editor`, while `window` is open; answers whether it ran.
bool run_window_step(gui::App& app, gui::WindowHandle window, const WeakEditor& editor, const EditorStep& step);

// Runs `step` on the application's editor in the main window, later.
void run_in_editor_window(gui::App& app, EditorStep step);

// Runs `step` on `editor` in `window`, later.
void run_in_window(gui::App& app, gui::WindowHandle window, WeakEditor editor, EditorStep step);

// Runs `step`, which touches no editor, in `window`, later.
void run_in_window(gui::App& app, gui::WindowHandle window, std::function<void(gui::Window&, gui::App&)> step);

}  // namespace editor::controller
