#pragma once
// The editor as the shell sees it: quitting after the unsaved documents were asked about,
// the recent files, the editor's Settings pages and its content. It holds no editor state:
// every call finds the editor and the main window at the moment it runs. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/controller/editor_content.hpp"
#include "gui/app/app.hpp"
#include "shell/host.hpp"

namespace editor::controller {

class EditorShellHost : public shell::Host {
public:
    // Asks about every modified document in the main window, then keeps the unsaved work
    // for recovery and quits; without the main window or the editor, quits at once. A quit
    // asked while the questions of another are open only brings the window forward.
    void request_quit(gui::App& app) override;
    void confirm_unsaved_then(gui::WindowHandle window, std::function<void(gui::WindowHandle, gui::App&)> continuation,
                              gui::App& app) override;
    bool keeps_recent_files() const override { return true; }
    bool has_recent_files(gui::App& app) const override;
    void clear_recent_files(gui::App& app) override;
    // "Animation", then "Playback".
    std::vector<shell::SettingsSection> settings_sections() const override;
    // What the start screen, the learn panel and the Settings window read from the editor.
    shell::AppContent* content() override { return &content_; }
    // "advanced" on General, the editor's settings on its own pages.
    std::vector<gui::AnyElement> settings_section_rows(const shell::SettingsPage& page, gui::App& app) override;

private:
    EditorContent content_;
    std::weak_ptr<bool> asking_;  // the round of questions under way
};

// Whether any open document of the app's editor has changes its file does not hold, asked
// at the moment: the quit guard's question.
bool editor_has_unsaved_work(gui::App& app);

// Writes the recovery journals of the open documents (or removes the session folder when
// nothing needs keeping); once per run, whichever quit path comes first.
void keep_unsaved_work(gui::App& app);

// Keeps the unsaved work, approves the quit and asks the app to quit.
void finish_quit(gui::App& app);

}  // namespace editor::controller
