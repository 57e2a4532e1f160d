#include "quit_signal.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/job_thread.hpp"
#include "shell/quit_guard.hpp"

namespace shell {

namespace {

// Written by the handler, read by the watcher; both ends live as long as the process.
int wake_fds[2] = {-1, -1};

// The app the guard runs on. Never destroyed: the watcher may still run while the process exits.
struct Target {
    std::mutex mutex;
    std::optional<gui::Poster> poster;
};
Target& target() {
    static Target* const shared = new Target;
    return *shared;
}

void on_sigterm(int) {
    const int saved = errno;
    const char byte = 'q';
    (void)!::write(wake_fds[1], &byte, 1);  // a full pipe already holds a wake-up
    errno = saved;
}

void post_guard() {
    Target& to = target();
    std::lock_guard lock(to.mutex);
    if (!to.poster) return;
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

}  // namespace

tl::expected<void, std::string> route_sigterm(gui::App& app) {
    static const tl::expected<void, std::string> ready = set_up();
    if (!ready) return ready;
    Target& to = target();
    std::lock_guard lock(to.mutex);
    to.poster.emplace(app.poster());
    return {};
}

}  // namespace shell
