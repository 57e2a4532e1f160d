#pragma once
// The on-device models section of the Settings window, under its title: one row per model
// the application uses, with its state and what can be done with it, and the graphics card
// switch when a speech model is listed.

#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace shell::settings {

std::vector<gui::AnyElement> models_section(gui::Window& window, gui::App& app);

}  // namespace shell::settings
