/*
 * Runs one disabled test of this same program in a separate process, so that a test can judge how
 * that process ends. One function spawns the child, the other waits for it and reduces its status
 * to an exit code.
 */
#include "test_child.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace document::testing {

pid_t start_test_child(const std::string& test, const std::vector<std::string>& environment) {
    // The caller's variables go ahead of inherited ones of the same name.
    std::vector<std::string> env = environment;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    // Pointers are taken only once `env` is full, as growth could move the strings.
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe", filter = "--gtest_filter=" + test, disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {exe.data(), filter.data(), disabled.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

int exit_code_of_test_child(const std::string& test, const std::vector<std::string>& environment) {
    const pid_t child = start_test_child(test, environment);
    int status = 0;
    // A child ended by a signal gives -1 too.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace document::testing
