#pragma once
// The application's menus inside a window: a row of menu buttons, one per menu, each
// opening its menu as a dropdown, or in compact form one menu button whose dropdown lists
// every menu as a submenu. The menus are the app's menu model, copied every frame; a
// chosen entry dispatches its action to the element that had keyboard focus when the
// dropdown opened. While a dropdown of the row is open, Left and Right open its neighbour.

#include "gui/element/component.hpp"

namespace ui::chrome {

class MenuStrip final : public gui::Component {
public:
    MenuStrip() = default;
    explicit MenuStrip(bool compact) : compact_(compact) {}

    MenuStrip&& compact(bool on) {
        compact_ = on;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    bool compact_ = false;
};

}  // namespace ui::chrome
