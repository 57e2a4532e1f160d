#include "shell/settings/models_section.hpp"

namespace shell::settings {

std::vector<gui::AnyElement> models_section(gui::Window&, gui::App&) { return {}; }

}  // namespace shell::settings
