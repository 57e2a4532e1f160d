#include "editor/controller/editor_shell_host.hpp"

#include <optional>
#include <utility>

#include "document/sessions/autosave.hpp"
#include "document/sessions/closing.hpp"
#include "document/sessions/opening.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/controller/editor_window_route.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "shell/main_window.hpp"
#include "shell/quit_guard.hpp"

namespace editor::controller {

namespace {

// Runs once the answers are in, after the update they were given in.
void quit_after_confirmation(gui::App& app) { app.defer(&finish_quit); }

std::function<std::string()> row_label(model::UiRow row) {
    return [row] { return std::string(model::ui_strings().text(row)); };
}

}  // namespace

// An editor that is alive but out of reach (asked from inside its own update) is not asked
// and nothing quits or goes on: passing it by would lose its unsaved work.
void EditorShellHost::request_quit(gui::App& app) {
    const std::optional<gui::WindowHandle> window = shell::main_window(app);
    const std::optional<EditorEntity> editor = find_editor(app);
    if (!window || !editor || app.window(*window) == nullptr) {
        finish_quit(app);
        return;
    }
    run_window_step(app, *window, editor->downgrade(), [&app](Editor& e, EditorHost& host) {
        document::confirm_unsaved_documents(e.documents, host, {}, [&app] { quit_after_confirmation(app); });
    });
}

void EditorShellHost::confirm_unsaved_then(gui::WindowHandle window,
                                           std::function<void(gui::WindowHandle, gui::App&)> continuation,
                                           gui::App& app) {
    const std::optional<EditorEntity> editor = find_editor(app);
    if (!editor) {
        continuation(window, app);
        return;
    }
    update_editor(app, editor->downgrade(), [&](Editor& e, EditorHost& host) {
        document::confirm_unsaved_documents(e.documents, host, {},
                                            [window, continuation, &app] { continuation(window, app); });
    });
}

bool EditorShellHost::has_recent_files(gui::App& app) const {
    const std::optional<EditorEntity> editor = find_editor(app);
    return editor && !app.read(*editor).documents.recent_files.empty();
}

void EditorShellHost::clear_recent_files(gui::App& app) {
    const std::optional<EditorEntity> editor = find_editor(app);
    if (!editor) return;
    update_editor(app, editor->downgrade(), [](Editor& e, EditorHost& host) {
        document::clear_recent_files(e.documents, host);
        host.notify();
    });
}

std::vector<shell::SettingsSection> EditorShellHost::settings_sections() const {
    return {{"Animation", row_label(model::UiRow::AnimationPage), "icons/diamond.svg"},
            {"Playback", row_label(model::UiRow::PlaybackPage), "icons/monitor-play.svg"}};
}

std::vector<gui::AnyElement> EditorShellHost::settings_section_rows(const std::string&, gui::App&) { return {}; }

void keep_unsaved_work(gui::App& app) {
    const std::optional<EditorEntity> editor = find_editor(app);
    // Only a gone editor lets the session folder go: one out of reach now may hold work.
    if (!editor) {
        document::keep_unsaved_work_on_quit(nullptr, nullptr);
        return;
    }
    update_editor(app, editor->downgrade(),
                  [](Editor& e, EditorHost& host) { document::keep_unsaved_work_on_quit(&e.documents, &host); });
}

void finish_quit(gui::App& app) {
    keep_unsaved_work(app);
    shell::approve_and_quit(app);
}

}  // namespace editor::controller
