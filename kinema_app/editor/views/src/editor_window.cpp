/*
 * Builds the window's root element: the title bar, the body, then the tour and a toast when there
 * are any. The body shows the editing surface while a document session is current, and otherwise
 * the start screen if the editor holds one. Action handlers go on last, once the root has its
 * children. A separate function installs the app-wide callback that turns a text into a toast.
 */
#include "editor/views/editor_window.hpp"

#include <optional>
#include <string>
#include <utility>

#include "document/sessions/documents.hpp"
#include "editor/actions.hpp"
#include "editor/controller/action_routes.hpp"
#include "editor/controller/title_bar_listeners.hpp"
#include "editor/views/editor_main.hpp"
#include "editor/views/title_bar.hpp"
#include "gui/element/div.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/app_info.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/settings/about_dialog.hpp"
#include "shell/toasts.hpp"
#include "ui/components/tour.hpp"
#include "ui/toast.hpp"

namespace editor::views {

namespace {

// With neither a session nor a start screen the content box stays empty, but it still fills the
// body, so the title bar keeps its place.
gui::Div body(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window, gui::App& app) {
    gui::Div content = gui::div().flex_1().min_w(0).h_full();
    if (document::current_session(editor.documents)) {
        content.child(render_editor_main(editor, weak, window, app));
    } else if (editor.views.start_screen) {
        content.child(gui::AnyElement(*editor.views.start_screen));
    }
    return gui::div().id("editor-body").flex().flex_row().w_full().flex_1().min_h(0).child(std::move(content));
}

}  // namespace

gui::AnyElement render_editor_window(const Editor& editor, const controller::WeakEditor& weak,
                                     const gui::FocusHandle& focus, gui::Window& window, gui::App& app) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    // The title is set anew on each call, so a change of session or of its name shows with the
    // next render.
    window.set_title(session ? session->name : std::string(shell::app().display_name));

    gui::Div root = gui::div()
                        .id("kinema")
                        .relative()
                        .flex()
                        .flex_col()
                        .size_full()
                        .track_focus(focus)
                        .key_context(std::string(kinema::kEditorKeyContext))
                        .child(editor_title_bar(editor, weak, window, app))
                        .child(body(editor, weak, window, app));
    if (editor.views.tour) root.child(gui::AnyElement(*editor.views.tour));
    if (std::optional<gui::AnyElement> toast = ui::render_toast(window, app)) root.child(std::move(*toast));
    root.on_action<shell::About>(
        [](const shell::About&, gui::Window& w, gui::App& a) { shell::settings::open_about_dialog(w, a); });
    // The root is moved through both calls, and what comes back is the element to show. Anything
    // to be added to `root` must go in before this line.
    return controller::register_actions(controller::attach_title_bar_listeners(std::move(root), weak));
}

// The callback captures nothing and gets the app on each call, so it may outlive this function and
// does not depend on one window's state.
void install_window_toasts(gui::App& app) {
    app.set_global(shell::Toasts{[](gui::App& a, std::string text, bool sticky) {
        ui::show_toast(ui::Toast{std::move(text), std::nullopt, sticky}, a);
    }});
}

}  // namespace editor::views
