// brisa-kinema: registers the application record, chooses the mode (the MCP server mode
// serves on its standard streams and does nothing more) and, in the application mode,
// sets up logging, hands its files to a copy already running or becomes the copy later
// starts hand theirs to, loads the settings and runs the UI with the program's icons.

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ai/assistant_tools.hpp"
#include "bridge/mcp_mode.hpp"
#include "gui/app/app.hpp"
#include "gui/app/executor.hpp"
#include "icons/app_assets.hpp"
#include "shell/ai/session.hpp"
#include "shell/app_info.hpp"
#include "shell/data_folder.hpp"
#include "shell/log_sink.hpp"
#include "shell/panic.hpp"
#include "startup/app_mode.hpp"
#include "startup/app_record.hpp"
#include "startup/mode.hpp"
#include "startup/open_requests.hpp"
#include "startup/preferences/settings_files.hpp"
#include "startup/run_app.hpp"
#include "startup/selftest/run_selftest.hpp"
#include "startup/settings_loader.hpp"

int main(int argc, char** argv) {
    shell::set_app(startup::kinema_app_info());
    shell::settle_data_dir();
    const std::vector<std::string> arguments(argv, argv + argc);
    const startup::Mode mode = startup::choose_mode(arguments);
    if (std::holds_alternative<startup::McpMode>(mode))
        return bridge::run_mcp_mode(shell::ai::app_identity(), shell::data_dir(), ai::ASSISTANT_TOOLS);
    if (const auto* selftest = std::get_if<startup::SelfTestMode>(&mode))
        return startup::selftest::run_selftest(selftest->report);

    const std::vector<std::string> launch_paths = startup::prepare_app_mode(arguments);
    auto instance = startup::hand_over_or_listen(launch_paths);
    if (instance.handed_over) return 0;
    shell::open_log_file();
    auto settings = startup::SettingsLoader<startup::SettingsFiles>::start(startup::load_settings_files);
    if (!settings) shell::panic("failed to spawn thread");

    gui::App app(gui::make_platform());
    app.set_asset_source(std::make_shared<const icons::AppAssets>());
    auto requests = startup::OpenRequests::make(app);
    if (instance.listener) startup::take_open_requests(*instance.listener, app, std::move(requests.first));
    // Once quitting, this copy takes no more files: a later start becomes the running copy.
    const gui::Subscription stop_listening = app.on_quit([&instance](gui::App&) {
        instance.listener.reset();
        return gui::Task<void>::ready(gui::Unit{});
    });
    const bool demo = std::find(arguments.begin() + 1, arguments.end(), "--demo") != arguments.end();
    app.run([&](gui::App& a) {
        startup::run_app(a, {settings->join(), launch_paths, demo, std::move(requests.second)});
    });
    instance.listener.reset();  // before the app its receiver posts to
    return 0;
}
