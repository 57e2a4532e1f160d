#include "shell/actions/url_opener.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/expected.hpp"
#include "platform/job_thread.hpp"
#include "platform/log.hpp"

extern char** environ;

namespace shell {

namespace {

constexpr std::string_view kLogTarget = "shell::url_opener";

// The signals that end a program answer as they would in a fresh session.
constexpr int kDefaultSignals[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

std::string spawn_failure(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

// The standard streams on /dev/null and no other descriptor of this process.
tl::expected<void, std::string> set_streams(posix_spawn_file_actions_t& files) {
    for (const int fd : {0, 1, 2}) {
        const int mode = fd == 0 ? O_RDONLY : O_WRONLY;
        if (const int e = posix_spawn_file_actions_addopen(&files, fd, "/dev/null", mode, 0); e != 0) {
            return tl::unexpected(spawn_failure("posix_spawn_file_actions_addopen", e));
        }
    }
    if (const int e = posix_spawn_file_actions_addclosefrom_np(&files, 3); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawn_file_actions_addclosefrom_np", e));
    }
    return {};
}

// A session of its own, the default answer to the signals that end a program, none blocked.
tl::expected<void, std::string> set_apart(posix_spawnattr_t& attributes) {
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (const int signal : kDefaultSignals) sigaddset(&defaults, signal);
    sigemptyset(&none);
    if (const int e = posix_spawnattr_setsigdefault(&attributes, &defaults); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawnattr_setsigdefault", e));
    }
    if (const int e = posix_spawnattr_setsigmask(&attributes, &none); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawnattr_setsigmask", e));
    }
    const short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (const int e = posix_spawnattr_setflags(&attributes, flags); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawnattr_setflags", e));
    }
    return {};
}

tl::expected<pid_t, std::string> start_xdg_open(const std::string& url, posix_spawn_file_actions_t& files,
                                                posix_spawnattr_t& attributes) {
    if (auto set = set_streams(files); !set) return tl::unexpected(set.error());
    if (auto set = set_apart(attributes); !set) return tl::unexpected(set.error());
    std::string program = "xdg-open", target = url;
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t pid = 0;
    if (const int e = posix_spawnp(&pid, argv[0], &files, &attributes, argv, environ); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawnp", e));
    }
    return pid;
}

tl::expected<pid_t, std::string> spawn_xdg_open(const std::string& url) {
    posix_spawn_file_actions_t files;
    if (const int e = posix_spawn_file_actions_init(&files); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawn_file_actions_init", e));
    }
    posix_spawnattr_t attributes;
    if (const int e = posix_spawnattr_init(&attributes); e != 0) {
        posix_spawn_file_actions_destroy(&files);
        return tl::unexpected(spawn_failure("posix_spawnattr_init", e));
    }
    auto pid = start_xdg_open(url, files, attributes);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Waits for the opener on a thread of its own, so that it leaves no zombie and the UI thread
// never waits.
void reap_apart(pid_t pid) {
    auto started = platform::start_detached_thread("reap xdg-open", [pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    });
    if (!started) {
        platform::log::write(platform::log::Level::Warn, kLogTarget,
                             "xdg-open will stay a zombie until the program ends: " + started.error());
    }
}

}  // namespace

void open_url(gui::App& app, const std::string& url) {
    if (const UrlOpener* opener = app.try_global<UrlOpener>(); opener != nullptr && opener->open) {
        opener->open(url);
        return;
    }
    // xdg-open would read a leading "-" as one of its options.
    if (url.empty() || url.front() == '-') return;
    if (auto pid = spawn_xdg_open(url)) {
        reap_apart(*pid);
    } else {
        platform::log::write(platform::log::Level::Warn, kLogTarget, "xdg-open did not start: " + pid.error());
    }
}

std::string_view support_address() { return KINEMA_SUPPORT_ADDRESS; }

std::string support_mail_link() { return "mailto:" + std::string(support_address()); }

}  // namespace shell
