#include "shell/settings/about_section.hpp"

namespace shell::settings {

std::vector<gui::AnyElement> about_section(gui::Window&, gui::App&) { return {}; }

}  // namespace shell::settings
