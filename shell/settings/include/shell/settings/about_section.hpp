#pragma once
// The About section of the Settings window, under its title: the program's name and version,
// support, the update check, the log files and the acknowledgements of the models it uses.

#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace shell::settings {

std::vector<gui::AnyElement> about_section(gui::Window& window, gui::App& app);

}  // namespace shell::settings
