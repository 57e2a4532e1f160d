#include "more_menu.hpp"

#include "gui-kit/popover.hpp"
#include "gui/window/window.hpp"
#include "ui/palette.hpp"
#include "ui/popover_panel.hpp"

namespace ui::components::more_menu {

using namespace gui;

std::function<AnyElement(Window&, App&)> menu_content(std::vector<menu::MenuItem> entries, ElementId popover_id) {
    return [entries = std::move(entries), popover_id](Window& w, App& app) -> AnyElement {
        const WeakEntity<gui_kit::PopoverState> state = gui_kit::Popover::state(w, popover_id);
        std::vector<menu::MenuItem> items;
        items.reserve(entries.size());
        for (const menu::MenuItem& e : entries) {
            items.push_back(e.with_on_select(handler([state, own = e.on_select()](Window& win, App& a) {
                if (auto s = state.upgrade()) gui_kit::Popover::dismiss(*s, win, a);
                if (own) (*own)(win, a);
            })));
        }
        return popover_panel(current_palette(app)).child(menu::Menu(std::move(items)));
    };
}

}  // namespace ui::components::more_menu
