#include "quit_signal.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include "gui/app/task.hpp"
#include "platform/job_thread.hpp"
#include "shell/quit_guard.hpp"

namespace shell {

namespace {

// Written by the handler, read by the watcher; both ends live as long as the process.
int wake_fds[2] = {-1, -1};
// The process the watcher runs in; a child forked without exec has the handler but no watcher.
pid_t watched_pid = 0;

// The app the guard runs on, while it can answer. Never destroyed: the watcher may still run
// while the process exits.
struct Target {
    std::mutex mutex;
    std::optional<gui::Poster> poster;
    std::uint64_t route = 0;  // which route_sigterm placed the poster
};
Target& target() {
    static Target* const shared = new Target;
    return *shared;
}

// Held by the routed app: its quit or its end takes the poster away.
struct SigtermRoute {
    gui::Subscription app_gone;
    gui::Subscription quit_started;
};

void on_sigterm(int) {
    if (::getpid() != watched_pid) {
        ::signal(SIGTERM, SIG_DFL);
        ::raise(SIGTERM);  // delivered once the handler returns
        return;
    }
    const int saved = errno;
    const char byte = 'q';
    (void)!::write(wake_fds[1], &byte, 1);  // a full pipe already holds a wake-up
    errno = saved;
}

// Ends the process as SIGTERM would unwatched.
void end_by_sigterm() {
    ::signal(SIGTERM, SIG_DFL);
    ::kill(::getpid(), SIGTERM);
}

// With no app to answer, the signal ends the program.
void post_guard() {
    Target& to = target();
    std::lock_guard lock(to.mutex);
    if (!to.poster) {
        end_by_sigterm();
        return;
    }
    (*to.poster)([](gui::App& app) {
        gui::App::UpdateScope scope(app);
        if (should_terminate(app)) app.quit();
    });
}

// Until the pipe ends or fails; then SIGTERM ends the program again, as it would unwatched.
void watch() {
    char bytes[64];
    for (;;) {
        const ssize_t n = ::read(wake_fds[0], bytes, sizeof bytes);
        if (n > 0) {
            post_guard();
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::signal(SIGTERM, SIG_DFL);
}

std::string system_reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

tl::expected<void, std::string> set_up() {
    if (::pipe2(wake_fds, O_CLOEXEC) != 0) return tl::unexpected(system_reason("pipe"));
    // The handler must never block on a full pipe.
    if (::fcntl(wake_fds[1], F_SETFL, O_NONBLOCK) != 0) return tl::unexpected(system_reason("fcntl"));
    watched_pid = ::getpid();
    if (auto started = platform::start_detached_thread("sigterm watch", watch); !started) {
        return tl::unexpected("thread: " + started.error());
    }
    struct sigaction action {};
    action.sa_handler = on_sigterm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0) return tl::unexpected(system_reason("sigaction"));
    return {};
}

std::uint64_t place_poster(gui::App& app) {
    Target& to = target();
    std::lock_guard lock(to.mutex);
    to.poster.emplace(app.poster());
    return ++to.route;
}

// Takes the poster away unless a later route placed its own.
void take_poster(std::uint64_t route) {
    Target& to = target();
    std::lock_guard lock(to.mutex);
    if (to.route == route) to.poster.reset();
}

}  // namespace

tl::expected<void, std::string> route_sigterm(gui::App& app) {
    // The poster is in place before the handler, so no signal finds the handler without it.
    const std::uint64_t route = place_poster(app);
    SigtermRoute& held = app.default_global<SigtermRoute>();
    held.app_gone = gui::Subscription([route] { take_poster(route); });
    // Once quitting, the app answers no more questions and its loop is about to end.
    held.quit_started = app.on_quit([route](gui::App&) {
        take_poster(route);
        return gui::Task<void>::ready(gui::Unit{});
    });
    static const tl::expected<void, std::string> ready = set_up();
    return ready;
}

}  // namespace shell
