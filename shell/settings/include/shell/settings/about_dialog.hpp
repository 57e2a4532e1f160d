#pragma once
// The About dialog: the brand logo, the application's name and its version, in a dialog of
// the window's kit root.

#include <string>

#include "gui-kit/root.hpp"
#include "gui/app/app.hpp"
#include "gui/window/window.hpp"

namespace shell::settings {

// "Version {version}" filled with the build's version.
std::string version_text();

// `dialog` 320 px wide with the logo, the name and the version as its content, built anew on
// every frame it is drawn in, so it follows the UI language.
gui_kit::Dialog about_dialog_content(gui_kit::Dialog dialog, gui::Window& window, gui::App& app);

// Opens the dialog in `window`, which must have the kit's root.
void open_about_dialog(gui::Window& window, gui::App& app);

}  // namespace shell::settings
