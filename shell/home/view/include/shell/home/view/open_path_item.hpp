#pragma once
// The action of a search hit that stands for a file.

#include <filesystem>
#include <functional>

#include "gui/app/app.hpp"
#include "gui/window/window.hpp"

namespace shell::home::view {

// Hands the one `path` to the host content's `open_paths` each time it runs; nothing
// without content.
std::function<void(gui::Window&, gui::App&)> open_path_item(std::filesystem::path path);

}  // namespace shell::home::view
