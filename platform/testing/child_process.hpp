#pragma once
// Runs a piece of a test in a forked child, for steps that change who the process is. The
// body runs in the child only and returns the child's exit code; it must not use the test
// framework's assertions, which the parent never sees.

#include <fcntl.h>
#include <sched.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace platform::testing {

// The exit code of a child that could not become who it was asked to be.
inline constexpr int kCouldNotSwitch = 125;

// `body()` as the exit code of a forked child; -1 when there was no child or it did not
// exit normally.
template <class Body>
int exit_code_of_child(Body body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) ::_exit(body());
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// `body()` run by user and group "nobody" (65534); needs root.
template <class Body>
int exit_code_as_nobody(Body body) {
    return exit_code_of_child([&] {
        constexpr uid_t nobody = 65534;
        if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0) {
            return kCouldNotSwitch;
        }
        return body();
    });
}

// `body()` run in a new user namespace in which only the caller's own user and group are
// mapped (to root), so files of other users show the overflow ids and cannot be given to
// anyone else.
template <class Body>
int exit_code_in_user_namespace(Body body) {
    return exit_code_of_child([&] {
        const auto put = [](const char* file, std::string_view text) {
            const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
            const bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
            if (fd >= 0) ::close(fd);
            return done;
        };
        const auto map_self = [](uid_t id) { return "0 " + std::to_string(id) + " 1"; };
        const uid_t user = ::geteuid();
        const gid_t group = ::getegid();
        if (::unshare(CLONE_NEWUSER) != 0 || !put("/proc/self/uid_map", map_self(user)) ||
            !put("/proc/self/setgroups", "deny") || !put("/proc/self/gid_map", map_self(group))) {
            return kCouldNotSwitch;
        }
        return body();
    });
}

}  // namespace platform::testing
