/*
 * Provides the switch and the dropdown used by the settings rows. Both show the value they are
 * given and report a choice through a callback without storing it, so the caller must save the
 * value and build the control again for the new state to show.
 */
#include "shell/settings/preference_controls.hpp"

#include "gui-kit/button.hpp"
#include "gui-kit/popup_menu.hpp"
#include "gui-kit/switch.hpp"
#include "gui/element/element_id.hpp"

namespace shell::settings {

namespace {

// Wide enough that a button with an empty label still reads as a dropdown.
constexpr float kDropdownMinWidth = 96;

}  // namespace

gui::AnyElement preference_switch(std::string id, bool checked, std::function<void(bool on, gui::App&)> change) {
    return gui::AnyElement(
        gui_kit::Switch(gui::ElementId(id))
            .checked(checked)
            .on_click([change = std::move(change)](bool on, gui::Window&, gui::App& app) { change(on, app); }));
}

// `choose` receives a position in `labels`, not a text. With no current choice, or one past the
// end, the button has an empty label and no item is ticked.
gui::AnyElement dropdown(std::string id, std::vector<std::string> labels, std::optional<std::size_t> current,
                         std::function<void(std::size_t chosen, gui::App&)> choose, std::string icon) {
    const gui::ElementId menu_id("dropdown-menu", id);
    // The label is copied here because the next statement moves `labels` into the menu builder.
    std::string shown = current && *current < labels.size() ? labels[*current] : std::string();
    auto menu = [labels = std::move(labels), current, choose = std::move(choose)](gui_kit::PopupMenu popup,
                                                                                  gui::Window&, gui::App&) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            gui_kit::PopupMenuItem item;
            item.kind = gui_kit::PopupMenuItem::Kind::Item;
            item.label = labels[i];
            // An empty optional compares unequal to each index, so no separate test is needed.
            item.checked = current == i;
            // Each item gets its own copy of `choose`, and the builder keeps one for building the
            // menu again.
            item.handler = [choose, i](gui::Window&, gui::App& app) { choose(i, app); };
            popup.push(std::move(item));
        }
        return popup;
    };
    return gui::AnyElement(gui_kit::Button(gui::ElementId(id))
                               .label(std::move(shown))
                               .icon(std::move(icon))
                               .icon_after(true)
                               .style([](gui::Div& d) { d.min_w(kDropdownMinWidth); })
                               .dropdown_menu(std::move(menu))
                               .dropdown_popover_id(menu_id));
}

}  // namespace shell::settings
