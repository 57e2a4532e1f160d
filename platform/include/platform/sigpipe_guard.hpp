#pragma once
// While it lives, a write to a pipe whose reader has gone fails with EPIPE instead of
// ending the program: SIGPIPE is blocked in this thread, and one raised meanwhile is
// taken back before the old mask returns. Nothing process-wide changes.

#include <signal.h>

namespace platform {

class SigpipeGuard {
public:
    SigpipeGuard();
    ~SigpipeGuard();
    SigpipeGuard(const SigpipeGuard&) = delete;
    SigpipeGuard& operator=(const SigpipeGuard&) = delete;

private:
    sigset_t old_mask_;
    bool was_pending_ = false;
};

}  // namespace platform
