/*
 * Builds a button's element tree from its settings. The size picks a text preset, padding and
 * height, the variant picks four colours from the palette, and the build joins both on one div
 * with focus, shadow, icon, label, shortcut and tooltip. Mouse clicks and activating keys run the
 * same handler, and they are wired only when the button is enabled and has one.
 */
#include "ui/components/button.hpp"

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "ui/activation.hpp"
#include "ui/focus_ring.hpp"
#include "ui/kbd.hpp"
#include "ui/palette.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"

namespace ui::components::button {

using namespace gui;

namespace {

struct SizeLook {
    TextPreset preset;
    float padding;
    float height;
};

SizeLook size_look(ButtonSize size) {
    switch (size) {
        case ButtonSize::Small: return {preset::caption, 10, 28};
        case ButtonSize::Medium: return {preset::body_medium, 12, 32};
        case ButtonSize::Large: return {preset::body_medium, 16, 40};
    }
    // Reached only by a value outside the enum, which gets the medium look.
    return {preset::body_medium, 12, 32};
}

struct VariantLook {
    Hsla background, hovered, pressed, foreground;
};

// Secondary blends the hover and pressed colours over its raised fill, so its states keep that
// surface underneath. Ghost has no fill of its own and uses the same two colours directly.
VariantLook variant_look(ButtonVariant variant, const Palette& p) {
    switch (variant) {
        case ButtonVariant::Primary: return {p.primary, p.primary_hover, p.primary_active, p.primary_foreground};
        case ButtonVariant::Secondary: return {p.raised, p.hover.over(p.raised), p.pressed.over(p.raised), p.text};
        case ButtonVariant::Ghost: return {kTransparent, p.hover, p.pressed, p.text};
        case ButtonVariant::Danger: return {p.danger, p.danger.opacity(0.9f), p.danger.opacity(0.8f), p.on_danger};
    }
    return {p.raised, p.hover, p.pressed, p.text};
}

std::vector<BoxShadow> secondary_shadows(const Palette& p) {
    // In the dark palette a faint white ring, one pixel wide and without blur, marks the edge in
    // place of the chip shadows.
    if (p.is_dark) return {BoxShadow{hsla(0, 0, 1, 0.06f), {}, 0, 1}};
    return chip_shadows(p);
}

}  // namespace

AnyElement Button::build(Window& window, App& app) {
    const Palette& p = current_palette(app);
    const SizeLook size = size_look(size_);
    const VariantLook look = variant_look(variant_, p);
    const FocusHandle focus = kept_tab_stop(window, app, id_);

    Div d = div()
                .id(id_)
                .track_focus(focus)
                .role("button")
                .label(label_)
                .flex_row()
                .items_center()
                .justify_center()
                .gap(6)
                .h(size.height)
                .px(size.padding)
                .rounded(6)
                .flex_shrink_0()
                .whitespace_nowrap()
                .bg(look.background)
                .text_color(look.foreground);
    with_text_style(d, size.preset).font_weight(500);
    if (variant_ == ButtonVariant::Secondary) d.shadow(secondary_shadows(p));
    d.focus_visible(refine().shadow(focus_ring_shadows(p)));
    // Overrides the no-shrink rule set above, so a full-width button may become narrower than its
    // label; the label is then truncated below.
    if (full_width_) d.w_full().min_w(0).flex_shrink(1);

    if (disabled_) {
        d.opacity(0.4f);
    } else {
        d.cursor_pointer().hover(refine().bg(look.hovered)).active(refine().bg(look.pressed));
    }

    if (icon_) d.child(div().flex_shrink_0().child(gui_kit::icon("icons/" + *icon_ + ".svg", 16)));
    if (full_width_) {
        d.child(div().min_w(0).truncate().child(label_));
    } else {
        d.child(label_);
    }
    if (shortcut_) {
        kbd::Kbd hint(kbd::keystroke_glyphs(*shortcut_));
        // On the two filled variants the hint takes the label's colour, so that it suits the fill.
        if (variant_ == ButtonVariant::Primary || variant_ == ButtonVariant::Danger) hint.tint(look.foreground);
        d.child(div().flex_shrink_0().child(std::move(hint)));
    }
    if (tooltip_) d.tooltip(tooltip::tip_builder(*tooltip_));

    // A disabled button, or one without a handler, registers none of these listeners, so it stops
    // no event from reaching the elements around it.
    if (!disabled_ && on_click_) {
        // A click leaves keyboard focus where it is; Tab still reaches the button.
        d.on_mouse_down(MouseButton::Left, [](const MouseDownEvent&, Window& w, App&) { w.prevent_default(); });
        // The listeners hold their own copy of the handler and do not refer back to this Button.
        // Propagation stops before the handler runs, so an enclosing clickable element does not
        // react to the same click.
        d.on_click([f = on_click_](const ClickEvent&, Window& w, App& a) {
            a.stop_propagation();
            (*f)(w, a);
        });
        d.on_key_down([f = on_click_](const KeyDownEvent& e, Window& w, App& a) {
            // Other keys return before propagation is stopped, so shortcuts further up the tree
            // still get them.
            if (!activates(e)) return;
            a.stop_propagation();
            (*f)(w, a);
        });
    }
    return d;
}

}  // namespace ui::components::button
