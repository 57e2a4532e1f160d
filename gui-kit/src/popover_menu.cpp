/*
 * Supplies a popover with a popup menu that is built and focused on first use, then kept until
 * reset, so redrawing the popover keeps the menu's selection.
 */
#include "gui-kit/popover_menu.hpp"

namespace gui_kit {

void PopoverMenu::reset() {
    dismiss_ = {};
    menu_.reset();
}

gui::Entity<PopupMenu> PopoverMenu::content(const gui::Entity<PopoverState>& popover, gui::Window& window,
                                            gui::App& app, const PopupMenu::Builder& fill) {
    // While a menu is cached, fill is ignored; new entries need a reset first.
    if (!menu_) {
        menu_ = PopupMenu::build(window, app, fill);
        window.focus(menu_->value().focus_handle());
        dismiss_ =
            app.subscribe<DismissEvent>(*menu_, [popover, handle = window.handle()](const DismissEvent&, gui::App& a) {
                if (gui::Window* w = a.window(handle)) Popover::dismiss(popover, *w, a);
            });
    }
    return *menu_;
}

}  // namespace gui_kit
