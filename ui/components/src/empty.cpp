/*
 * Draws a centred placeholder as a column: an icon on a tinted tile, a title, a text and, when one
 * is set, a small secondary button that runs the action's handler.
 */
#include "ui/components/empty.hpp"

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "ui/components/button.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace ui::components::empty {

using namespace gui;

AnyElement EmptyState::build(Window&, App& app) {
    const Palette& palette = current_palette(app);
    Div outer = div().id(id_).w_full().flex().flex_col().items_center().gap(8).py(28).px(20).text_center();
    outer.child(div()
                    .size(44)
                    .mb(4)
                    .flex()
                    .items_center()
                    .justify_center()
                    .rounded(12)
                    .bg(palette.subtle_fill)
                    .text_color(palette.text_secondary)
                    .child(gui_kit::icon("icons/" + icon_ + ".svg", 20)));
    outer.child(with_text_style(div().w_full(), preset::title_small).text_color(palette.text).child(title_));
    // Fills a narrow parent but stops at 320 pixels, which keeps the lines of a longer text short
    // in a wide one.
    outer.child(
        with_text_style(div().w_full().max_w(320), preset::body).text_color(palette.text_secondary).child(text_));
    // The button's id extends this element's id, so that placeholders with different ids do not
    // share a button id.
    if (action_) {
        outer.child(div().mt(8).child(button::Button(ElementId(id_.text() + "-action"), action_->label)
                                          .size(button::ButtonSize::Small)
                                          .variant(button::ButtonVariant::Secondary)
                                          .on_click(action_->handler)));
    }
    return outer;
}

}  // namespace ui::components::empty
