#pragma once
// The application's start: what the program's entry hands the UI framework, and the two
// steps that run once it is up. `run_app` installs what every window needs (the quit
// guard's channel, preferences, language, themes, appearance, global keys, the update
// check and the application-wide handlers); `start_app` binds the editor's keys, creates
// the AI Connect session (off), builds the menu bar, claims this run's session folder, opens
// the main window with the editor in it and hands the editor what to open first.

#include <optional>
#include <string>
#include <vector>

#include "gui/app/app.hpp"
#include "startup/open_requests.hpp"
#include "startup/preferences/settings_files.hpp"

namespace startup {

// What the settings-loader thread gave: none when it ended by failing.
struct StartupData {
    std::optional<SettingsFiles> settings;
    std::vector<std::string> launch_paths;
    bool demo = false;  // an argument "--demo": the demo project opens after the launch paths
    OpenRequests::Receiver open_requests;
};

// Main thread, once. Without settings it logs "startup failed" and quits.
void run_app(gui::App& app, StartupData data);

// Main thread, once, from `run_app`.
void start_app(gui::App& app, SettingsFiles settings, std::vector<std::string> launch_paths, bool demo,
               OpenRequests::Receiver open_requests);

}  // namespace startup
