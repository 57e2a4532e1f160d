/*
 * Builds the button from the component's fields, while the one fact that must outlast a build,
 * whether it was pressed, lives in window state keyed by the button's id. Mouse handlers write
 * that state and notify, and the next build reads it to decide whether to attach a tooltip.
 */
#include "ui/widgets/icon_button.hpp"

#include "gui-kit/icon.hpp"
#include "gui-kit/theme.hpp"
#include "gui-kit/tooltip.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"

namespace ui::widgets {

using namespace gui;

namespace {

// Set by a press on the button, cleared when the pointer leaves it: no tooltip meanwhile.
struct Pressed {
    bool on = false;
};

// Notifies only on a real change, so repeated presses or leaves cause no needless rebuild.
void set_pressed(const Entity<Pressed>& pressed, bool on, App& app) {
    app.update(pressed, [on](Pressed& p, Context<Pressed>& cx) {
        if (p.on == on) return;
        p.on = on;
        cx.notify();
    });
}

}  // namespace

AnyElement IconButton::build(Window& window, App& app) {
    const Entity<Pressed> pressed =
        window.use_keyed_state<Pressed>(id_, [](Window&, Context<Pressed>&) { return Pressed{}; });
    const bool is_pressed = app.read(pressed).on;
    const Hsla strong = gui_kit::color(app, "foreground");
    const Hsla muted = gui_kit::color(app, "muted.foreground");
    // Disabled wins over selected for the icon, though the selected background below stays.
    const Hsla icon_color = disabled_ ? muted.opacity(0.45f) : selected_ ? strong : muted;

    Div d = div().id(id_).size(28).flex_shrink_0().flex_row().items_center().justify_center().rounded(6).text_color(
        icon_color);
    d.role("button");
    if (tooltip_) d.label(*tooltip_);
    else if (tip_) d.label(tip_->title);
    if (selected_) d.selected(true).bg(strong.opacity(0.12f));
    if (!disabled_) {
        d.cursor_pointer().hover(refine().bg(strong.opacity(0.07f))).active(refine().bg(strong.opacity(0.12f)));
    }
    // Attached to disabled buttons too, since they also show tooltips. Preventing the default
    // leaves focus where it was.
    d.on_mouse_down(MouseButton::Left, [pressed](const MouseDownEvent&, Window& w, App& a) {
        w.prevent_default();
        set_pressed(pressed, true, a);
    });
    d.on_hover([pressed](bool hovered, Window&, App& a) {
        if (!hovered) set_pressed(pressed, false, a);
    });
    d.child(gui_kit::icon(icon_, 16));

    if (!is_pressed) {
        if (tooltip_) {
            d.tooltip(gui_kit::tooltip(*tooltip_, action_));
        } else if (tip_) {
            d.tooltip(components::tooltip::tip_builder(*tip_));
        }
    }
    // Without a handler or an action no click listener is attached, so `action` is non-null
    // whenever the else branch below runs.
    if (!disabled_ && (on_click_ || action_)) {
        d.on_click([on_click = on_click_, action = action_](const ClickEvent& e, Window& w, App& a) {
            if (on_click) {
                (*on_click)(e, w, a);
            } else {
                w.dispatch_action(*action->clone());
            }
        });
    }
    return d;
}

}  // namespace ui::widgets
