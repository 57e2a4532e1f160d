/*
 * Draws the round button for a colour: a small disc inside a ring that shows while the picker is
 * open. It handles no clicks itself; the open and enabled states come from whoever builds it.
 */
#include "ui/color/swatch.hpp"

#include <string>

#include "gui-kit/theme.hpp"
#include "gui-kit/tooltip.hpp"
#include "gui/element/div.hpp"
#include "ui/widget_strings.hpp"

namespace ui::color {

gui::AnyElement Trigger::build(gui::Window&, gui::App& app) {
    const gui::Fill fill = color_ ? gui::Fill::solid(to_hsla(*color_))
                                  : gui::Fill::linear(gui::LinearGradient{135, gui::hsla(0.12f, 0.95f, 0.55f, 1), 0,
                                                                          gui::hsla(0.75f, 0.80f, 0.55f, 1), 1});
    // The border keeps its width of 2 while closed and just turns transparent, so opening does not
    // move the disc. The disc of 14 sits centred in 22, leaving 4 on each side.
    gui::Div ring = gui::div()
                        .id(id_)
                        .size(22)
                        .rounded(9999)
                        .flex()
                        .flex_row()
                        .items_center()
                        .justify_center()
                        .border(2)
                        .border_color(open_ ? gui_kit::color(app, "foreground") : gui::kTransparent)
                        .child(gui::div()
                                   .size(14)
                                   .rounded(9999)
                                   .border(1)
                                   .border_color(gui_kit::color(app, "muted.foreground").opacity(0.35f))
                                   .bg(fill));
    if (enabled_) ring.cursor_pointer();
    else ring.opacity(0.35f);
    // No tooltip while open; a disabled swatch still gets one, with its hex value or the general
    // label.
    if (!open_) {
        ring.tooltip(
            gui_kit::tooltip(color_ ? "#" + hex_digits(*color_) : std::string(color_picker_strings().custom_colour)));
    }
    return ring;
}

}  // namespace ui::color
