/*
 * Draws an on/off switch as a focusable row and reports a wanted change without flipping anything
 * itself. Switch::build lays out the track and knob, adds the label, then ends in one of three
 * ways: disabled, clickable, or inert when no handler was given. A click and a key press both hand
 * the handler the opposite of checked_, so the owner has to store that value and rebuild the
 * switch for the new state to show.
 */
#include "gui-kit/switch.hpp"

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"

namespace gui_kit {

using namespace gui;

AnyElement Switch::build(Window& window, App& app) {
    // Kept by the window under id_, so that a rebuild finds the same handle and the switch does
    // not lose focus.
    const auto focus = window.element_state<FocusHandle>(id_, [&] { return app.focus_handle().tab_stop(true); });
    Div track = div()
                    .w(36)
                    .h(20)
                    .p(2)
                    .rounded(9999)
                    .flex_row()
                    .flex_shrink_0()
                    .bg(color(app, checked_ ? "primary.background" : "switch.background"))
                    .when(checked_, [](Div& d) { d.justify_end(); })
                    .child(div()
                               .size(16)
                               .rounded(9999)
                               // On the primary ground the knob takes its foreground, which stays
                               // apart from it in both appearances.
                               .bg(color(app, checked_ ? "primary.foreground" : "switch.thumb"))
                               .shadow({BoxShadow{hsla(0, 0, 0, 0.2f), {0, 1}, 2, 0}}));
    Div root = div()
                   .id(id_)
                   .track_focus(*focus)
                   .role("switch")
                   .selected(checked_)
                   .flex_row()
                   .items_center()
                   .gap(8)
                   .text_size(13)
                   .line_height(18)
                   .text_color(color(app, "foreground"))
                   .focus_visible(refine().shadow({BoxShadow{color(app, "ring"), {}, 0, 2}}))
                   .rounded(9999)
                   .child(std::move(track));
    if (label_) root.child(*label_).label(*label_);
    // Returns before the listeners are attached, so a disabled switch reports neither clicks nor
    // keys.
    if (disabled_) return std::move(root.opacity(0.5f));
    if (on_click_) {
        const bool next = !checked_;
        root.cursor_pointer()
            .on_click([f = on_click_, next](const ClickEvent&, Window& w, App& a) { f(next, w, a); })
            .on_key_down([f = on_click_, next](const KeyDownEvent& e, Window& w, App& a) {
                // A modifier held with Space or Enter makes it another shortcut, which is left to
                // travel on.
                if (e.keystroke.modifiers.any() || (e.keystroke.key != "space" && e.keystroke.key != "enter")) return;
                a.stop_propagation();
                f(next, w, a);
            });
    }
    return root;
}

}  // namespace gui_kit
