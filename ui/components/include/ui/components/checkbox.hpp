#pragma once
// The checkbox: a tick box with its label beside it. A click on either, or Space while it has
// keyboard focus, reports the other state through `on_change`; the caller owns the state.
// Only the focus handle is kept, under the control's id.

#include <string>

#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "ui/handler.hpp"

namespace ui::components::checkbox {

class Checkbox final : public gui::Component {
public:
    Checkbox(gui::ElementId id, std::string label, bool checked)
        : id_(std::move(id)), label_(std::move(label)), checked_(checked) {}

    Checkbox&& on_change(ValueHandler<bool> f) {
        on_change_ = std::move(f);
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    std::string label_;
    bool checked_;
    ValueHandler<bool> on_change_;
};

}  // namespace ui::components::checkbox
