// brisa-kinema: registers the application record, chooses the mode and, in the
// application mode, sets up logging, hands its files to a copy already running or becomes
// the copy later starts hand theirs to, loads the settings and runs the UI.

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/app/executor.hpp"
#include "gui/element/div.hpp"
#include "gui/element/text.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "platform/log.hpp"
#include "shell/app_info.hpp"
#include "shell/data_folder.hpp"
#include "shell/panic.hpp"
#include "shell/quit_guard.hpp"
#include "shell/recovery_scan.hpp"
#include "shell/session_folder.hpp"
#include "startup/app_mode.hpp"
#include "startup/app_record.hpp"
#include "startup/log_targets.hpp"
#include "startup/mode.hpp"
#include "startup/open_requests.hpp"
#include "startup/settings_loader.hpp"

namespace {

using platform::log::Level;

// What the settings loader gives until the settings files are read.
struct Settings {};

// The first window's content until the editor takes its place.
struct Placeholder {
    gui::AnyElement render(gui::Window&, gui::Context<Placeholder>&) {
        return gui::div()
            .size_full()
            .flex()
            .items_center()
            .justify_center()
            .bg(gui::rgb(0x1e1e20))
            .text_color(gui::rgb(0xf4f4f5))
            .text_size(28)
            .child(gui::text(std::string(shell::app().display_name)));
    }
};

bool open_main_window(gui::App& app) {
    gui::WindowOptions options;
    options.size = {1440, 900};
    options.min_size = {1100, 700};
    options.title = std::string(shell::app().display_name);
    const gui::Entity<Placeholder> root =
        app.new_entity<Placeholder>([](gui::Context<Placeholder>&) { return Placeholder{}; });
    return app.open_window(options, [root](gui::Window&, gui::App&) { return gui::AnyView(root); }).has_value();
}

// Clears ended sessions out of the recovery folder and claims this run's own. Until the
// editor offers what ended sessions kept, their entries wait for a later start.
void start_session() {
    const auto recovery = shell::recovery_dir();
    if (!recovery) return;
    const shell::recovery::RecoveredWork kept = shell::recovery::scan_recovery_folder(*recovery);
    shell::claim_session_folder(*recovery);
}

int not_built(const char* mode) {
    std::printf("the %s mode is not built yet\n", mode);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    shell::set_app(startup::kinema_app_info());
    const std::vector<std::string> arguments(argv, argv + argc);
    const startup::Mode mode = startup::choose_mode(arguments);
    if (std::holds_alternative<startup::McpMode>(mode)) return not_built("--mcp");
    if (std::holds_alternative<startup::SelfTestMode>(mode)) return not_built("--selftest");

    const std::vector<std::string> launch_paths = startup::prepare_app_mode(arguments);
    if (!launch_paths.empty() && startup::hand_over_to_running_copy(launch_paths)) return 0;
    auto settings = startup::SettingsLoader<Settings>::start([] { return Settings{}; });
    if (!settings) shell::panic("failed to spawn thread");

    gui::App app(gui::make_platform());
    auto [open_sender, open_receiver] = startup::OpenRequests::make(app);
    open_receiver.on_receive([](std::vector<std::string>&& paths, gui::App&) {
        for (const std::string& path : paths)
            platform::log::write(Level::Info, startup::kStartupLog, "asked to open " + path);
    });
    const auto listener = startup::listen_for_open_requests(app, std::move(open_sender));

    app.run([&settings, &launch_paths](gui::App& a) {
        if (!settings->join()) {
            platform::log::write(Level::Error, startup::kRunLog, "startup failed");
            a.quit();
            return;
        }
        start_session();
        if (!open_main_window(a)) {
            a.quit();
            return;
        }
        shell::install_quit_guard(a);
        for (const std::string& path : launch_paths)
            platform::log::write(Level::Info, startup::kStartupLog, "launched with " + path);
    });
    return 0;
}
