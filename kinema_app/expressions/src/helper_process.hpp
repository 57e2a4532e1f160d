#pragma once
// One running helper process: started from a fixed program path without a shell, its
// standard input, output and error piped, every other descriptor closed in the child.
// The owner writes its input (non-blocking) and hands both output pipes to the answer
// reader.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/expected.hpp"

namespace expressions {

// The read ends of a helper's standard output and error output (the latter non-blocking).
struct HelperPipes {
    int output = -1;
    int errors = -1;
};

class HelperProcess {
public:
    // The program run with "--memory-mb" and the budget; the error is the text of the
    // failure to start ("the expression helper could not start ({})", "the expression
    // helper has no pipes").
    static tl::expected<HelperProcess, std::string> start(const std::filesystem::path& program,
                                                          std::uint32_t memory_mb);

    HelperProcess(HelperProcess&& other) noexcept;
    HelperProcess& operator=(HelperProcess&& other) noexcept;
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;
    // Kills and reaps a child still running.
    ~HelperProcess();

    int input() const { return input_; }
    // The read ends of the child's output pipes, given away once; -1 afterwards.
    HelperPipes take_pipes();

    // SIGKILL unless reaped, the input closed, the child reaped.
    void stop();

    // How the child ended, when it does so within `grace`: "exit status 3" or "signal 9";
    // nothing when it still runs.
    std::optional<std::string> wait_for_end(std::chrono::milliseconds grace);

private:
    HelperProcess(pid_t pid, int input, int output, int errors)
        : pid_(pid), input_(input), output_(output), errors_(errors) {}
    void release();

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
    int input_ = -1;
    int output_ = -1;
    int errors_ = -1;
};

}  // namespace expressions
