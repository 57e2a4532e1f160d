#pragma once
// The file chooser behind the start screen's "Open".

#include "gui/app/app.hpp"

namespace gui {
class Window;
}

namespace shell::home {

// Asks for one or more files (no folders) and hands the chosen paths to the host's content
// to open in `window`. A cancelled or failed chooser, a window closed meanwhile or a host
// without content opens nothing and says nothing.
void prompt_open_files(gui::Window& window, gui::App& app);

}  // namespace shell::home
