/*
 * Keeps the editor in step with the preferences and the window's appearance, through subscriptions
 * stored in the editor's own list.
 */
#include "editor/controller/editor_window_hooks.hpp"

#include "document/preview_frame_cache.hpp"
#include "shell/preference_store.hpp"
#include "startup/preferences/editor_preference_store.hpp"
#include "ui/appearance.hpp"

namespace editor::controller {

void on_preferences_changed(Editor& editor, gui::Context<Editor>& cx) {
    // Worked out again on any change of the preferences, whichever one it was.
    editor.preview_cache.budget = document::preview_budget(startup::read_preferences(cx.app()).preview_mb);
    cx.notify();
}

void observe_preferences(Editor& editor, gui::Context<Editor>& cx) {
    editor.subscriptions.push_back(cx.observe_global<shell::PreferencesGlobal>(on_preferences_changed));
}

void on_appearance_changed(gui::Window& window, gui::App& app) {
    // The appearance is applied before the refresh, so that the redraw already uses it.
    ui::follow_system_appearance(window.appearance(), app);
    window.refresh();
}

void attach_window(Editor& editor, gui::Window& window) {
    editor.subscriptions.push_back(window.observe_appearance(on_appearance_changed));
    // A handle is kept, not the reference, because the window may close before the editor is gone.
    editor.views.window = window.handle();
}

}  // namespace editor::controller
