#include "editor/views/term_row.hpp"

#include <utility>

#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

gui::Div render_term_row(const ui::Palette& palette, const std::string& title, std::string description,
                         std::string other_name, gui::AnyElement control) {
    ui::components::tooltip::Tip tip = ui::components::tooltip::Tip(title)
                                           .with_description(std::move(description))
                                           .with_other_name(std::move(other_name));
    return gui::div()
        .flex()
        .flex_row()
        .gap(8)
        .items_center()
        .child(ui::with_text_style(gui::div(), ui::preset::body)
                   .id("rel-" + title)
                   .w(96)
                   .text_color(palette.text_secondary)
                   .tooltip(ui::components::tooltip::tip_builder(std::move(tip)))
                   .child(title))
        .child(gui::div().flex_grow(1).flex_shrink(1).flex_basis(0).child(std::move(control)));
}

}  // namespace editor::views
