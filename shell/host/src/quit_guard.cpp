#include "shell/quit_guard.hpp"

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "gui/window/window.hpp"
#include "platform/log.hpp"
#include "quit_signal.hpp"
#include "shell/host.hpp"
#include "shell/main_window.hpp"

namespace shell {

namespace {

std::atomic<bool> approved{false};

constexpr std::string_view kLogTarget = "shell::quit_guard";

}  // namespace

void approve_quit() { approved.store(true, std::memory_order_release); }

bool quit_approved() { return approved.load(std::memory_order_acquire); }

void approve_and_quit(gui::App& app) {
    approve_quit();
    app.quit();
}

bool fill_quit_request_slot(gui::App& app, QuitRequestChannel::Sender sender) {
    QuitRequestSlot& slot = app.default_global<QuitRequestSlot>();
    if (slot.sender) return false;
    slot.sender.emplace(std::move(sender));
    return true;
}

void quit_request_task(QuitRequestChannel::Receiver requests) {
    requests.on_receive([](QuitRequest&&, gui::App& a) {
        if (QuitRequestSlot* slot = a.try_global<QuitRequestSlot>()) slot->request_on_the_way = false;
        host(a)->request_quit(a);
    });
}

bool should_terminate(gui::App& app) {
    if (quit_approved()) return true;
    const UnsavedWork* unsaved = app.try_global<UnsavedWork>();
    if (unsaved == nullptr || !unsaved->any || !unsaved->any(app)) return true;
    QuitRequestSlot* slot = app.try_global<QuitRequestSlot>();
    if (slot != nullptr && slot->sender && !std::exchange(slot->request_on_the_way, true)) {
        slot->sender->send(QuitRequest{});
    }
    return false;
}

namespace {

// Windows whose close was let through; the app drops them on a later turn of its loop.
struct ClosingWindows {
    std::vector<gui::WindowHandle> handles;
};

// Whether a window other than `closing` stays open: not closed already in this turn.
bool another_window_stays(gui::App& app, gui::WindowHandle closing) {
    ClosingWindows& gone = app.default_global<ClosingWindows>();
    std::erase_if(gone.handles, [&app](gui::WindowHandle h) { return app.window(h) == nullptr; });
    for (const gui::WindowHandle handle : app.windows()) {
        const bool leaving = std::find(gone.handles.begin(), gone.handles.end(), handle) != gone.handles.end();
        if (handle != closing && !leaving) return true;
    }
    return false;
}

// Every window's close is guarded, including windows opened after start-up.
struct GuardedWindows {
    bool installed = false;
    gui::Subscription new_windows;
};

}  // namespace

void guard_window_close(gui::Window& window) {
    window.on_should_close([](gui::Window& w, gui::App& app) {
        // The program ends with its main window, whatever else stays open.
        if (main_window(app) == w.handle() || !another_window_stays(app, w.handle())) {
            if (!should_terminate(app)) return false;
            app.quit();
        }
        app.default_global<ClosingWindows>().handles.push_back(w.handle());
        return true;
    });
}

void install_quit_guard(gui::App& app) {
    auto [sender, receiver] = QuitRequestChannel::make(app);
    // A slot filled before keeps its channel; the new one is dropped with its sender.
    if (fill_quit_request_slot(app, std::move(sender))) quit_request_task(std::move(receiver));
    for (const gui::WindowHandle handle : app.windows()) {
        if (gui::Window* w = app.window(handle)) guard_window_close(*w);
    }
    GuardedWindows& guarded = app.default_global<GuardedWindows>();
    if (!guarded.installed) {
        guarded.installed = true;
        guarded.new_windows = app.observe_new_windows([](gui::Window& w, gui::App&) { guard_window_close(w); });
    }
    if (auto routed = route_sigterm(app); !routed) {
        platform::log::write(platform::log::Level::Warn, kLogTarget,
                             "SIGTERM will end the program without asking about unsaved changes: " + routed.error());
    }
}

}  // namespace shell
