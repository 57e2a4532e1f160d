#include "main_root.hpp"

#include <string>
#include <utility>

#include "document/sessions/documents.hpp"
#include "editor/controller/action_routes.hpp"
#include "editor/controller/title_bar_listeners.hpp"
#include "editor/views/editor_main.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/element/text.hpp"
#include "shell/app_info.hpp"
#include "shell/start_text.hpp"
#include "startup/key_bindings.hpp"

namespace startup {

namespace {

// What the window shows without a current document until the start screen takes its place:
// the program's name over the start screen's greeting, in the UI language.
gui::Div greeting(gui::App& app) {
    return gui::div()
        .size_full()
        .flex()
        .flex_col()
        .gap(12)
        .items_center()
        .justify_center()
        .bg(gui_kit::color(app, "background"))
        .text_color(gui_kit::color(app, "foreground"))
        .child(gui::div().text_size(28).child(gui::text(std::string(shell::app().display_name))))
        .child(gui::div().text_size(17).child(gui::text(std::string(shell::start_text(shell::StartText::Greeting)))))
        .child(gui::div()
                   .text_size(13)
                   .text_color(gui_kit::color(app, "muted.foreground"))
                   .child(gui::text(shell::fill_app_placeholders(shell::start_text(shell::StartText::GreetingNote)))));
}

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
    const editor::Editor& e = app.read(editor);
    gui::Div root = gui::div().size_full().track_focus(focus).key_context(std::string(kEditorContext));
    if (document::current_session(e.documents)) {
        root.child(editor::views::render_editor_main(e, editor.downgrade(), window, app));
    } else {
        root.child(greeting(app));
    }
    return editor::controller::register_actions(
        editor::controller::attach_title_bar_listeners(std::move(root), editor.downgrade()));
}

}  // namespace startup
