/*
 * Draws a card of steps with a title, an optional close button and one row per item. The first
 * item not yet done is the current one: it gets the outlined indicator and the hint. The current
 * step is worked out anew from the done flags on each build, so nothing has to be kept in step
 * with them. Once no item is open, a closable card also offers a Done button, which runs the same
 * handler as the close button.
 */
#include "ui/components/checklist.hpp"

#include <cstddef>
#include <memory>

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "ui/activation.hpp"
#include "ui/components/button.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"
#include "ui/widget_strings.hpp"

namespace ui::components::checklist {

using namespace gui;

namespace {

// The mouse-down listener prevents the default so that clicking does not move keyboard focus here,
// while Tab can still reach the button. Both listeners copy the handler, since they run after the
// build has returned.
AnyElement close_button(const Handler& on_close, FocusHandle& focus, const Palette& p) {
    const std::string text(widget_strings().close_guide);
    return div()
        .id("close")
        .role("button")
        .label(text)
        .track_focus(focus)
        .size(28)
        .flex_shrink_0()
        .flex()
        .items_center()
        .justify_center()
        .rounded(6)
        .text_color(p.text_muted)
        .cursor_pointer()
        .hover(refine().bg(p.hover))
        .focus_visible(refine().shadow(focus_ring_shadows(p)))
        .tooltip(tooltip::tip_builder(tooltip::Tip(text).with_keystroke("escape")))
        .on_mouse_down(MouseButton::Left, [](const MouseDownEvent&, Window& w, App&) { w.prevent_default(); })
        .on_click([on_close](const ClickEvent&, Window& w, App& app) { (*on_close)(w, app); })
        .on_key_down([on_close](const KeyDownEvent& e, Window& w, App& app) {
            // Keys that do not activate the button go on to the surrounding elements.
            if (!activates(e)) return;
            app.stop_propagation();
            (*on_close)(w, app);
        })
        .child(gui_kit::icon("icons/x.svg", 16));
}

// The tick replaces the number on a done step, and the outline replaces the fill on the current
// one. With steps done, open, open the marks are a filled tick, an outlined 2 and a filled 3.
AnyElement indicator(std::size_t index, bool done, bool current, const Palette& p) {
    Div mark = div().id("indicator").size(20).flex_shrink_0().flex().items_center().justify_center().rounded(9999);
    if (current) mark.border(2).border_color(p.text).text_color(p.text);
    else mark.bg(p.subtle_fill).text_color(p.text_muted);
    if (done) return mark.child(gui_kit::icon("icons/check.svg", 12));
    with_text_style(mark, preset::caption);
    return mark.font_weight(600).child(std::to_string(index + 1));
}

}  // namespace

AnyElement Checklist::build(Window& window, App& app) {
    const Palette& p = current_palette(app);
    std::optional<std::size_t> current;
    // Stops at the first open item. Items may be done out of order: with done, open, done the
    // current index is 1.
    for (std::size_t i = 0; i < items_.size() && !current; ++i) {
        if (!items_[i].done) current = i;
    }
    // An empty list has no open item either, so it counts as all done.
    const bool all_done = !current;
    // Derived from the card's id, so that checklists with different ids keep separate focus
    // handles.
    FocusHandle close_focus = kept_tab_stop(window, app, ElementId(id_.text() + "-close"));

    Div title = div().flex_1().min_w(0).text_color(p.text);
    with_text_style(title, preset::body_strong);
    Div header = div().flex().items_center().gap(8).child(title.child(title_));
    if (on_close_) header.child(close_button(on_close_, close_focus, p));

    Div card = div()
                   .id(id_)
                   .w(288)
                   .max_w(relative(1))
                   .p(14)
                   .flex_col()
                   .gap(6)
                   .rounded(12)
                   .bg(p.raised)
                   .shadow(popover_shadows(p))
                   .child(std::move(header));

    for (std::size_t i = 0; i < items_.size(); ++i) {
        const ChecklistItem& step = items_[i];
        // Comparing the optional with an index is false when it is empty, so no row is current
        // once all steps are done.
        const bool is_current = current == i;
        Div label = div().text_color(step.done ? p.text_muted : p.text);
        with_text_style(label, preset::body);
        Div text = div().flex_1().min_w(0).flex_col().gap(2).child(label.child(step.label));
        if (is_current && hint_) {
            Div hint = div().id("hint").text_color(p.text_muted);
            with_text_style(hint, preset::caption);
            text.child(hint.child(*hint_));
        }
        // The index in the row's id sets the rows apart, as the ids inside them, such as the
        // indicator's, repeat from row to row.
        card.child(div()
                       .id(ElementId("step-" + std::to_string(i)))
                       .flex()
                       .items_start()
                       .gap(10)
                       .py(5)
                       .child(indicator(i, step.done, is_current, p))
                       .child(std::move(text)));
    }

    // Without a close handler the button would have nothing to run, so it is left out.
    if (all_done && on_close_) {
        const Handler on_close = on_close_;
        card.child(div().flex().pt(6).justify_end().child(
            button::Button(ElementId(id_.text() + "-done"), std::string(widget_strings().done)).on_click(on_close)));
    }
    return card;
}

}  // namespace ui::components::checklist
