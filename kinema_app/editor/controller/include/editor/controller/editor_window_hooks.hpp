#pragma once
// The editor's observers of the application's preferences and of its window's appearance.
// Each lives in `Editor::subscriptions`, so it ends with the editor.

#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/window/window.hpp"

namespace editor::controller {

// The preview store's budget follows the preferences, and the editor renders again.
void on_preferences_changed(Editor& editor, gui::Context<Editor>& cx);
// Subscribes `on_preferences_changed` to every change of the installed preferences.
void observe_preferences(Editor& editor, gui::Context<Editor>& cx);

// The theme follows the window's new appearance, and the window redraws.
void on_appearance_changed(gui::Window& window, gui::App& app);
// Keeps `window` as the editor's window and follows its appearance from then on.
void attach_window(Editor& editor, gui::Window& window);

}  // namespace editor::controller
