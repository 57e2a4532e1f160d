#pragma once
// A switch: a pill that is on or off, with an optional label; a click or Space or Enter
// while focused reports the new state. The caller keeps the state.

#include <functional>
#include <optional>
#include <string>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"

namespace gui_kit {

class Switch final : public gui::Component {
public:
    explicit Switch(gui::ElementId id) : id_(std::move(id)) {}
    Switch&& checked(bool on) {
        checked_ = on;
        return std::move(*this);
    }
    Switch&& disabled(bool on) {
        disabled_ = on;
        return std::move(*this);
    }
    Switch&& label(std::string text) {
        label_ = std::move(text);
        return std::move(*this);
    }
    Switch&& on_click(std::function<void(bool checked, gui::Window&, gui::App&)> f) {
        on_click_ = std::move(f);
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    bool checked_ = false;
    bool disabled_ = false;
    std::optional<std::string> label_;
    std::function<void(bool, gui::Window&, gui::App&)> on_click_;
};

}  // namespace gui_kit
