#pragma once
// The popup menu a popover shows: made the first time the open popover draws its content,
// focused then, and closing the popover when it is done; dropped once the popover closed, so
// that the next opening builds it afresh.

#include <optional>

#include "gui-kit/popover.hpp"
#include "gui-kit/popup_menu.hpp"
#include "gui/app/subscription.hpp"

namespace gui_kit {

class PopoverMenu {
public:
    // Forgets the menu; the next `content` builds a new one.
    void reset();
    // The menu, built with `fill` and focused when there is none; its `DismissEvent`
    // dismisses `popover`.
    gui::Entity<PopupMenu> content(const gui::Entity<PopoverState>& popover, gui::Window& window, gui::App& app,
                                   const PopupMenu::Builder& fill);

private:
    std::optional<gui::Entity<PopupMenu>> menu_;
    gui::Subscription dismiss_;
};

}  // namespace gui_kit
