/*
 * Builds chevron buttons whose popover lists the given options as menu items. The two versions
 * differ in when the options come into being: one takes a finished list, the other calls `make`
 * each time the popover asks for its items, so they reflect the state at that moment.
 */
#include "editor/controller/editor_dropdowns.hpp"

#include <memory>
#include <utility>

#include "menu_popover.hpp"

namespace editor::controller {

using ui::components::menu::MenuItem;

namespace {

// The items "opt-0", "opt-1", ... of `options`.
std::vector<MenuItem> option_items(const std::vector<DropdownOption>& options) {
    std::vector<MenuItem> items;
    items.reserve(options.size());
    for (std::size_t i = 0; i < options.size(); ++i)
        items.push_back(MenuItem::action("opt-" + std::to_string(i), options[i].label, options[i].action));
    return items;
}

}  // namespace

gui::AnyElement icon_button(const std::string& id, std::string label, std::vector<DropdownOption> options) {
    // Shared, so that copies of the callback use one list instead of copying every option.
    auto shared = std::make_shared<const std::vector<DropdownOption>>(std::move(options));
    return menu_popover(id, "chevron-down", std::move(label),
                        [shared = std::move(shared)] { return option_items(*shared); });
}

gui::AnyElement icon_button_made_on_open(const std::string& id, std::string label,
                                         std::function<std::vector<DropdownOption>()> make) {
    return menu_popover(id, "chevron-down", std::move(label),
                        [make = std::move(make)] { return option_items(make()); });
}

}  // namespace editor::controller
