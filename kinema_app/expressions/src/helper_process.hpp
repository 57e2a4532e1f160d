#pragma once
// One running helper process: started from a fixed program path without a shell, its
// standard input, output and error piped, every other descriptor closed in the child.
// The owner writes its input, hands its output to the answer reader, and may read the
// start of its error output once it has stopped.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <tl/expected.hpp>

namespace expressions {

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
    // The read end of the child's standard output, given away once; -1 afterwards.
    int take_output();

    // SIGKILL unless reaped, the input closed, the child reaped.
    void stop();

    // How the child ended, when it does so within `grace`: "exit status 3" or "signal 9";
    // nothing when it still runs.
    std::optional<std::string> wait_for_end(std::chrono::milliseconds grace);

    // The first line of what the child wrote to its standard error so far, cut to 200
    // characters; empty when it wrote nothing.
    std::string error_output_start();

    // Drops what the child wrote to its standard error, so that it never blocks on it.
    void discard_error_output();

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
