/*
 * Runs a table of checks one after another, times each, and gathers the results into a single text
 * report. The report is first printed to a stream and then, if a path was given, written to a
 * file; a failed print does not stop the file from being tried. The exit status is 0 only when the
 * checks passed and the report reached each place asked for.
 */
#include "runner.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <cstdint>

#include <fmt/format.h>

#include "platform/atomic_file.hpp"
#include "platform/file_error.hpp"
#include "platform/utf8.hpp"
#include "shell/app_info.hpp"
#include "startup/selftest/run_selftest.hpp"

namespace startup::selftest {

namespace {

constexpr std::string_view kOperatingSystem = "linux";

#if defined(__x86_64__)
constexpr std::string_view kArchitecture = "x86_64";
#elif defined(__aarch64__)
constexpr std::string_view kArchitecture = "aarch64";
#else
#error "name this processor architecture for the self-test's header"
#endif

// Whole milliseconds between two readings; 0 when the clock went back.
std::int64_t elapsed_ms(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end) {
    if (end < start) return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count();
}

// Creates or truncates the file and writes the whole report into it.
platform::FileResult<void> write_report(const std::string& path, const std::string& report) {
    // Without waiting: a FIFO nobody reads fails at once instead of holding the program.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return tl::unexpected(platform::FileError::system_error(errno));
    // Not waiting was wanted for the opening alone. With the flag left on, a pipe whose reader is
    // slow would fail the write with EAGAIN instead of making it wait.
    if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        // Kept aside because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return tl::unexpected(platform::FileError::system_error(error));
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(report.data());
    auto written = platform::write_all(fd, {bytes, report.size()});
    // close stands first so that it runs whether or not the write succeeded. Its error counts only
    // after a good write; otherwise the write's own error, which came first, is returned.
    if (::close(fd) != 0 && written) return tl::unexpected(platform::FileError::system_error(errno));
    return written;
}

}  // namespace

// The row order is both the running order and the report order. The length is part of the type and
// is repeated in the header, so adding a row means changing both.
const std::array<SelfTestCheck, 10> SELFTEST_CHECKS{{
    {"Blend modes", &check_blend_modes},
    {"Masks and stencils", &check_masks_and_stencils},
    {"Drawing on and repeating shapes", &check_drawing_and_repeating},
    {"Text animators", &check_text_animators},
    {"Parents and expressions", &check_parents_and_expressions},
    {"3D, camera and adjustment layers", &check_3d_camera_and_adjustment},
    {"Pre-compose and see-through frames", &check_precompose_see_through},
    {"Photoshop layers", &check_photoshop_layers},
    {"Following a point", &check_following_a_point},
    {"The demo compositions draw", &check_demo_compositions},
}};

// With ten checks and two failures the last line reads "8 of 10 checks passed" and the answer is
// 1. An empty table reports "0 of 0 checks passed" and answers 0.
int run_checks(std::span<const SelfTestCheck> checks, const std::optional<std::string>& report_path, std::FILE* out,
               std::FILE* err) {
    std::string report = fmt::format("{} {} self-test on {} {}\n", shell::app().display_name, shell::VERSION,
                                     kOperatingSystem, kArchitecture);
    std::size_t failures = 0;
    for (const SelfTestCheck& row : checks) {
        const auto start = std::chrono::steady_clock::now();
        const CheckResult result = row.check();
        const std::int64_t ms = elapsed_ms(start, std::chrono::steady_clock::now());
        if (result) {
            report += fmt::format("PASS  {} ({} ms)\n", row.name, ms);
        } else {
            report += fmt::format("FAIL  {} ({} ms): {}\n", row.name, ms, result.error());
            ++failures;
        }
    }
    report += fmt::format("{} of {} checks passed\n", checks.size() - failures, checks.size());

    int status = failures == 0 ? 0 : 1;
    // fwrite may only fill the stream's buffer, so an error such as a full disk can first show at
    // the flush. A short write already fails the test and skips the flush.
    if (std::fwrite(report.data(), 1, report.size(), out) != report.size() || std::fflush(out) != 0) {
        fmt::print(err, "the report could not be printed: {}\n", std::strerror(errno));
        std::fflush(err);
        // The status is noted without returning, so the report can still reach the file.
        status = 1;
    }
    if (report_path) {
        if (const auto written = write_report(*report_path, report); !written) {
            fmt::print(err, "the report could not be written to {}: {}\n", platform::utf8_lossy(*report_path),
                       written.error().display());
            std::fflush(err);
            return 1;
        }
    }
    return status;
}

int run_selftest(const std::optional<std::string>& report_path) {
    // The setting holds for the whole process and is not put back afterwards. It comes before the
    // checks, so it covers them as well as the printing.
    std::signal(SIGPIPE, SIG_IGN);  // a closed standard output is reported, not fatal
    return run_checks(SELFTEST_CHECKS, report_path, stdout, stderr);
}

}  // namespace startup::selftest
