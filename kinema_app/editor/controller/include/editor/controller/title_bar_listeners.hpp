#pragma once
// The listeners of the editor window's outermost element: the shell's window actions that
// bubble up to it from anywhere in the editor, and the files dropped on the window.

#include "editor/controller/editor_entity.hpp"
#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/preference_store.hpp"

namespace editor::controller {

// Zoom, minimise, the support mail and the appearance choice for the window; the dropped
// files open in `editor`, nothing once it is gone.
gui::Div attach_title_bar_listeners(gui::Div element, WeakEditor editor);

// Stores `mode` in the preferences (the defaults when none are installed) and shows it at once.
void apply_appearance_choice(shell::AppearanceMode mode, gui::App& app);

}  // namespace editor::controller
