#pragma once
// Popup menus: items (an action or a handler), separators and submenus, with checked and
// disabled items, shown in a popover. Choosing an item dispatches its action to the menu's
// action context (the element focused when it opened) or runs its handler, then the menu
// emits `DismissEvent`. Up, Down, Enter, Escape, Right and Left work the menu from the keys.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/element/view.hpp"
#include "gui/input/action.hpp"
#include "gui/input/focus.hpp"

namespace gui_kit {

struct DismissEvent {};

class PopupMenu;

struct PopupMenuItem {
    enum class Kind : std::uint8_t { Separator, Item, Submenu };
    Kind kind = Kind::Separator;
    std::string label;
    std::shared_ptr<const gui::Action> action;
    std::function<void(gui::Window&, gui::App&)> handler;
    bool checked = false;
    bool disabled = false;
    std::optional<std::string> icon;  // asset path
    std::function<gui::Entity<PopupMenu>(gui::Window&, gui::App&)> submenu;
};

class PopupMenu {
public:
    using Builder = std::function<PopupMenu(PopupMenu, gui::Window&, gui::App&)>;

    // A new menu entity, filled by `fill`.
    static gui::Entity<PopupMenu> build(gui::Window& window, gui::App& app, const Builder& fill);

    PopupMenu&& item(std::string label, const gui::Action& action, bool checked = false, bool disabled = false);
    PopupMenu&& entry(std::string label, std::function<void(gui::Window&, gui::App&)> handler, bool disabled = false);
    PopupMenu&& separator();
    PopupMenu&& submenu(std::string label, Builder fill);
    PopupMenu&& push(PopupMenuItem item);
    // Actions go to the element of this focus handle while it lives.
    PopupMenu&& action_context(const gui::FocusHandle& focus);
    PopupMenu&& min_w(float width);
    // Menus taller than this scroll (their submenus are then clipped by the scrolling list).
    // The limit is never less than one row, so that a limited menu still shows an entry.
    PopupMenu&& max_h(float height);

    const std::vector<PopupMenuItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    std::optional<std::size_t> highlighted() const { return selected_; }
    const gui::FocusHandle& focus_handle() const { return *focus_; }

    gui::AnyElement render(gui::Window& window, gui::Context<PopupMenu>& cx);
    // Chooses item `index` (nothing for separators, submenus and disabled items).
    void confirm(std::size_t index, gui::Window& window, gui::Context<PopupMenu>& cx);

private:
    float natural_height() const;
    void move_selection(int step);
    void open_submenu(std::size_t index, gui::Window& window, gui::Context<PopupMenu>& cx);

    std::vector<PopupMenuItem> items_;
    std::optional<gui::FocusHandle> focus_;
    std::optional<gui::WeakFocusHandle> action_context_;
    float min_width_ = 120;
    std::optional<float> max_height_;
    std::optional<std::size_t> selected_;
    std::optional<std::size_t> submenu_index_;
    std::optional<gui::Entity<PopupMenu>> submenu_;
    gui::Subscription submenu_dismiss_;
};

}  // namespace gui_kit
