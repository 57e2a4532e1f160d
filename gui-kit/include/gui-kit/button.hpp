#pragma once
// The kit's button: a label and an optional icon in one of four looks, focusable, pressed
// by a click or by Enter or Space while focused. With a dropdown menu it opens a popup menu
// under itself instead, built afresh each time it opens.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui-kit/popup_menu.hpp"
#include "gui/element/component.hpp"
#include "gui/element/div.hpp"

namespace gui_kit {

enum class ButtonVariant : std::uint8_t { Primary, Secondary, Ghost, Danger };

class Button final : public gui::Component {
public:
    explicit Button(gui::ElementId id) : id_(std::move(id)) {}

    // The id of the popover that holds the dropdown of button `id` (see `Popover::state`).
    static gui::ElementId dropdown_id(const gui::ElementId& id) { return {id.text(), "dropdown"}; }

    Button&& label(std::string text) {
        label_ = std::move(text);
        return std::move(*this);
    }
    Button&& icon(std::string path) {
        icon_ = std::move(path);
        return std::move(*this);
    }
    // The icon follows the label instead of leading it (a dropdown's chevron).
    Button&& icon_after(bool on) {
        icon_after_ = on;
        return std::move(*this);
    }
    Button&& variant(ButtonVariant v) {
        variant_ = v;
        return std::move(*this);
    }
    Button&& primary() { return variant(ButtonVariant::Primary); }
    Button&& ghost() { return variant(ButtonVariant::Ghost); }
    Button&& danger() { return variant(ButtonVariant::Danger); }
    Button&& tooltip(std::string text) {
        tooltip_ = std::move(text);
        return std::move(*this);
    }
    Button&& disabled(bool on) {
        disabled_ = on;
        return std::move(*this);
    }
    Button&& selected(bool on) {
        selected_ = on;
        return std::move(*this);
    }
    Button&& on_click(gui::Listener<gui::ClickEvent> f) {
        on_click_ = std::move(f);
        return std::move(*this);
    }
    Button&& dropdown_menu(PopupMenu::Builder fill) {
        dropdown_ = std::move(fill);
        return std::move(*this);
    }
    // The dropdown's popover under an id of the caller's in place of `dropdown_id`.
    Button&& dropdown_popover_id(gui::ElementId id) {
        dropdown_popover_ = std::move(id);
        return std::move(*this);
    }
    // Keys that the open dropdown menu leaves alone (a menu bar moves between its menus).
    Button&& dropdown_keys(gui::Listener<gui::KeyDownEvent> f) {
        dropdown_keys_ = std::move(f);
        return std::move(*this);
    }
    // Further styling of the button's own element (height, padding, cursor).
    Button&& style(std::function<void(gui::Div&)> f) {
        styles_.push_back(std::move(f));
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::Div body(gui::Window& window, gui::App& app, bool open);

    gui::ElementId id_;
    std::string label_;
    std::optional<std::string> icon_;
    bool icon_after_ = false;
    ButtonVariant variant_ = ButtonVariant::Secondary;
    std::optional<std::string> tooltip_;
    bool disabled_ = false;
    bool selected_ = false;
    gui::Listener<gui::ClickEvent> on_click_;
    PopupMenu::Builder dropdown_;
    std::optional<gui::ElementId> dropdown_popover_;
    gui::Listener<gui::KeyDownEvent> dropdown_keys_;
    std::vector<std::function<void(gui::Div&)>> styles_;
};

}  // namespace gui_kit
