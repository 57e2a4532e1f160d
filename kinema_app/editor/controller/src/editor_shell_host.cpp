#include "editor/controller/editor_shell_host.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "document/history/document_session.hpp"
#include "document/sessions/autosave.hpp"
#include "document/sessions/closing.hpp"
#include "document/sessions/opening.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/controller/editor_window_route.hpp"
#include "gui/window/window.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "preferences_rows/editor_rows.hpp"
#include "shell/main_window.hpp"
#include "shell/quit_guard.hpp"

namespace editor::controller {

namespace {

// Runs once the answers are in, after the update they were given in.
void quit_after_confirmation(gui::App& app) { app.defer(&finish_quit); }

std::function<std::string()> row_label(model::UiRow row) {
    return [row] { return model::ui_string(row); };
}

}  // namespace

void EditorShellHost::request_quit(gui::App& app) {
    const std::optional<gui::WindowHandle> window = shell::main_window(app);
    const std::optional<EditorEntity> editor = find_editor(app);
    gui::Window* shown = window ? app.window(*window) : nullptr;
    if (!shown || !editor) {
        finish_quit(app);
        return;
    }
    // One round of questions at a time: a second quit meanwhile brings the questions forward.
    if (!asking_.expired()) {
        shown->activate();
        return;
    }
    // Asked from inside the editor's own update: asked once that update is over, never passed
    // by, since quitting unasked could lose the work.
    if (editor->updating()) {
        app.defer([](gui::App& a) { shell::host(a)->request_quit(a); });
        return;
    }
    // Held by the round's continuation: it goes when the round quits or is cancelled.
    const auto round = std::make_shared<bool>();
    const bool ran = run_window_step(app, *window, editor->downgrade(), [&app, round](Editor& e, EditorHost& host) {
        document::confirm_unsaved_documents(e.documents, host, {}, [&app, round] { quit_after_confirmation(app); });
    });
    if (ran) asking_ = round;
    else finish_quit(app);
}

void EditorShellHost::confirm_unsaved_then(gui::WindowHandle window,
                                           std::function<void(gui::WindowHandle, gui::App&)> continuation,
                                           gui::App& app) {
    const std::optional<EditorEntity> editor = find_editor(app);
    if (!editor) {
        continuation(window, app);
        return;
    }
    if (editor->updating()) {
        app.defer(
            [window, continuation](gui::App& a) { shell::host(a)->confirm_unsaved_then(window, continuation, a); });
        return;
    }
    update_editor(app, editor->downgrade(), [&](Editor& e, EditorHost& host) {
        // The continuation may close the window or quit: it runs after the editor's update.
        document::confirm_unsaved_documents(e.documents, host, {}, [window, continuation, &app] {
            app.defer([window, continuation](gui::App& a) { continuation(window, a); });
        });
    });
}

bool EditorShellHost::has_recent_files(gui::App& app) const {
    const std::optional<EditorEntity> editor = find_editor(app);
    // Peeked: the Settings window would redraw on every change of the editor; a change of the
    // list refreshes every window.
    return editor && !gui::App::peek(*editor).documents.recent_files.empty();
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
    return {
        {std::string(preferences_rows::kAnimationPage), row_label(model::UiRow::AnimationPage), "icons/diamond.svg"},
        {std::string(preferences_rows::kPlaybackPage), row_label(model::UiRow::PlaybackPage),
         "icons/monitor-play.svg"}};
}

std::vector<gui::AnyElement> EditorShellHost::settings_section_rows(const shell::SettingsPage& page, gui::App& app) {
    return preferences_rows::editor_rows(page, app);
}

bool editor_has_unsaved_work(gui::App& app) {
    const std::optional<EditorEntity> editor = find_editor(app);
    if (!editor) return false;
    const auto& sessions = app.read(*editor).documents.sessions;
    return std::any_of(sessions.begin(), sessions.end(),
                       [](const document::DocumentSession& s) { return !document::is_unchanged(s); });
}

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
