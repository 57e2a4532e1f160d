#include "startup/run_app.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/element/text.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "platform/job_thread.hpp"
#include "platform/log.hpp"
#include "shell/app_info.hpp"
#include "shell/data_folder.hpp"
#include "shell/main_window.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/ml/prune_folder.hpp"
#include "shell/preference_store.hpp"
#include "shell/recovery_scan.hpp"
#include "shell/session_folder.hpp"
#include "shell/start_text.hpp"
#include "startup/key_bindings.hpp"
#include "startup/log_targets.hpp"
#include "startup/menu_bar.hpp"

namespace startup {

namespace {

using platform::log::Level;

// The cut-out models the editor's people and subject actions use, offered on the models page.
void want_cutout_models(gui::App& app) {
    app.update_global<shell::ml::ModelsState>([](shell::ml::ModelsState& state, gui::App&) {
        for (const std::string_view id : {std::string_view("people"), std::string_view("subject")}) {
            if (std::find(state.wanted.begin(), state.wanted.end(), id) == state.wanted.end()) state.wanted.push_back(id);
        }
    });
}

// Records which model versions this catalogue uses and clears what no catalogue needs, on a
// thread of its own that nothing waits for.
void refresh_models_folder() {
    std::optional<std::filesystem::path> folder = shell::models_dir();
    if (!folder) return;
    (void)shell::ml::ensure_model_catalogue();
    const auto started = platform::start_detached_thread(
        platform::job_thread_name("models folder"), [folder = std::move(*folder)] {
            shell::ml::prune_models_folder(folder, shell::ml::ensure_model_catalogue().model,
                                           shell::app().identifier);
        });
    if (!started) platform::log::write(Level::Warn, kStartupLog, "the models folder is not cleared: " + started.error());
}

// What ended sessions kept, their folders locked so that no other copy offers them too,
// until the offer is answered.
struct PendingRecovery {
    shell::recovery::RecoveredWork work;
};

// Clears ended sessions out of the recovery folder and claims this run's own. The editor
// offers what ended sessions kept; until then their folders stay locked.
void start_session(gui::App& app) {
    const auto recovery = shell::recovery_dir();
    if (!recovery) return;
    app.set_global(PendingRecovery{shell::recovery::scan_recovery_folder(*recovery)});
    shell::claim_session_folder(*recovery);
}

// The bar shows the preferences (the language, the appearance): it is built again whenever
// they change, from the state it was last built with.
struct MenuBarRebuild {
    MenuBarState state;
    gui::Subscription on_preferences;
};

// The main window's content until the start screen takes its place: the program's name
// over the start screen's greeting, in the UI language.
struct Placeholder {
    gui::AnyElement render(gui::Window&, gui::Context<Placeholder>& cx) {
        return gui::div()
            .size_full()
            .flex()
            .flex_col()
            .gap(12)
            .items_center()
            .justify_center()
            .bg(gui_kit::color(cx.app(), "background"))
            .text_color(gui_kit::color(cx.app(), "foreground"))
            .child(gui::div().text_size(28).child(gui::text(std::string(shell::app().display_name))))
            .child(gui::div().text_size(17).child(gui::text(std::string(shell::start_text(shell::StartText::Greeting)))))
            .child(gui::div()
                       .text_size(13)
                       .text_color(gui_kit::color(cx.app(), "muted.foreground"))
                       .child(gui::text(shell::fill_app_placeholders(shell::start_text(shell::StartText::GreetingNote)))));
    }
};

std::optional<gui::WindowHandle> open_main_window(gui::App& app) {
    gui::WindowOptions options;
    options.size = {1440, 900};
    options.min_size = {1100, 700};
    options.title = std::string(shell::app().display_name);
    const gui::Entity<Placeholder> root =
        app.new_entity<Placeholder>([](gui::Context<Placeholder>&) { return Placeholder{}; });
    auto opened = app.open_window(options, [root](gui::Window&, gui::App&) { return gui::AnyView(root); });
    if (!opened) return std::nullopt;
    return *opened;
}

}  // namespace

void start_app(gui::App& app, SettingsFiles settings, std::vector<std::string> launch_paths,
               OpenRequests::Receiver open_requests) {
    app.bind_keys(bind_keys());
    app.refresh_windows();
    want_cutout_models(app);
    refresh_models_folder();
    build_menu_bar(app, MenuBarState{});
    app.set_global(MenuBarRebuild{MenuBarState{}, app.observe_global<shell::PreferencesGlobal>([](gui::App& a) {
                                      if (const MenuBarRebuild* bar = a.try_global<MenuBarRebuild>()) {
                                          build_menu_bar(a, bar->state);
                                      }
                                  })});
    start_session(app);
    const std::optional<gui::WindowHandle> main = open_main_window(app);
    if (!main) {
        app.quit();
        return;
    }
    app.set_global(shell::MainWindow{*main});
    (void)settings;  // its recent list and window place go to the editor, which is not built yet
    for (const std::string& path : launch_paths) platform::log::write(Level::Info, kStartupLog, "launched with " + path);
    // A later start handed over: this copy comes to the front, with what it was asked to open.
    open_requests.on_receive([](std::vector<std::string>&& paths, gui::App& a) {
        for (const std::string& path : paths) platform::log::write(Level::Info, kStartupLog, "asked to open " + path);
        if (gui::Window* window = shell::find_main_window(a)) window->activate();
    });
    app.window(*main)->activate();
}

}  // namespace startup
