/*
 * Draws a checkbox as one focusable row holding a tick box and a label, so a click anywhere on the
 * row toggles it. It keeps no checked state: a click or a plain Space reports the opposite of the
 * value it was built with, and the caller has to build it again with the new value for the tick to
 * change.
 */
#include "ui/components/checkbox.hpp"

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "ui/focus_ring.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace ui::components::checkbox {

using namespace gui;

namespace {

constexpr float kBox = 16;

// Space with no modifier held.
bool toggles(const KeyDownEvent& e) { return !e.keystroke.modifiers.any() && e.keystroke.key == "space"; }

// Both states have the same size and a one-pixel border, so toggling changes colours and the tick
// but does not move the label.
Div tick_box(bool checked, const Palette& p) {
    Div box = div().size(kBox).flex_shrink_0().flex().items_center().justify_center().rounded(4).border(1);
    if (!checked) return box.border_color(p.border_strong).bg(p.raised);
    return box.border_color(p.primary)
        .bg(p.primary)
        .text_color(p.primary_foreground)
        .child(gui_kit::icon("icons/check.svg", 12));
}

}  // namespace

AnyElement Checkbox::build(Window& window, App& app) {
    const Palette& p = current_palette(app);
    const FocusHandle focus = kept_tab_stop(window, app, id_);
    Div d = div()
                .id(id_)
                .track_focus(focus)
                .role("checkbox")
                .label(label_)
                .selected(checked_)
                .flex_row()
                .items_center()
                .gap(8)
                .py(4)
                .rounded(4)
                .cursor_pointer()
                .focus_visible(refine().shadow(focus_ring_shadows(p)))
                .child(tick_box(checked_, p))
                .child(with_text_style(div(), preset::body).child(label_));
    // Without a change handler the row looks the same and still tracks focus, but input does
    // nothing.
    if (on_change_) {
        // The new value is fixed at build time: a box built checked reports false for every click
        // until it is built again.
        d.on_click([f = on_change_, next = !checked_](const ClickEvent&, Window& w, App& a) {
            a.stop_propagation();
            (*f)(next, w, a);
        });
        d.on_key_down([f = on_change_, next = !checked_](const KeyDownEvent& e, Window& w, App& a) {
            // Space with a modifier held, like any other key, is passed on to the surrounding
            // elements.
            if (!toggles(e)) return;
            a.stop_propagation();
            (*f)(next, w, a);
        });
    }
    return d;
}

}  // namespace ui::components::checkbox
