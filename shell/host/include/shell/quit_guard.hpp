#pragma once
// The one gate every quit from outside passes: the window manager closing the last window,
// the session ending (SIGTERM). It lets the quit through when the program has approved it
// or nothing is unsaved; otherwise it refuses and asks the host to quit, which asks about
// each modified document and quits again, approved. UI thread only, except where noted.

#include <functional>
#include <optional>

#include "gui/app/app.hpp"
#include "gui/app/executor.hpp"

namespace gui {
class Window;
}

namespace shell {

// The process-wide quit-approved flag: false at start, set right before the program asks
// the platform to quit, never cleared. Any thread.
void approve_quit();
bool quit_approved();

// How the program ends itself: approves the quit, then runs the app's own quit.
void approve_and_quit(gui::App& app);

// Whether any open document has unsaved work, asked live when the guard runs; the editor
// installs it. Without one nothing counts as unsaved.
struct UnsavedWork {
    std::function<bool(gui::App&)> any;
};

struct QuitRequest {};
using QuitRequestChannel = gui::Channel<QuitRequest>;

// The sending end of the quit requests; empty until start-up fills it. While a request sent
// has not been received, no other is sent: quits from outside in one turn make one request.
struct QuitRequestSlot {
    std::optional<QuitRequestChannel::Sender> sender;
    bool request_on_the_way = false;
};

// Fills the slot with `sender`; a slot filled before keeps its sender and `sender` is
// dropped. Returns whether it was filled now.
bool fill_quit_request_slot(gui::App& app, QuitRequestChannel::Sender sender);

// Asks the host to quit for each request that arrives on `requests`, for as long as the
// channel lives; each arrival lets the slot send again.
void quit_request_task(QuitRequestChannel::Receiver requests);

// Whether the application may terminate now. When it may not, one quit request has been
// posted (if the slot is filled and none is on the way).
bool should_terminate(gui::App& app);

// The window's close, when it is the last open window, becomes a quit through the guard:
// granted, the window closes and the app quits; refused, the window stays. This replaces
// the window's `on_should_close`.
void guard_window_close(gui::Window& window);

// Start-up: makes the request channel, fills the slot with it and starts the request task
// on it (a slot filled before is kept), guards the close of every open window, and turns
// SIGTERM into a quit through the guard.
void install_quit_guard(gui::App& app);

}  // namespace shell
