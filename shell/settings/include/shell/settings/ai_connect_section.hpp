#pragma once
// The AI Connect page of the Settings window: AI Connect's switch and state, the permission
// given for the session, the assistants on this computer with their set-up buttons, and the
// settings to copy for other assistants. Nothing without an AI Connect session.

#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"

namespace shell::settings {

std::vector<gui::AnyElement> ai_connect_section(gui::App& app);

}  // namespace shell::settings
