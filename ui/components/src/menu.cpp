/*
 * Builds the rows of a list menu and the triggers that open one. A menu turns its items into
 * separator lines and clickable entries; it draws no panel and does not close anything itself, so
 * that is left to whoever wraps it. Triggers are adapted here to the form a popover asks for, a
 * function from the open state to an element.
 */
#include "ui/components/menu.hpp"

#include <memory>

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "ui/fit.hpp"
#include "ui/kbd.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace ui::components::menu {

using namespace gui;

MenuItem MenuItem::action(std::string id, std::string label, Handler on_select) {
    MenuItem item;
    item.is_action_ = true;
    item.id_ = std::move(id);
    item.label_ = std::move(label);
    item.on_select_ = std::move(on_select);
    return item;
}

// Leaves this item unchanged and returns a copy that differs only in its handler, which lets a
// caller wrap an entry's action while keeping its label, icon and state.
MenuItem MenuItem::with_on_select(Handler f) const {
    MenuItem copy = *this;
    copy.on_select_ = std::move(f);
    return copy;
}

namespace {

AnyElement separator_line(const Palette& palette) { return div().h(1).my(4).bg(palette.border); }

AnyElement action_entry(const MenuItem& item, const Palette& palette) {
    const Hsla ink = item.is_danger() ? palette.danger : palette.text;
    // The icon column is there even without an icon, so that all labels line up.
    Div icon_column =
        div().w(16).flex_shrink_0().text_color(item.is_danger() ? palette.danger : palette.text_secondary);
    if (item.icon_name()) icon_column.child(gui_kit::icon("icons/" + *item.icon_name() + ".svg", 16));

    Div entry = div()
                    .id(item.id())
                    .role("menuitem")
                    .label(item.label())
                    .h(32)
                    .px(8)
                    .flex()
                    .items_center()
                    .gap(10)
                    .rounded(6)
                    .text_color(ink)
                    .child(std::move(icon_column))
                    .child(div().flex_1().min_w(0).flex().child(fit::FitLabel("label", item.label())));
    with_text_style(entry, preset::body);
    if (item.shortcut_text()) {
        entry.child(div().flex_shrink_0().child(kbd::Kbd(kbd::keystroke_glyphs(*item.shortcut_text()))));
    }
    // Returns before any listener or hover look is attached, so a disabled entry is dimmed and
    // does not react to clicks.
    if (item.is_disabled()) return entry.opacity(0.4f);
    return entry.cursor_pointer()
        .hover(refine().bg(palette.hover))
        .active(refine().bg(palette.pressed))
        .on_mouse_down(MouseButton::Left, [](const MouseDownEvent&, Window& w, App&) { w.prevent_default(); })
        .on_click([f = item.on_select()](const ClickEvent&, Window& w, App& app) {
            // An entry may have no handler; it still looks clickable, but a click does nothing.
            if (f) (*f)(w, app);
        });
}

}  // namespace

AnyElement Menu::build(Window&, App& app) {
    const Palette& palette = current_palette(app);
    Div menu = div().flex_col().min_w(200).max_w(360);
    for (const MenuItem& item : items_) {
        menu.child(item.is_separator() ? separator_line(palette) : action_entry(item, palette));
    }
    return menu;
}

Trigger::Trigger(AnyElement element) {
    // The kit copies its trigger function, and the element inside can be given out once.
    auto shared = std::make_shared<AnyElement>(std::move(element));
    // Copies of this function share the one element. The first call moves it out and a later call
    // gets only what the move left behind, so a trigger made this way serves a single build. The
    // open state is ignored, as a finished element can no longer change its look.
    build_ = [shared](bool) { return std::move(*shared); };
}

std::function<AnyElement(bool open)> trigger_builder(Trigger prototype) {
    return [prototype = std::move(prototype)](bool open) -> AnyElement {
        // A trigger looks selected while its popover is open, and also when it was marked selected
        // beforehand.
        const bool selected = open || prototype.is_selected();
        // Works on a copy, so the selected state of one call does not stick to the prototype used
        // by the next.
        return Trigger(prototype).selected(selected).render();
    };
}

}  // namespace ui::components::menu
