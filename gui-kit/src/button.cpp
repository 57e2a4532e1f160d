/*
 * Turns the button's settings into an element on each build. The body, with its look, focus, icon,
 * label and input handlers, is made in one place; a button without a dropdown, or a disabled one,
 * returns that body as it is. Otherwise the body becomes the trigger of a popover, and one id keys
 * both the popover's open state and the menu object, so the two must be looked up under the same
 * id.
 */
#include "gui-kit/button.hpp"

#include "gui-kit/icon.hpp"
#include "gui-kit/popover.hpp"
#include "gui-kit/popover_menu.hpp"
#include "gui-kit/theme.hpp"
#include "gui-kit/tooltip.hpp"
#include "gui/window/window.hpp"

namespace gui_kit {

using namespace gui;

namespace {

struct Look {
    std::string_view background, foreground, hover, active;
};

// The strings are theme keys, resolved later by `color`. Ghost's empty background key tells `body`
// to paint none, so only its hover, active, selected or open state fills it.
Look look_of(ButtonVariant v) {
    switch (v) {
        case ButtonVariant::Primary:
            return {"primary.background", "primary.foreground", "primary.hover.background",
                    "primary.active.background"};
        case ButtonVariant::Secondary:
            return {"secondary.background", "secondary.foreground", "secondary.hover.background",
                    "secondary.active.background"};
        case ButtonVariant::Ghost: return {"", "foreground", "accent.background", "secondary.active.background"};
        case ButtonVariant::Danger:
            return {"button.danger.background", "button.danger.foreground", "button.danger.hover.background",
                    "button.danger.active.background"};
    }
    return {};
}

// Any held modifier disqualifies the key, so a chord such as Ctrl+Enter is left to other handlers.
bool activates(const KeyDownEvent& e) {
    return !e.keystroke.modifiers.any() && (e.keystroke.key == "enter" || e.keystroke.key == "space");
}

}  // namespace

Div Button::body(Window& window, App& app, bool open) {
    const Look look = look_of(variant_);
    // The handle is kept under the button's id because the Button itself is rebuilt; a new handle
    // on each build would lose the focus.
    const auto focus = window.element_state<FocusHandle>(id_, [&] { return app.focus_handle().tab_stop(true); });
    Div d = div()
                .id(id_)
                .track_focus(*focus)
                .role("button")
                .label(label_)
                .flex_row()
                .items_center()
                .justify_center()
                .gap(6)
                .h(32)
                .px(12)
                .rounded(6)
                .flex_shrink_0()
                .whitespace_nowrap()
                .text_size(13)
                .line_height(18)
                .font_weight(500)
                .text_color(color(app, look.foreground));
    if (!look.background.empty()) d.bg(color(app, look.background));
    // Set after the variant's background so that it replaces it.
    if (selected_ || open) d.bg(color(app, "accent.background"));
    d.focus_visible(refine().shadow({BoxShadow{color(app, "ring"), {}, 0, 2}}));
    if (icon_ && !icon_after_) d.child(gui_kit::icon(*icon_));
    if (!label_.empty()) d.child(label_);
    if (icon_ && icon_after_) d.child(gui_kit::icon(*icon_));
    if (tooltip_) d.tooltip(gui_kit::tooltip(*tooltip_));
    if (disabled_) {
        d.opacity(0.5f);
    } else {
        // A click does not take keyboard focus from where it is; Tab reaches the button.
        d.cursor_pointer()
            .hover(refine().bg(color(app, look.hover)))
            .active(refine().bg(color(app, look.active)))
            .on_mouse_down(MouseButton::Left, [](const MouseDownEvent&, Window& w, App&) { w.prevent_default(); });
        if (on_click_) {
            d.on_click(on_click_);
            d.on_key_down([f = on_click_](const KeyDownEvent& e, Window& w, App& a) {
                if (!activates(e)) return;
                // Stopped only for an activating key; other keys travel on to the ancestors. The
                // handler then gets a default ClickEvent, with no real pointer data in it.
                a.stop_propagation();
                f(ClickEvent{}, w, a);
            });
        }
    }
    // Run last, in the order they were added, so a caller can override what was set above, such as
    // the height of 32.
    for (const auto& f : styles_) f(d);
    return d;
}

AnyElement Button::build(Window& window, App& app) {
    if (!dropdown_ || disabled_) return body(window, app, false);
    const ElementId popover_id = dropdown_popover_.value_or(dropdown_id(id_));
    const Entity<PopoverState> popover = Popover::state(window, popover_id);
    const auto menu = window.element_state<PopoverMenu>(popover_id, [] { return PopoverMenu{}; });
    const bool open = popover.value().open;
    if (!open) menu->reset();
    // Held in a shared pointer because `std::function` needs a copyable callable. The trigger
    // moves the Div out, so it can yield the element only once per build.
    Div trigger = body(window, app, open);
    return Popover(popover_id)
        .trigger([t = std::make_shared<Div>(std::move(trigger))](bool) mutable -> AnyElement { return std::move(*t); })
        .content([menu, popover, fill = dropdown_, keys = dropdown_keys_](Window& w, App& a) -> AnyElement {
            AnyElement shown(menu->content(popover, w, a, fill));
            if (!keys) return shown;
            return div().on_key_down(keys).child(std::move(shown));
        });
}

}  // namespace gui_kit
