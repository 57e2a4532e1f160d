#pragma once
// The list menu shown inside a popover (action entries and separators), and the trigger
// adapter that lets any element open such a popover.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/element/component.hpp"
#include "ui/handler.hpp"

namespace ui::components::menu {

class MenuItem {
public:
    static MenuItem action(std::string id, std::string label, Handler on_select);
    static MenuItem separator() { return MenuItem(); }

    MenuItem&& shortcut(std::string binding) && {
        shortcut_ = std::move(binding);
        return std::move(*this);
    }
    MenuItem&& icon(std::string name) && {  // "trash" draws "icons/trash.svg"
        icon_ = std::move(name);
        return std::move(*this);
    }
    MenuItem&& danger(bool on) && {
        danger_ = on;
        return std::move(*this);
    }
    MenuItem&& disabled(bool on) && {
        disabled_ = on;
        return std::move(*this);
    }

    bool is_separator() const { return !is_action_; }
    const std::string& id() const { return id_; }
    const std::string& label() const { return label_; }
    const std::optional<std::string>& shortcut_text() const { return shortcut_; }
    const std::optional<std::string>& icon_name() const { return icon_; }
    bool is_danger() const { return danger_; }
    bool is_disabled() const { return disabled_; }
    const Handler& on_select() const { return on_select_; }
    // The same entry with another handler.
    MenuItem with_on_select(Handler f) const;

private:
    MenuItem() = default;

    bool is_action_ = false;
    std::string id_;
    std::string label_;
    std::optional<std::string> shortcut_;
    Handler on_select_;
    std::optional<std::string> icon_;
    bool danger_ = false;
    bool disabled_ = false;
};

class Menu final : public gui::Component {
public:
    explicit Menu(std::vector<MenuItem> items) : items_(std::move(items)) {}

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    std::vector<MenuItem> items_;
};

// An element that opens a popover, marked selected while the popover is open. Made from a
// builder given that flag, or from a ready element that ignores it.
class Trigger {
public:
    explicit Trigger(std::function<gui::AnyElement(bool selected)> build) : build_(std::move(build)) {}
    explicit Trigger(gui::AnyElement element);
    Trigger&& selected(bool on) && {
        selected_ = on;
        return std::move(*this);
    }
    bool is_selected() const { return selected_; }
    // The element, built with whether it is selected.
    gui::AnyElement render() && { return build_(selected_); }

private:
    std::function<gui::AnyElement(bool selected)> build_;
    bool selected_ = false;
};

// The kit popover's trigger function for one frame, built from a prototype; it is given
// whether the popover is open.
std::function<gui::AnyElement(bool open)> trigger_builder(Trigger prototype);

}  // namespace ui::components::menu
