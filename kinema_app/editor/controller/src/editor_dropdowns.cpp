#include "editor/controller/editor_dropdowns.hpp"

#include <utility>

#include "menu_popover.hpp"

namespace editor::controller {

using ui::components::menu::MenuItem;

std::function<gui::AnyElement(gui::Window&, gui::App&)> build_option_menu(DropdownOptions options,
                                                                          gui::ElementId popover_id) {
    return popup_menu(std::move(popover_id), [options = std::move(options)] {
        std::vector<MenuItem> items;
        items.reserve(options->size());
        for (std::size_t i = 0; i < options->size(); ++i) {
            const DropdownOption& option = (*options)[i];
            items.push_back(MenuItem::action("opt-" + std::to_string(i), option.label, option.action));
        }
        return items;
    });
}

gui::AnyElement icon_button(const std::string& id, std::string label, std::vector<DropdownOption> options) {
    DropdownOptions shared = std::make_shared<const std::vector<DropdownOption>>(std::move(options));
    return menu_popover(id, "chevron-down", std::move(label), build_option_menu(std::move(shared), gui::ElementId(id)));
}

}  // namespace editor::controller
