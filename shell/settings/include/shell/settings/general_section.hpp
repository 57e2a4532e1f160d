#pragma once
// The General page of the Settings window: the UI language and, for an application with
// documents, what shows at start and the recent documents list (the host's `rows` after
// them); then, for an application with guides, the mode to start in, the guides and the tour.

#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace shell::settings {

std::vector<gui::AnyElement> general_section(std::vector<gui::AnyElement> rows, gui::App& app);

}  // namespace shell::settings
