#pragma once
// What a panel or area shows when it has nothing to show: an icon badge, a title, a sentence
// of explanation and, optionally, one button for the obvious next step ("{id}-action").

#include <optional>
#include <string>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/handler.hpp"

namespace ui::components::empty {

class EmptyState final : public gui::Component {
public:
    // `icon` "sliders-horizontal" draws "icons/sliders-horizontal.svg".
    EmptyState(gui::ElementId id, std::string icon, std::string title, std::string text)
        : id_(std::move(id)), icon_(std::move(icon)), title_(std::move(title)), text_(std::move(text)) {}

    EmptyState&& action(std::string label, Handler on_click) {
        action_ = Action{std::move(label), std::move(on_click)};
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    struct Action {
        std::string label;
        Handler handler;
    };

    gui::ElementId id_;
    std::string icon_;
    std::string title_;
    std::string text_;
    std::optional<Action> action_;
};

}  // namespace ui::components::empty
