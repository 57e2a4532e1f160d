/*
 * Builds one entry of a key legend: the marker of an interpolation kind beside its caption, both
 * in the secondary text colour and centred on one line.
 */
#include "editor/views/key_legend_entry.hpp"

#include <utility>

#include "editor/views/key_marker.hpp"
#include "gui/element/div.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

gui::AnyElement key_legend_entry(const ui::Palette& palette, animation::Interp kind, std::string label) {
    return gui::div()
        .flex()
        .flex_row()
        .gap(6)
        .items_center()
        .child(key_marker(kind, palette.text_secondary))
        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                   .text_color(palette.text_secondary)
                   .child(std::move(label)));
}

}  // namespace editor::views
