/*
 * Shows a swatch whose popover holds a colour picker. The picker lives in window state keyed by
 * the id, so it outlasts the element, which is built anew; each enabled build hands it the current
 * callback and then reads back whether it is open. A disabled swatch returns before any picker is
 * made.
 */
#include "ui/color/custom_color.hpp"

#include <optional>

#include "ui/color/color_picker.hpp"
#include "ui/color/swatch.hpp"

namespace ui::color {

gui::AnyElement CustomColor::build(gui::Window& window, gui::App& app) {
    const std::optional<Rgb8> shown = no_color_ ? std::nullopt : std::optional<Rgb8>(color_);
    if (!enabled_) return Trigger(id_, shown).open(false).enabled(false);

    const gui::Entity<ColorPicker> picker = window.use_keyed_state<ColorPicker>(
        id_, [](gui::Window& w, gui::Context<ColorPicker>& cx) { return ColorPicker(w, cx); });
    // With no_color_ set the swatch shows no colour, yet the picker still starts from color_.
    const Rgb8 color = color_;
    app.update(picker, [&](ColorPicker& p, gui::Context<ColorPicker>& cx) {
        p.set_on_apply(on_change_);
        // Opening just when closed protects an edit in progress, which a rebuild with open_ set
        // would otherwise overwrite with color_.
        if (open_ && !p.open) p.open_with_color(color, cx);
    });
    const bool open = app.read(picker).open;
    return gui_kit::Popover(id_.text() + "-popover")
        .anchor(anchor_)
        .mouse_button(gui::MouseButton::Left)
        .open(open)
        .trigger([id = id_, shown](bool is_open) -> gui::AnyElement {
            return Trigger(id, shown).open(is_open).enabled(true);
        })
        .content([picker](gui::Window&, gui::App&) -> gui::AnyElement { return picker; })
        .on_open_change([picker, color](bool on, gui::Window&, gui::App& a) {
            a.update(picker, [&](ColorPicker& p, gui::Context<ColorPicker>& cx) { p.set_open(on, color, cx); });
        });
}

}  // namespace ui::color
