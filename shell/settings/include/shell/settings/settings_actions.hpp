#pragma once
// The application-wide handlers of the actions that open the Settings window: OpenSettings
// on the page it shows, AiConnectSettings on the AI Connect page. They stay while the
// returned subscriptions live.

#include <vector>

#include "gui/app/app.hpp"

namespace shell::settings {

[[nodiscard]] std::vector<gui::Subscription> handle_settings_actions(gui::App& app);

}  // namespace shell::settings
