/*
 * Builds the content of a "more" popover: a panel with a menu whose entries close the popover and
 * then run their own handlers. The entries come from a function called each time the content is
 * built, so the list can change between builds.
 */
#include "ui/components/more_menu.hpp"

#include <utility>

#include "gui-kit/popover.hpp"
#include "gui/window/window.hpp"
#include "ui/palette.hpp"
#include "ui/popover_panel.hpp"

namespace ui::components::more_menu {

using namespace gui;

MenuContent menu_content(ElementId popover_id, MenuEntries entries) {
    return [entries = std::move(entries), popover_id = std::move(popover_id)](Window& w, App& app) -> AnyElement {
        // Held weakly, so the entries' handlers do not keep the popover's state alive.
        const WeakEntity<gui_kit::PopoverState> state = gui_kit::Popover::state(w, popover_id);
        std::vector<menu::MenuItem> items;
        for (const menu::MenuItem& e : entries()) {
            if (e.is_separator()) {
                items.push_back(e);
                continue;
            }
            items.push_back(e.with_on_select(handler([state, own = e.on_select()](Window& win, App& a) {
                // Closes first, so the entry's own handler runs with the popover already
                // dismissed. If the state is gone, the handler still runs.
                if (auto s = state.upgrade()) gui_kit::Popover::dismiss(*s, win, a);
                if (own) (*own)(win, a);
            })));
        }
        return popover_panel(current_palette(app)).child(menu::Menu(std::move(items)));
    };
}

// Wraps a fixed list; each call returns a copy, so the content can be built more than once.
MenuContent menu_content(ElementId popover_id, std::vector<menu::MenuItem> entries) {
    return menu_content(std::move(popover_id), [entries = std::move(entries)] { return entries; });
}

}  // namespace ui::components::more_menu
