#pragma once
// The application-wide handlers of the Settings window's actions: OpenSettings opens it
// on the page it shows, AiConnectSettings on the AI Connect page; ToggleAiConnect
// turns AI Connect on when it is off and off when it is on. They stay while the
// returned subscriptions live.

#include <vector>

#include "gui/app/app.hpp"

namespace shell::settings {

[[nodiscard]] std::vector<gui::Subscription> handle_settings_actions(gui::App& app);

}  // namespace shell::settings
