/*
 * Starts the helper as a child process on three pipes and owns it until it has been killed or has
 * ended and been reaped. start() builds the pipes and spawn settings, keeps the parent's ends and
 * moves them into a HelperProcess. The output ends can then be handed on through take_pipes(),
 * while the input end stays here and is closed by stop(). Destruction and move assignment both go
 * through release(), so a child is not left running or unreaped when its owner goes away.
 */
#include "helper_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>

#include "evalbox/frame_stream.hpp"
#include "platform/scope_guard.hpp"

extern char** environ;

namespace expressions {
namespace {

// Resetting to -1 makes a second call harmless, which the cleanup paths rely on.
void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// A pipe whose ends lie above the standard descriptors, so that placing them on 0, 1 and 2
// in the child never overwrites another; both ends close on exec.
bool make_pipe(std::array<int, 2>& ends) {
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return false;
    for (int& fd : ends) {
        if (fd > STDERR_FILENO) continue;
        // Takes the lowest free descriptor from 3 up: an end that came out as 1 becomes 3 or
        // higher. On failure the end becomes -1, and the check after the loop closes the other
        // one.
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(fd);
        fd = moved;
    }
    if (ends[0] >= 0 && ends[1] >= 0) return true;
    close_fd(ends[0]);
    close_fd(ends[1]);
    return false;
}

std::string describe_status(int status) {
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

tl::expected<HelperProcess, std::string> HelperProcess::start(const std::filesystem::path& program,
                                                              std::uint32_t memory_mb) {
    std::array<int, 2> in{-1, -1}, out{-1, -1}, err{-1, -1};
    // Runs on every return, success included; ends that were never opened, already closed or
    // handed over are -1 and skipped.
    platform::ScopeGuard close_pipes([&] {
        for (auto* ends : {&in, &out, &err}) {
            close_fd((*ends)[0]);
            close_fd((*ends)[1]);
        }
    });
    if (!make_pipe(in) || !make_pipe(out) || !make_pipe(err)) {
        return tl::unexpected(std::string("the expression helper has no pipes"));
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (int rc = ::posix_spawn_file_actions_init(&actions); rc != 0) {
        return tl::unexpected("the expression helper could not start (" + evalbox::os_error_text(rc) + ")");
    }
    platform::ScopeGuard free_actions([&] { ::posix_spawn_file_actions_destroy(&actions); });
    if (int rc = ::posix_spawnattr_init(&attributes); rc != 0) {
        return tl::unexpected("the expression helper could not start (" + evalbox::os_error_text(rc) + ")");
    }
    platform::ScopeGuard free_attributes([&] { ::posix_spawnattr_destroy(&attributes); });

    // The child gets the pipes as its standard streams and no other descriptor: whatever
    // it inherited would stay usable inside its sandbox.
    int rc = ::posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    if (rc == 0) rc = ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (rc == 0) rc = ::posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // File actions run in the order they were added, so this must follow the three duplications:
    // it closes everything from 3 up, including the pipe ends they copy from.
    if (rc == 0) rc = ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Signals as a freshly started program has them, whatever this thread blocks.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // A signal the parent ignores stays ignored across exec, so SIGPIPE has to be reset by name.
    sigaddset(&defaults, SIGPIPE);
    if (rc == 0) rc = ::posix_spawnattr_setsigmask(&attributes, &none);
    if (rc == 0) rc = ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without these flags the mask and the default set above would be ignored.
    if (rc == 0) rc = ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (rc != 0) return tl::unexpected("the expression helper could not start (" + evalbox::os_error_text(rc) + ")");

    const std::string path = program.string();
    // argv needs writable characters, so each argument lives in a local string that outlasts the
    // spawn call.
    std::string memory = std::to_string(memory_mb);
    std::string option = "--memory-mb";
    std::string name = path;
    char* argv[] = {name.data(), option.data(), memory.data(), nullptr};
    pid_t pid = -1;
    rc = ::posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, environ);
    // posix_spawn returns its error number instead of setting errno.
    if (rc != 0) return tl::unexpected("the expression helper could not start (" + evalbox::os_error_text(rc) + ")");

    // The parent must give up the child's ends: while it held a write end open, reading the
    // helper's output would never reach the end after the child died.
    close_fd(in[0]);
    close_fd(out[1]);
    close_fd(err[1]);
    // Neither writing the child's input nor draining its error output ever blocks.
    ::fcntl(in[1], F_SETFL, ::fcntl(in[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(err[0], F_SETFL, ::fcntl(err[0], F_GETFL) | O_NONBLOCK);
    HelperProcess process(pid, in[1], out[0], err[0]);
    // The process object owns these three now; left in the arrays, they would be closed by the
    // guard on return.
    in[1] = out[0] = err[0] = -1;
    return process;
}

HelperProcess::HelperProcess(HelperProcess&& o) noexcept
    : pid_(o.pid_), reaped_(o.reaped_), status_(o.status_), input_(o.input_), output_(o.output_), errors_(o.errors_) {
    // With no pid and no descriptors, the source's destructor neither kills nor closes what now
    // belongs to this object.
    o.pid_ = -1;
    o.input_ = o.output_ = o.errors_ = -1;
}

HelperProcess& HelperProcess::operator=(HelperProcess&& o) noexcept {
    if (this != &o) {
        // The child held so far is killed and reaped before its pid is overwritten, since nothing
        // could reach it afterwards.
        release();
        pid_ = o.pid_;
        reaped_ = o.reaped_;
        status_ = o.status_;
        input_ = o.input_;
        output_ = o.output_;
        errors_ = o.errors_;
        o.pid_ = -1;
        o.input_ = o.output_ = o.errors_ = -1;
    }
    return *this;
}

HelperProcess::~HelperProcess() { release(); }

// Output pipes given away by take_pipes() are -1 here, so their new owner keeps them open.
void HelperProcess::release() {
    stop();
    close_fd(output_);
    close_fd(errors_);
}

HelperPipes HelperProcess::take_pipes() {
    const HelperPipes pipes{output_, errors_};
    output_ = errors_ = -1;
    return pipes;
}

void HelperProcess::stop() {
    // Signalled only while unreaped: once a child is reaped, its pid may belong to an unrelated
    // process.
    if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
    close_fd(input_);
    if (pid_ > 0 && !reaped_) {
        // A signal arriving in this thread can interrupt the wait, which is then repeated; the
        // child has been sent SIGKILL, so it ends soon.
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }
}

std::optional<std::string> HelperProcess::wait_for_end(std::chrono::milliseconds grace) {
    const auto until = std::chrono::steady_clock::now() + grace;
    while (pid_ > 0 && !reaped_) {
        // Polls without blocking, about once a millisecond. The child is checked before the clock,
        // so even a grace of 0 notices one that has already ended.
        const pid_t r = ::waitpid(pid_, &status_, WNOHANG);
        if (r == pid_) {
            reaped_ = true;
            break;
        }
        if (r < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A child reaped earlier, by stop() for instance, skips the loop and is described from the
    // stored status.
    if (!reaped_) return std::nullopt;
    return describe_status(status_);
}

}  // namespace expressions
