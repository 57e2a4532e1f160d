/*
 * Runs steps on the editor or a window only if that window is still open, either at once or
 * deferred through the app.
 */
#include "editor/controller/editor_window_route.hpp"

#include <utility>

#include "gui/window/window.hpp"
#include "shell/main_window.hpp"

namespace editor::controller {

bool run_window_step(gui::App& app, gui::WindowHandle window, const WeakEditor& editor, const EditorStep& step) {
    // False means the step didn't run, either because the window is gone or because update_editor
    // reported so.
    if (app.window(window) == nullptr) return false;
    return update_editor(app, editor, step);
}

void run_in_editor_window(gui::App& app, EditorStep step) {
    app.defer([step = std::move(step)](gui::App& a) {
        const std::optional<gui::WindowHandle> window = shell::main_window(a);
        const std::optional<EditorEntity> editor = find_editor(a);
        // Both are looked up inside the deferred call, so the step meets whatever window and
        // editor exist then. If either is missing it is dropped without notice.
        if (!window || !editor) return;
        run_window_step(a, *window, editor->downgrade(), step);
    });
}

void run_in_window(gui::App& app, gui::WindowHandle window, WeakEditor editor, EditorStep step) {
    app.defer([window, editor = std::move(editor), step = std::move(step)](gui::App& a) {
        run_window_step(a, window, editor, step);
    });
}

void run_in_window(gui::App& app, gui::WindowHandle window, std::function<void(gui::Window&, gui::App&)> step) {
    app.defer([window, step = std::move(step)](gui::App& a) {
        // The window is found again from its handle, since it may have closed before the deferred
        // call.
        if (gui::Window* w = a.window(window)) step(*w, a);
    });
}

}  // namespace editor::controller
