#include "shell/settings/settings_row.hpp"

#include <utility>

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"

namespace shell::settings {

gui::AnyElement settings_row(gui::App& app, std::string title, std::optional<std::string> description,
                             gui::AnyElement control) {
    gui::Div texts = gui::div().flex_col().flex_1().min_w(0).gap(2).child(
        gui::div().text_size(13).line_height(18).font_weight(500).child(std::move(title)));
    if (description) {
        texts.child(gui::div()
                        .text_size(12)
                        .line_height(16)
                        .text_color(gui_kit::color(app, "muted.foreground"))
                        .child(std::move(*description)));
    }
    return gui::div()
        .flex_row()
        .items_center()
        .gap(16)
        .py(10)
        .text_color(gui_kit::color(app, "foreground"))
        .child(std::move(texts))
        .child(gui::div().flex_shrink_0().child(std::move(control)));
}

}  // namespace shell::settings
