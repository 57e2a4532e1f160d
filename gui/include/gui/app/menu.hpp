#pragma once
// The application's menu model: menus of actions, separators, submenus and menus the
// platform fills. Linux has no global menu bar; the model feeds the in-window menu strip.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/input/action.hpp"

namespace gui {

enum class OsAction : std::uint8_t { Cut, Copy, Paste, SelectAll, Undo, Redo };

struct MenuItem;

struct Menu {
    std::string name;
    bool disabled = false;
    std::vector<MenuItem> items;
};

struct MenuItem {
    enum class Kind : std::uint8_t { Separator, Submenu, SystemMenu, Action };
    Kind kind = Kind::Separator;
    std::string name;
    std::shared_ptr<const Action> action;  // Action only
    bool checked = false;
    bool disabled = false;
    std::optional<OsAction> os_action;
    std::shared_ptr<const Menu> submenu;  // Submenu only

    static MenuItem separator() { return {}; }
    static MenuItem sub(Menu menu) {
        MenuItem m;
        m.kind = Kind::Submenu;
        m.name = menu.name;
        m.submenu = std::make_shared<const Menu>(std::move(menu));
        return m;
    }
    static MenuItem system_menu(std::string name) {
        MenuItem m;
        m.kind = Kind::SystemMenu;
        m.name = std::move(name);
        return m;
    }
    static MenuItem action_item(std::string name, const Action& action) {
        MenuItem m;
        m.kind = Kind::Action;
        m.name = std::move(name);
        m.action = action.clone();
        return m;
    }
};

}  // namespace gui
