#include "main_root.hpp"

#include <string>
#include <utility>

#include "editor/controller/action_routes.hpp"
#include "editor/controller/title_bar_listeners.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/element/text.hpp"
#include "shell/app_info.hpp"
#include "shell/start_text.hpp"

namespace startup {

namespace {

// What the window shows until the editor's own views take its place: the program's name
// over the start screen's greeting, in the UI language.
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

}  // namespace

gui::AnyElement MainRoot::render(gui::Window&, gui::Context<MainRoot>& cx) {
    gui::Div root = greeting(cx.app()).track_focus(focus).key_context("KinemaEditor");
    return editor::controller::register_actions(
        editor::controller::attach_title_bar_listeners(std::move(root), editor.downgrade()));
}

}  // namespace startup
