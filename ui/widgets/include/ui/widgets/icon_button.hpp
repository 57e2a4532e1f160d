#pragma once
// The square borderless button that shows one icon: a toggle when selected (its record says
// so too), dimmed when disabled, with a tooltip that hides from a press until the pointer
// leaves. A click calls `on_click`, or else dispatches `action`.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "gui/input/action.hpp"
#include "gui/input/events.hpp"
#include "ui/tooltip.hpp"

namespace ui::widgets {

using ClickHandler = std::shared_ptr<const std::function<void(const gui::ClickEvent&, gui::Window&, gui::App&)>>;

class IconButton final : public gui::Component {
public:
    // `icon` is an asset path such as "icons/ellipsis.svg".
    IconButton(gui::ElementId id, std::string icon) : id_(std::move(id)), icon_(std::move(icon)) {}

    IconButton&& tooltip(std::string text) {
        tooltip_ = std::move(text);
        return std::move(*this);
    }
    IconButton&& tip(components::tooltip::Tip t) {
        tip_ = std::move(t);
        return std::move(*this);
    }
    IconButton&& action(std::shared_ptr<const gui::Action> a) {
        action_ = std::move(a);
        return std::move(*this);
    }
    IconButton&& on_click(ClickHandler f) {
        on_click_ = std::move(f);
        return std::move(*this);
    }
    IconButton&& selected(bool on) {
        selected_ = on;
        return std::move(*this);
    }
    IconButton&& disabled(bool on) {
        disabled_ = on;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::string icon_;
    std::optional<std::string> tooltip_;
    std::optional<components::tooltip::Tip> tip_;
    std::shared_ptr<const gui::Action> action_;
    ClickHandler on_click_;
    bool selected_ = false;
    bool disabled_ = false;
};

}  // namespace ui::widgets
