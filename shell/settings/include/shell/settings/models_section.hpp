#pragma once
// The on-device models section of the Settings window, under its title: one row per model
// the application uses, with its state and what can be done with it, and the graphics card
// switch when a speech model is listed.

#include <filesystem>
#include <optional>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace shell::settings {

std::vector<gui::AnyElement> models_section(gui::Window& window, gui::App& app);

// The same over an explicit models folder (none: as without a home folder).
std::vector<gui::AnyElement> models_section(gui::Window& window, gui::App& app,
                                            const std::optional<std::filesystem::path>& models_dir);

}  // namespace shell::settings
