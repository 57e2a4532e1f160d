#pragma once
// A host that counts the quits it is asked for and, given a window, asks its question there:
// "Save" or "Don't Save" approves the quit and quits, "Cancel" leaves the app running.

#include <optional>
#include <utility>

#include "gui/window/window.hpp"
#include "shell/default_host.hpp"
#include "shell/quit_guard.hpp"

namespace shell::testing {

inline constexpr const char* kUnsavedQuestion = "Save changes to Intro before closing?";

class FakeHost final : public DefaultHost {
public:
    void request_quit(gui::App& app) override {
        ++quit_requests;
        if (!ask_in) return;
        gui::Window* w = app.window(*ask_in);
        if (w == nullptr) return;
        auto asked = w->prompt(gui::PromptLevel::Warning, kUnsavedQuestion, "", {"Save", "Don't Save", "Cancel"});
        if (!asked) return;
        std::move(*asked)
            .then(
                [](std::size_t button, gui::App& a) {
                    if (button == 2) return;
                    approve_quit();
                    a.quit();
                },
                app)
            .detach();
    }

    int quit_requests = 0;
    std::optional<gui::WindowHandle> ask_in;  // where request_quit asks about unsaved work
};

// Installs a new fake host in `app` and gives it back.
inline std::shared_ptr<FakeHost> install_fake_host(gui::App& app) {
    auto fake = std::make_shared<FakeHost>();
    app.set_global(HostGlobal{fake});
    return fake;
}

}  // namespace shell::testing
