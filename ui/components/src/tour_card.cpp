/*
 * Works out where the tour card fits beside its target and builds the card with its step count,
 * texts and buttons. The two are separate: place_card() relies on the assumed card height, and
 * tour_card() returns a card without a position for the caller to place. The buttons only call the
 * handlers in CardActions and hold no state of the tour.
 */
#include "tour_card.hpp"

#include <algorithm>
#include <string>

#include "gui/element/div.hpp"
#include "platform/placeholders.hpp"
#include "ui/components/button.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"
#include "ui/widget_strings.hpp"

namespace ui::components::tour {

using button::Button;
using button::ButtonSize;
using button::ButtonVariant;

gui::Point place_card(gui::Bounds target, gui::Size window) {
    const float x = target.left();
    const float y = target.top();
    const float w = target.size.width;
    const float h = target.size.height;
    gui::Point at;
    // In a window 1000 wide, a target at x 100 of width 200 needs 100 + 200 + 16 + 300 = 616,
    // within 992, so the card goes to x 316. With the target at x 700 the right side would need
    // 1216, so the card goes left, to 700 - 316 = 384.
    if (window.width - kWindowMargin >= x + w + kCardGap + kCardWidth) {
        at = {x + w + kCardGap, y};
    } else if (x - kCardGap - kCardWidth >= kWindowMargin) {
        at = {x - kCardGap - kCardWidth, y};
    } else {
        at.x = x + w / 2 - kCardWidth / 2;
        // This test ignores the window margin, which the clamp below adds: if the card only just
        // fits under the target, it moves up 8 px and keeps 8 of the 16 px gap.
        at.y = window.height >= y + h + kCardGap + kCardHeight ? y + h + kCardGap : y - kCardGap - kCardHeight;
    }
    // The upper limits are never below the margin, so the clamp has a valid range even in a window
    // smaller than the card.
    const float max_x = std::max(window.width - kCardWidth - kWindowMargin, kWindowMargin);
    const float max_y = std::max(window.height - kCardHeight - kWindowMargin, kWindowMargin);
    at.x = std::min(std::max(at.x, kWindowMargin), max_x);
    at.y = std::min(std::max(at.y, kWindowMargin), max_y);
    return at;
}

namespace {

Button small_button(gui::ElementId id, std::string_view label, ButtonVariant variant, Handler on_click) {
    return Button(std::move(id), std::string(label))
        .size(ButtonSize::Small)
        .variant(variant)
        .on_click(std::move(on_click));
}

}  // namespace

gui::Div tour_card(const TourStep& step, std::size_t index, std::size_t total, const Palette& palette,
                   const CardActions& actions) {
    const WidgetStrings& texts = widget_strings();
    const std::string current = std::to_string(index + 1);
    const std::string count = std::to_string(total);
    const bool last = index + 1 >= total;

    gui::Div buttons = gui::div().flex_row().items_center().gap(8).child(
        small_button("tour-skip", texts.skip_tour, ButtonVariant::Ghost, actions.skip));
    // An empty child that takes the spare width, so Skip stays at the left and the other buttons
    // at the right.
    buttons.child(gui::div().flex_grow(1).flex_shrink(1).flex_basis(0));
    if (index != 0) buttons.child(small_button("tour-back", texts.back, ButtonVariant::Ghost, actions.back));
    // Done and Next share one handler; Tour::next() decides from the step whether to move on or to
    // finish.
    buttons.child(small_button("tour-next", last ? texts.done : texts.next, ButtonVariant::Primary, actions.next));

    return gui::div()
        .id("coach")
        .w(kCardWidth)
        .p(16)
        .flex_col()
        .rounded(12)
        .bg(palette.raised)
        .shadow(card_shadows(palette))
        .occlude()
        .child(with_text_style(gui::div(), preset::caption)
                   .font_weight(600)
                   .text_color(palette.text_muted)
                   .child(platform::fill_placeholders(texts.step_of_total, {{"current", current}, {"total", count}})))
        .child(with_text_style(gui::div().mt(4), preset::title_small)
                   .font_weight(600)
                   .text_color(palette.text)
                   .child(step.title))
        .child(with_text_style(gui::div().mt(6), preset::body)
                   .font_weight(400)
                   .text_color(palette.text_secondary)
                   .child(step.message))
        .child(std::move(buttons).mt(14));
}

}  // namespace ui::components::tour
