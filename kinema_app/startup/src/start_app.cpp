#include "startup/run_app.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ai/editor_tool_host.hpp"
#include "canvas/canvas_start.hpp"
#include "editor/commands/document_flow.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/canvas_observation.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/controller/editor_shell_host.hpp"
#include "editor/controller/editor_window_hooks.hpp"
#include "editor/controller/new_editor.hpp"
#include "editor/controller/opened_paths.hpp"
#include "editor/controller/window_start_screen.hpp"
#include "editor/controller/window_tour.hpp"
#include "editor/sheets/sheet_openers.hpp"
#include "export/export_document.hpp"
#include "export/export_job_routine.hpp"
#include "gpu_view/frame_view.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "main_root.hpp"
#include "platform/job_thread.hpp"
#include "platform/log.hpp"
#include "shell/ai/bridge_starter.hpp"
#include "shell/ai/session.hpp"
#include "shell/app_info.hpp"
#include "shell/data_folder.hpp"
#include "shell/main_window.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/ml/prune_folder.hpp"
#include "shell/preference_store.hpp"
#include "shell/quit_guard.hpp"
#include "shell/recovery_scan.hpp"
#include "shell/session_folder.hpp"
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

// AI Connect's session lives as long as the app; AI Connect is off until the user turns it on.
struct AiConnectSession {
    gui::Entity<shell::ai::Session> session;
};

gui::Entity<shell::ai::Session> start_ai_connect(gui::App& app) {
    gui::Entity<shell::ai::Session> session =
        shell::ai::start_session(app, std::make_shared<::ai::EditorToolHost>(), shell::ai::real_bridge_starter());
    app.set_global(AiConnectSession{session});
    return session;
}

AiConnectMenu ai_connect_menu_state(gui::App& app) {
    if (!shell::ai::has_session(app)) return AiConnectMenu::NoSession;
    return shell::ai::ai_connect_is_on(app) ? AiConnectMenu::On : AiConnectMenu::Off;
}

// The bar shows the preferences (the language, the appearance) and whether AI Connect is on:
// it is built again whenever they change, from the state it was last built with.
struct MenuBarRebuild {
    MenuBarState state;
    gui::Subscription on_preferences;
    gui::Subscription on_ai_connect;
};

// Builds the bar and builds it again whenever what it shows changes.
void install_menu_bar(gui::App& app, const gui::Entity<shell::ai::Session>& ai_connect) {
    const MenuBarState state{.ai_connect = ai_connect_menu_state(app)};
    build_menu_bar(app, state);
    gui::Subscription on_preferences = app.observe_global<shell::PreferencesGlobal>([](gui::App& a) {
        if (const MenuBarRebuild* bar = a.try_global<MenuBarRebuild>()) build_menu_bar(a, bar->state);
    });
    // The session notifies on every assistant's event; only a switch on or off changes the bar.
    gui::Subscription on_ai_connect = app.observe(ai_connect, [](gui::App& a) {
        MenuBarRebuild* bar = a.try_global<MenuBarRebuild>();
        if (bar == nullptr) return;
        const AiConnectMenu now = ai_connect_menu_state(a);
        if (now == bar->state.ai_connect) return;
        bar->state.ai_connect = now;
        build_menu_bar(a, bar->state);
    });
    app.set_global(MenuBarRebuild{state, std::move(on_preferences), std::move(on_ai_connect)});
}

// The editor, made before its window so that the window's root can hold it, with the viewer
// canvas that shows its frames.
editor::controller::EditorEntity make_app_editor(gui::App& app, const SettingsFiles& settings) {
    return app.new_entity<editor::Editor>([&](gui::Context<editor::Editor>& cx) {
        editor::controller::NewEditor setup;
        setup.recent = settings.recent_paths;
        setup.preview_mb = settings.preferences.preview_mb;
        setup.host = std::make_unique<editor::controller::AppEditorHost>(app, cx.weak_entity());
        setup.export_routine = exports::export_job_routine(exports::export_document);
        editor::Editor editor = editor::controller::make_editor(cx, std::move(setup));
        editor::controller::attach_canvas(
            editor, cx,
            canvas::surface::start_canvas(
                app, std::make_shared<kinema_app::editor::gpu_view::FrameView>(editor.viewer_frame)));
        return editor;
    });
}

std::optional<gui::WindowHandle> open_main_window(gui::App& app, const editor::controller::EditorEntity& editor) {
    gui::WindowOptions options;
    options.size = {1440, 900};
    options.min_size = {1100, 700};
    options.title = std::string(shell::app().display_name);
    const gui::Entity<MainRoot> root = app.new_entity<MainRoot>([&](gui::Context<MainRoot>& cx) {
        return MainRoot{editor, cx.app().focus_handle()};
    });
    // The kit's root over it holds the window's sheets.
    auto opened = app.open_window(
        options, [root](gui::Window& w, gui::App& a) { return gui_kit::kit_root(gui::AnyView(root), w, a); });
    if (!opened) return std::nullopt;
    if (gui::Window* window = app.window(*opened)) window->focus(app.read(root).focus);
    return *opened;
}

// However the app quits, the unsaved work is kept for recovery first.
struct KeepUnsavedWorkHook {
    gui::Subscription on_quit;
};

// The recovered work of ended sessions, handed to the editor's first step.
std::vector<shell::recovery::RecoveryEntry> recovered_entries(gui::App& app) {
    const PendingRecovery* pending = app.try_global<PendingRecovery>();
    return pending ? pending->work.entries : std::vector<shell::recovery::RecoveryEntry>{};
}

}  // namespace

void start_app(gui::App& app, SettingsFiles settings, std::vector<std::string> launch_paths, bool demo,
               OpenRequests::Receiver open_requests) {
    app.bind_keys(bind_keys());
    app.refresh_windows();
    want_cutout_models(app);
    refresh_models_folder();
    install_menu_bar(app, start_ai_connect(app));
    start_session(app);
    const editor::controller::EditorEntity editor = make_app_editor(app, settings);
    const std::optional<gui::WindowHandle> main = open_main_window(app, editor);
    if (!main) {
        app.quit();
        return;
    }
    app.set_global(shell::MainWindow{*main});
    app.update(editor, [&](editor::Editor& e, gui::Context<editor::Editor>& cx) {
        editor::controller::attach_window(e, *app.window(*main));
        // `make_app_editor` gave the editor its window side.
        auto& host = static_cast<editor::controller::AppEditorHost&>(*e.host);
        editor::controller::attach_tour(e, cx, host.parts());
        editor::controller::attach_start_screen(e, *app.window(*main), cx, host.parts());
        editor::sheets::install_sheet_openers(host, app, *main, editor.downgrade());
    });
    app.set_global(editor::controller::EditorHandle{editor.downgrade()});
    app.set_global(shell::UnsavedWork{&editor::controller::editor_has_unsaved_work});
    app.set_global(KeepUnsavedWorkHook{app.on_quit([](gui::App& a) {
        editor::controller::keep_unsaved_work(a);
        return gui::Task<void>::ready(gui::Unit{});
    })});
    editor::controller::pump_opened_paths(std::move(open_requests), editor.downgrade(), *main);
    // Raised first, so that a question start-up asks, such as the offer of recovered work,
    // opens in front of it rather than behind.
    app.window(*main)->activate();
    const std::vector<std::filesystem::path> paths(launch_paths.begin(), launch_paths.end());
    editor::controller::update_editor(app, editor.downgrade(), [&](editor::Editor& e, editor::EditorHost& host) {
        editor::commands::start_up(e, host, paths, demo, recovered_entries(app));
    });
}

}  // namespace startup
