#pragma once
// A div made a button for the keyboard too: a kept tab stop with the focus ring, acting on a
// click and on Enter or Space without modifiers.

#include <functional>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/element_id.hpp"
#include "gui/window/window.hpp"

namespace shell::settings {

gui::Div activatable(gui::Div item, const gui::ElementId& id, std::function<void(gui::Window&, gui::App&)> act,
                     gui::Window& window, gui::App& app);

}  // namespace shell::settings
