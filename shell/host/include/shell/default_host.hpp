#pragma once
// The host of a program without an editor: nothing to save, no recent list, no Settings
// pages of its own and no content. Quitting quits at once.

#include <functional>

#include "shell/host.hpp"
#include "shell/quit_guard.hpp"

namespace shell {

class DefaultHost : public Host {
public:
    // `quit_now` ends the program; by default it approves the quit and runs the app's own quit.
    explicit DefaultHost(std::function<void(gui::App&)> quit_now = approve_and_quit);

    void request_quit(gui::App& app) override;
    void confirm_unsaved_then(gui::WindowHandle window, std::function<void(gui::WindowHandle, gui::App&)> continuation,
                              gui::App& app) override;
    bool keeps_recent_files() const override { return false; }
    bool has_recent_files(gui::App&) const override { return false; }
    void clear_recent_files(gui::App&) override {}
    std::vector<SettingsSection> settings_sections() const override { return {}; }
    AppContent* content() override { return nullptr; }
    std::vector<gui::AnyElement> settings_section_rows(const SettingsPage&, gui::App&) override { return {}; }

private:
    std::function<void(gui::App&)> quit_now_;
};

}  // namespace shell
