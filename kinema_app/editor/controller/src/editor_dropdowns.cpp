#include "editor/controller/editor_dropdowns.hpp"

#include <utility>

#include "menu_popover.hpp"

namespace editor::controller {

using ui::components::menu::MenuItem;

namespace {

// The items "opt-0", "opt-1", ... of `options`, made when the menu opens.
MenuItems option_items(DropdownOptions options) {
    return [options = std::move(options)] {
        std::vector<MenuItem> items;
        items.reserve(options->size());
        for (std::size_t i = 0; i < options->size(); ++i) {
            const DropdownOption& option = (*options)[i];
            items.push_back(MenuItem::action("opt-" + std::to_string(i), option.label, option.action));
        }
        return items;
    };
}

}  // namespace

gui::AnyElement icon_button(const std::string& id, std::string label, std::vector<DropdownOption> options) {
    DropdownOptions shared = std::make_shared<const std::vector<DropdownOption>>(std::move(options));
    return menu_popover(id, "chevron-down", std::move(label), option_items(std::move(shared)));
}

}  // namespace editor::controller
