/*
 * Builds the title as one flex row: the coloured badge, the fitted name and, when set, the status.
 * Badge and status refuse to shrink, while the name is capped at 260 and cut by its label.
 */
#include "ui/chrome/doc_title.hpp"

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "ui/fit.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace ui::chrome {

gui::AnyElement DocTitle::build(gui::Window&, gui::App& app) {
    const Palette& palette = current_palette(app);
    // The zero minimum width lets the row become narrower than its content.
    gui::Div row = gui::div().flex_row().items_center().gap(8).ml(4).min_w(0);
    row.child(gui::div()
                  .size(18)
                  .flex_shrink_0()
                  .rounded(4)
                  .bg(color_)
                  .flex()
                  .items_center()
                  .justify_center()
                  .text_color(palette.on_danger)
                  .child(gui_kit::icon(icon_, 12)));
    row.child(fit::FitLabel("doc-title", title_)
                  .text_size(13)
                  .line_height(18)
                  .font_weight(600)
                  .text_color(palette.text)
                  .max_w(260));
    // A status id set without a status text has no effect.
    if (status_) {
        gui::Div status =
            with_text_style(gui::div(), preset::caption).flex_shrink_0().text_color(palette.text_secondary);
        if (status_id_) status.id(*status_id_);
        row.child(std::move(status).child(*status_));
    }
    return row;
}

}  // namespace ui::chrome
