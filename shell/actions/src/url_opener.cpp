#include "shell/actions/url_opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace shell {

namespace {

// A shell that starts xdg-open in the background and ends at once, so that the wait for it
// is short and the opener, left to init, never needs reaping.
void spawn_xdg_open(const std::string& url) {
    posix_spawn_file_actions_t streams;
    if (posix_spawn_file_actions_init(&streams) != 0) return;
    for (const int fd : {0, 1, 2}) {
        posix_spawn_file_actions_addopen(&streams, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    std::string script = "xdg-open \"$1\" &";
    std::string sh = "sh", minus_c = "-c", name = "open-url", target = url;
    char* argv[] = {sh.data(), minus_c.data(), script.data(), name.data(), target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", &streams, nullptr, argv, environ) == 0) {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&streams);
}

}  // namespace

void open_url(gui::App& app, const std::string& url) {
    if (const UrlOpener* opener = app.try_global<UrlOpener>(); opener != nullptr && opener->open) {
        opener->open(url);
        return;
    }
    // xdg-open would read a leading "-" as one of its options.
    if (!url.empty() && url.front() != '-') spawn_xdg_open(url);
}

std::string support_mail_link() { return std::string("mailto:") + KINEMA_SUPPORT_ADDRESS; }

}  // namespace shell
