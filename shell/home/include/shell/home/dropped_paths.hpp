#pragma once
// Files dropped on the start screen.

#include <filesystem>
#include <vector>

#include "gui/app/app.hpp"

namespace shell::home {

// Opens, in drop order, the paths the host's content can open; when it can open none of
// them, one plain toast says so. Without content nothing happens.
void open_dropped_paths(const std::vector<std::filesystem::path>& paths, gui::WindowHandle window, gui::App& app);

}  // namespace shell::home
