#include "main_root.hpp"

#include <optional>

#include "editor/views/editor_window.hpp"

namespace startup {

namespace {

// A press on the viewer or the timeline, or a new current document, hands the keyboard to
// the canvas.
void take_refocus(const editor::controller::EditorEntity& editor, gui::Window& window, gui::App& app) {
    if (!app.read(editor).refocus) return;
    const std::optional<gui::FocusHandle> canvas =
        app.update(editor, [](editor::Editor& e, gui::Context<editor::Editor>&) {
            e.refocus = false;
            return e.views.canvas_focus;
        });
    if (canvas) canvas->focus(window);
}

}  // namespace

gui::AnyElement MainRoot::render(gui::Window& window, gui::Context<MainRoot>& cx) {
    gui::App& app = cx.app();
    take_refocus(editor, window, app);
    return editor::views::render_editor_window(app.read(editor), editor.downgrade(), focus, window, app);
}

}  // namespace startup
