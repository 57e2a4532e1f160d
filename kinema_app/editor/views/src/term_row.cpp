/*
 * Lays out one inspector row: a 96 wide label with a tooltip, then a control that takes the
 * remaining width. The label's element id is made from the title, so rows shown side by side need
 * different titles to keep their ids apart.
 */
#include "editor/views/term_row.hpp"

#include <utility>

#include "editor/controller/editor_tips.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

gui::Div render_term_row(const ui::Palette& palette, const std::string& title, std::string description,
                         std::string other_name, gui::AnyElement control) {
    return gui::div()
        .flex()
        .flex_row()
        .gap(8)
        .items_center()
        .child(ui::with_text_style(gui::div(), ui::preset::body)
                   .id("rel-" + title)
                   .w(96)
                   .text_color(palette.text_secondary)
                   .tooltip(controller::row_tip(title, std::move(description), std::move(other_name)))
                   .child(title))
        .child(gui::div().flex_grow(1).flex_shrink(1).flex_basis(0).child(std::move(control)));
}

}  // namespace editor::views
