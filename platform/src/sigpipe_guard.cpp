/*
 * Blocks SIGPIPE in the calling thread for the guard's lifetime, then discards one raised
 * meanwhile and restores the old mask. A signal already pending at the start is left for its
 * owner.
 */
#include "platform/sigpipe_guard.hpp"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace platform {
namespace {

sigset_t only_sigpipe() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

bool sigpipe_pending() {
    sigset_t pending;
    sigemptyset(&pending);
    return ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

SigpipeGuard::SigpipeGuard() {
    const sigset_t set = only_sigpipe();
    ::pthread_sigmask(SIG_BLOCK, &set, &old_mask_);
    was_pending_ = sigpipe_pending();
}

SigpipeGuard::~SigpipeGuard() {
    if (!was_pending_ && sigpipe_pending()) {
        const sigset_t set = only_sigpipe();
        const timespec zero{0, 0};
        // The zero timeout returns at once if the signal is already gone. Unblocking comes after
        // this, or the signal would be delivered.
        while (::sigtimedwait(&set, nullptr, &zero) < 0 && errno == EINTR) {
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

}  // namespace platform
