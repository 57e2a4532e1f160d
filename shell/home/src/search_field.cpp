#include "shell/home/search_field.hpp"

#include <utility>

#include "gui-kit/icon.hpp"
#include "gui-kit/theme.hpp"

namespace shell::home {

gui::Div search_field(const gui::Entity<gui_kit::InputState>& input, std::string placeholder, bool show_placeholder,
                      gui::AnyElement trailing, gui::App& app) {
    const gui::Hsla muted = gui_kit::color(app, "muted.foreground");
    gui::Div field = gui::div()
                         .id("search-field")
                         .flex_row()
                         .items_center()
                         .h(32)
                         .px(10)
                         .gap(6)
                         .rounded(6)
                         .border(1)
                         .border_color(gui_kit::color(app, "input.border"))
                         .bg(gui_kit::color(app, "background"))
                         .text_color(gui_kit::color(app, "foreground"));
    field.child(gui_kit::icon("icons/search.svg", 16).color(muted));
    gui::Div area =
        gui::div().id("search-input").relative().flex_1().min_w(0).child(gui_kit::text_input(input).unframed());
    if (show_placeholder) {
        area.child(gui::div()
                       .id("search-placeholder")
                       .absolute()
                       .top(0)
                       .bottom(0)
                       .left(0)
                       .right(0)
                       .flex_row()
                       .items_center()
                       .text_size(13)
                       .text_color(muted)
                       .truncate()
                       .child(std::move(placeholder)));
    }
    field.child(std::move(area));
    field.child(std::move(trailing));
    return field;
}

}  // namespace shell::home
