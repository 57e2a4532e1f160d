/*
 * Connects the app-wide settings actions to their effects: two open the settings window and one
 * flips the AI connection. The subscriptions are handed to the caller, who owns them from then on.
 */
#include "shell/settings/settings_actions.hpp"

#include "shell/actions/shell_actions.hpp"
#include "shell/ai/session.hpp"
#include "shell/settings/settings_window.hpp"

namespace shell::settings {

std::vector<gui::Subscription> handle_settings_actions(gui::App& app) {
    std::vector<gui::Subscription> handlers;
    handlers.push_back(app.on_action<OpenSettings>([](const OpenSettings&, gui::App& a) { open_settings(a); }));
    handlers.push_back(app.on_action<AiConnectSettings>(
        [](const AiConnectSettings&, gui::App& a) { open_settings_page({SettingsPage::Kind::AiConnect}, a); }));
    // The present state is read when the action fires, so repeated toggles alternate.
    handlers.push_back(app.on_action<ToggleAiConnect>(
        [](const ToggleAiConnect&, gui::App& a) { ai::set_ai_connect(!ai::ai_connect_is_on(a), a); }));
    return handlers;
}

}  // namespace shell::settings
