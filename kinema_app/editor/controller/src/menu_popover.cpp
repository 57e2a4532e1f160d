#include "menu_popover.hpp"

#include <utility>

#include "gui-kit/popover.hpp"
#include "ui/components/button.hpp"
#include "ui/palette.hpp"
#include "ui/popover_panel.hpp"

namespace editor::controller {

using ui::components::menu::MenuItem;

MenuContent popup_menu(gui::ElementId popover_id, MenuItems items) {
    return [popover_id = std::move(popover_id), items = std::move(items)](gui::Window& window, gui::App& app) {
        const gui::WeakEntity<gui_kit::PopoverState> popup = gui_kit::Popover::state(window, popover_id);
        const auto dismiss = [popup](gui::Window& w, gui::App& a) {
            if (const auto open = popup.upgrade()) gui_kit::Popover::dismiss(*open, w, a);
        };
        std::vector<MenuItem> shown;
        for (const MenuItem& item : items()) {
            if (item.is_separator()) {
                shown.push_back(item);
                continue;
            }
            shown.push_back(
                item.with_on_select(ui::handler([dismiss, own = item.on_select()](gui::Window& w, gui::App& a) {
                    dismiss(w, a);
                    if (own) (*own)(w, a);
                })));
        }
        return gui::AnyElement(
            ui::popover_panel(ui::current_palette(app)).child(ui::components::menu::Menu(std::move(shown))));
    };
}

gui::AnyElement menu_popover(const std::string& id, std::string icon, std::string label, MenuContent content) {
    ui::components::button::Button trigger(id + "-button", std::move(label));
    trigger.icon(std::move(icon));
    gui_kit::Popover popover{gui::ElementId(id)};
    popover.appearance(false)
        .trigger(
            ui::components::menu::trigger_builder(ui::components::menu::Trigger(gui::AnyElement(std::move(trigger)))))
        .content(std::move(content));
    return gui::AnyElement(std::move(popover));
}

}  // namespace editor::controller
