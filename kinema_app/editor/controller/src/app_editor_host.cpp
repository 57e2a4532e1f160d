// The host's construction side: the hand-over of later steps, the editor's view state,
// clocks and preferences.
#include "editor/controller/app_editor_host.hpp"

#include <chrono>
#include <utility>

#include "gui/window/window.hpp"
#include "shell/data_folder.hpp"
#include "shell/preference_store.hpp"
#include "shell/quit_guard.hpp"
#include "shell/settings/apply_preferences.hpp"
#include "shell/toasts.hpp"
#include "startup/preferences/editor_preference_store.hpp"
#include "ui/appearance.hpp"

namespace editor::controller {

// The strong handle ends with this call, so the pointer is only borrowed. The methods here fetch
// it anew each time and treat null as an editor that is gone.
Editor* AppEditorHost::editor() const {
    const std::optional<EditorEntity> strong = editor_.upgrade();
    return strong ? &strong->value() : nullptr;
}

// Empty both when the editor is gone and when it has no window yet.
std::optional<gui::WindowHandle> AppEditorHost::window_handle() const {
    const Editor* e = editor();
    return e ? e->views.window : std::nullopt;
}

gui::Window* AppEditorHost::window() const {
    const std::optional<gui::WindowHandle> handle = window_handle();
    return handle ? app_.window(*handle) : nullptr;
}

// Returns a function that takes steps and runs each one on the editor when called. It does not
// postpone anything itself; the caller decides when to call it.
std::function<void(EditorStep)> AppEditorHost::later(bool window_bound) const {
    // A window-bound step without a window to be bound to has nowhere to run.
    std::optional<gui::WindowHandle> bound;
    if (window_bound) {
        bound = window_handle();
        if (!bound) return [](EditorStep) {};
    }
    // Holds the editor weakly, so a waiting step does not keep it alive. The window is the one the
    // editor had when `later` was called, even if it changes afterwards.
    return [&app = app_, weak = editor_, bound](EditorStep step) {
        // The window may have closed in the meantime. An unbound step skips this test and needs
        // just the editor.
        if (bound && !app.window(*bound)) return;
        update_editor(app, weak, step);
    };
}

void AppEditorHost::notify() { app_.notify(editor_.id()); }

void AppEditorHost::refresh_all_windows() { app_.refresh_windows(); }

void AppEditorHost::drop_canvas_gesture() {
    if (Editor* e = editor()) e->drag.reset();
}

bool AppEditorHost::drag_in_progress() const {
    const Editor* e = editor();
    return e && e->drag.has_value();
}

std::optional<std::uint64_t> AppEditorHost::text_editing_layer() const {
    const Editor* e = editor();
    if (!e || !e->text_edit) return std::nullopt;
    return e->text_edit->layer;
}

void AppEditorHost::leave_text_editing() {
    if (Editor* e = editor()) e->text_edit.reset();
}

// Empties the frame in place; the editor keeps the same frame object.
void AppEditorHost::clear_viewer_frame() {
    if (Editor* e = editor()) e->viewer_frame->clear();
}

// Leaves the drag, text editing, the region and the popups alone, since those have their own
// methods here.
void AppEditorHost::clear_view_state() {
    Editor* e = editor();
    if (!e) return;
    e->pen_points.clear();
    e->pointer_position.reset();
    e->layer_boxes.clear();
    e->expression_problems.clear();
    e->rename.reset();
    e->expression_input.reset();
}

// The region and its mode go together, so the mode is not left on without a region.
void AppEditorHost::clear_region_of_interest() {
    Editor* e = editor();
    if (!e) return;
    e->region.reset();
    e->region_mode = false;
}

// `layer_menu_keys` is reset along with the menu it belongs to, so the next menu does not inherit
// it.
void AppEditorHost::close_popups() {
    Editor* e = editor();
    if (!e) return;
    e->layer_menu.reset();
    e->layer_menu_keys = false;
    e->card_menu.reset();
}

// Only raises a flag; nothing is fitted during this call.
void AppEditorHost::fit_viewer() {
    if (Editor* e = editor()) e->fit_pending = true;
}

std::optional<document::ViewerPicture> AppEditorHost::viewer_frame() const {
    const Editor* e = editor();
    return e ? viewer_picture(*e) : std::nullopt;
}

void AppEditorHost::show_toast(std::string text) { shell::show_toast(app_, std::move(text), false); }

void AppEditorHost::show_sticky_toast(std::string text) { shell::show_toast(app_, std::move(text), true); }

// The step travels with a weak handle, which is resolved when the posted call runs. A step whose
// editor has gone by then is dropped.
EditorPoster AppEditorHost::editor_poster() {
    return [poster = app_.poster(), weak = editor_](EditorStep step) {
        poster([weak, step = std::move(step)](gui::App& app) { update_editor(app, weak, step); });
    };
}

// Wraps a plain function as an editor step, so it too is dropped when the editor or its host is
// gone, although it uses neither.
document::MainPoster AppEditorHost::poster() {
    const EditorPoster post = editor_poster();
    return [post](std::function<void()> f) { post([f = std::move(f)](Editor&, EditorHost&) { f(); }); };
}

document::EditClock::time_point AppEditorHost::now() const { return document::EditClock::now(); }

std::int64_t AppEditorHost::wall_seconds() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    // A system clock set before 1970 gives a negative count, which is reported as 0.
    return seconds > 0 ? seconds : 0;
}

document::DocumentPreferences AppEditorHost::preferences() const {
    const startup::Preferences prefs = startup::read_preferences(app_);
    // Filled by position, so the order must match the fields of `DocumentPreferences`.
    return {prefs.comp_preset, prefs.comp_seconds, prefs.backup_on_save, prefs.recent_limit};
}

std::optional<std::filesystem::path> AppEditorHost::data_folder() const { return shell::data_dir(); }

std::uint8_t AppEditorHost::default_ease() const { return startup::read_preferences(app_).default_ease; }

bool AppEditorHost::advanced_mode() const { return ui::is_advanced_mode(app_); }

bool AppEditorHost::show_guides() const { return shell::current_shell_prefs(app_).show_guides; }

void AppEditorHost::set_advanced_preference(bool on) { shell::set_advanced_preference(on, app_); }

void AppEditorHost::toggle_full_screen() {
    if (gui::Window* w = window()) w->toggle_fullscreen();
}

}  // namespace editor::controller
