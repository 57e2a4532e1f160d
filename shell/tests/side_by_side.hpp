#pragma once
// Two copies of the program at work at once: one body in a forked child, the other here.
// The child's body must not use the test framework's assertions, which the parent never
// sees; it reports through its exit code.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace shell::testing {

// Runs `child` in a forked child while `here` runs in this process; `here`'s result and the
// child's exit code (-1 when there was no child or it did not exit normally). Waits for the
// child after `here` returns.
template <class Child, class Here>
std::pair<int, int> side_by_side(Child child, Here here) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(child());
    const int mine = here();
    if (pid < 0) return {mine, -1};
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return {mine, -1};
    return {mine, WEXITSTATUS(status)};
}

}  // namespace shell::testing
