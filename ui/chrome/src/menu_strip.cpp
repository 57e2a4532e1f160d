/*
 * Turns the app's menu model into either a row of buttons or a single button with submenus. Both
 * forms end in `fill`, which translates menu entries into popup items and calls itself for nested
 * menus. The popups are filled by callbacks that run after the build, so these own shared copies
 * of the menus instead of referring to the model. In the full row the buttons also share a list of
 * popover states, through which a key press in one dropdown can close it and open its neighbour.
 */
#include "ui/chrome/menu_strip.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui-kit/button.hpp"
#include "gui-kit/popover.hpp"
#include "gui-kit/popup_menu.hpp"
#include "gui-kit/theme.hpp"
#include "gui/app/menu.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "ui/widget_strings.hpp"

namespace ui::chrome {

namespace {

using gui::App;
using gui::Window;
using gui_kit::PopupMenu;
using Dropdowns = std::vector<gui::Entity<gui_kit::PopoverState>>;
using Focus = std::optional<gui::FocusHandle>;

// Subtracted from the window's height to limit a popup: in a window 800 high it gets at most 736.
constexpr float kWindowMargin = 64;

// Chosen actions, in submenus too, go to `focus`: the element that had keyboard focus
// when the dropdown opened.
PopupMenu fill(PopupMenu popup, const std::vector<gui::MenuItem>& entries, const Focus& focus, Window& window) {
    if (focus) popup.action_context(*focus);
    popup.max_h(window.viewport_size().height - kWindowMargin);
    for (const gui::MenuItem& entry : entries) {
        switch (entry.kind) {
            // The test looks at what the popup holds, not at the previous entry, so separators
            // around a skipped entry also merge into one. A separator at the very end stays.
            case gui::MenuItem::Kind::Separator:
                // No separator first, none twice in a row.
                if (!popup.empty() && popup.items().back().kind != gui_kit::PopupMenuItem::Kind::Separator)
                    popup.separator();
                break;
            case gui::MenuItem::Kind::Submenu:
                // Passes on the focus found when the dropdown opened; asking the window again here
                // could name a different element, since focus may have moved by then.
                popup.submenu(entry.name, [sub = entry.submenu, focus](PopupMenu p, Window& w, App&) -> PopupMenu {
                    if (!sub) return p;
                    return fill(std::move(p), sub->items, focus, w);
                });
                break;
            case gui::MenuItem::Kind::SystemMenu: break;  // only the platform fills these
            case gui::MenuItem::Kind::Action:
                // An entry without an action is left out, not shown as disabled.
                if (entry.action) popup.item(entry.name, *entry.action, entry.checked, entry.disabled);
                break;
        }
    }
    return popup;
}

// The button and `dropdown_state` must both take their id from here; otherwise the key handler
// would open and close a state that belongs to no button.
gui::ElementId button_id(std::size_t index) { return {"app-menu", static_cast<std::int64_t>(index)}; }

gui::Entity<gui_kit::PopoverState> dropdown_state(Window& window, std::size_t index) {
    return gui_kit::Popover::state(window, gui_kit::Button::dropdown_id(button_id(index)));
}

// Left and Right, unused by the open menu, open the neighbouring menu instead.
gui::Listener<gui::KeyDownEvent> neighbour_keys(std::shared_ptr<const Dropdowns> dropdowns, std::size_t index) {
    return [dropdowns, index](const gui::KeyDownEvent& e, Window& w, App& a) {
        const std::string& key = e.keystroke.key;
        // Other keys, and arrows with a modifier, return before propagation is stopped, so other
        // handlers still get them.
        if (e.keystroke.modifiers.any() || (key != "left" && key != "right")) return;
        a.stop_propagation();
        const std::size_t n = dropdowns->size();
        // Wraps at both ends: with three menus, right from 2 gives 0 and left from 0 gives (0 + 3
        // - 1) % 3 = 2. Adding `n` first keeps the unsigned index from going below zero.
        const std::size_t next = key == "right" ? (index + 1) % n : (index + n - 1) % n;
        // With a single menu the key is consumed but the menu stays open.
        if (next == index) return;
        // The current dropdown is dismissed before the next one is opened, so the row does not
        // have two open at once.
        gui_kit::Popover::dismiss((*dropdowns)[index], w, a);
        a.update((*dropdowns)[next], [&](gui_kit::PopoverState& s, gui::Context<gui_kit::PopoverState>& cx) {
            s.set_open(true, w, a);
            cx.notify();
        });
    };
}

gui::AnyElement full_row(const std::vector<gui::Menu>& menus, Window& window) {
    auto dropdowns = std::make_shared<Dropdowns>();
    // Filled in menu order, because `neighbour_keys` uses the menu's index as the position in this
    // list.
    for (std::size_t index = 0; index < menus.size(); ++index) dropdowns->push_back(dropdown_state(window, index));
    gui::Div row = gui::div().flex_row().items_center().gap(2);
    for (std::size_t index = 0; index < menus.size(); ++index) {
        // The callback below keeps its own reference to this copy, so it can run after `menus` has
        // changed or gone.
        const auto entries = std::make_shared<const std::vector<gui::MenuItem>>(menus[index].items);
        row.child(gui_kit::Button(button_id(index))
                      .ghost()
                      .label(menus[index].name)
                      .style([](gui::Div& d) { d.h(28).px(10).cursor_pointer(); })
                      .dropdown_menu([entries](PopupMenu popup, Window& w, App&) {
                          return fill(std::move(popup), *entries, w.focused(), w).min_w(220);
                      })
                      .dropdown_keys(neighbour_keys(dropdowns, index)));
    }
    return row;
}

gui::AnyElement compact_row(const std::vector<gui::Menu>& menus, App& app) {
    // One copy serves the button's callback and every submenu's callback; each captures the
    // pointer and an index.
    const auto all = std::make_shared<const std::vector<gui::Menu>>(menus);
    const gui::Hsla muted = gui_kit::color(app, "muted.foreground");
    return gui::div().flex_row().items_center().child(
        gui_kit::Button("app-menu")
            .ghost()
            .icon("icons/menu.svg")
            .tooltip(std::string(common_strings().menu))
            .style([muted](gui::Div& d) { d.text_color(muted).cursor_pointer(); })
            .dropdown_menu([all](PopupMenu popup, Window& w, App&) {
                // Read once, as the dropdown opens, and handed to all submenus, so that an action
                // goes to the same element from whichever menu it is chosen.
                const Focus focus = w.focused();
                if (focus) popup.action_context(*focus);
                for (std::size_t index = 0; index < all->size(); ++index) {
                    popup.submenu((*all)[index].name, [all, index, focus](PopupMenu p, Window& w2, App&) {
                        return fill(std::move(p), (*all)[index].items, focus, w2);
                    });
                }
                return std::move(popup).min_w(200);
            }));
}

}  // namespace

gui::AnyElement MenuStrip::build(Window& window, App& app) {
    const std::vector<gui::Menu>& menus = app.menus();
    return compact_ ? compact_row(menus, app) : full_row(menus, window);
}

}  // namespace ui::chrome
