/*
 * Lets one thread call off a queued journal write or wait for a running one, through a state
 * guarded by a mutex.
 */
#include "document/sessions/journal_write_ticket.hpp"

namespace document {

bool JournalWriteTicket::begin() {
    std::lock_guard lock(mutex_);
    if (state_ == State::CalledOff) return false;
    state_ = State::Running;
    return true;
}

void JournalWriteTicket::end() {
    {
        std::lock_guard lock(mutex_);
        state_ = State::Over;
    }
    over_.notify_all();
}

void JournalWriteTicket::call_off_or_wait() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Queued) {
        state_ = State::CalledOff;
        return;
    }
    // Returns at once when the write is over or already called off.
    over_.wait(lock, [this] { return state_ != State::Running; });
}

}  // namespace document
