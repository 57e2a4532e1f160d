/*
 * Stacks a property's heading over its value rows, moving the given elements into the block.
 * Without a term the label simply has no tooltip.
 */
#include "labelled_property_block.hpp"

#include <utility>

#include "editor/controller/editor_tips.hpp"
#include "gui/element/div.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

using gui::div;

gui::AnyElement labelled_property_block(const ui::Palette& palette, std::string label, std::optional<std::string> term,
                                        std::vector<gui::AnyElement> rows, gui::AnyElement trailing) {
    gui::Div name = ui::with_text_style(div(), ui::preset::caption_strong)
                        .id("prop-label-" + label)
                        .text_color(palette.text_secondary);
    // The label is read here and for the id above, so both must come before the next line moves it
    // away.
    if (term) name.tooltip(controller::property_label_tip(label, std::move(*term)));
    name.child(std::move(label));
    gui::Div block = div().flex().flex_col().gap(2).child(
        div()
            .flex()
            .flex_row()
            .items_center()
            .child(div().flex_grow(1).flex_shrink(1).flex_basis(0).child(std::move(name)))
            .child(std::move(trailing)));
    // The vector is this function's own, so its elements can be moved out. With no rows the block
    // is the heading alone.
    for (gui::AnyElement& row : rows) block.child(std::move(row));
    return block;
}

}  // namespace editor::views
