#pragma once
// The kit's plain tooltip: a text, and the key binding of an action when it has one.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gui/element/view.hpp"
#include "gui/input/action.hpp"

namespace gui_kit {

struct Tooltip {
    std::string text;
    std::optional<std::string> keystroke;  // the binding as people read it ("Ctrl+S")

    gui::AnyElement render(gui::Window& window, gui::Context<Tooltip>& cx);
};

// A tooltip builder for elements: the text and, with an action, its binding in the window.
std::function<gui::AnyView(gui::Window&, gui::App&)> tooltip(std::string text,
                                                             std::shared_ptr<const gui::Action> action = nullptr);

}  // namespace gui_kit
