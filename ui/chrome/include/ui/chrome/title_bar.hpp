#pragma once
// The strip across the top of a window, acting as its title bar: leading controls (after the
// menu strip, when there is one), an optional centre and trailing controls in an overflow
// row. A press and a drag of 3 px or more in an empty part of it moves the window; a double
// click in an empty part performs the desktop's title-bar double-click action. Presses
// that a control claims do neither.
//
// The press state is kept per element under "title-bar-armed" (where an unclaimed press
// went down, while a move may still start) and "title-bar-empty-press" (the last press was
// in an empty part).

#include <optional>
#include <vector>

#include "gui/element/component.hpp"
#include "ui/chrome/menu_strip.hpp"
#include "ui/components/overflow.hpp"

namespace ui::chrome {

class TitleBar final : public gui::Component {
public:
    TitleBar&& leading(gui::AnyElement element) {
        leading_.push_back(std::move(element));
        return std::move(*this);
    }
    TitleBar&& trailing(components::overflow::OverflowItem item) {
        trailing_.push_back(std::move(item));
        return std::move(*this);
    }
    TitleBar&& center(gui::AnyElement element) {
        center_ = std::move(element);
        return std::move(*this);
    }
    TitleBar&& menu_strip(MenuStrip strip) {
        menu_strip_ = std::move(strip);
        return std::move(*this);
    }
    // No background of its own; the bottom border stays.
    TitleBar&& transparent(bool on) {
        transparent_ = on;
        return std::move(*this);
    }
    // The centre keeps its natural width.
    TitleBar&& center_fixed(bool on) {
        center_fixed_ = on;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    std::vector<gui::AnyElement> leading_;
    std::vector<components::overflow::OverflowItem> trailing_;
    std::optional<gui::AnyElement> center_;
    std::optional<MenuStrip> menu_strip_;
    bool transparent_ = false;
    bool center_fixed_ = false;
};

}  // namespace ui::chrome
