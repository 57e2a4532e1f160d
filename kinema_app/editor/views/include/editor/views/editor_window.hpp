#pragma once
// The editor window's whole render: the window's title, and the root element "kinema" under
// the editor's key context holding the title bar, the body (the main view while a document is
// current, else the start screen), the guided tour and the toast host over everything. The root
// carries the shell's window actions, the files dropped on the window and every editor action.
// The help button flips `show_learn_panel`, but no learn panel is drawn beside the body yet:
// it comes with the Settings and learning work.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/input/focus.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// `focus` is the root's own handle, through which the editor's keys reach it.
gui::AnyElement render_editor_window(const Editor& editor, const controller::WeakEditor& weak,
                                     const gui::FocusHandle& focus, gui::Window& window, gui::App& app);

// Sends the shell's toasts to the toast host that the editor window draws.
void install_window_toasts(gui::App& app);

}  // namespace editor::views
