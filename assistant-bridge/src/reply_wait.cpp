/*
 * Hands one answer from a sender function to a waiting thread through a shared State. An answer,
 * the loss of the last sender copy and give_up all go through State::close, where the first caller
 * wins.
 */
#include "reply_wait.hpp"

namespace bridge {

namespace {

// Held by every copy of one sender; the last to go closes an unanswered wait.
struct Sender {
    explicit Sender(std::shared_ptr<ReplyWait::State> s) : state(std::move(s)) {}
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;
    ~Sender() { state->close(std::nullopt); }
    std::shared_ptr<ReplyWait::State> state;
};

}  // namespace

void ReplyWait::State::close(std::optional<ToolResult> result) {
    {
        const std::lock_guard lock(mutex);
        if (closed) return;
        answer = std::move(result);
        closed = true;
    }
    done.notify_all();
}

ReplyWait::ReplyWait() : state_(std::make_shared<State>()) {}

std::function<void(ToolResult)> ReplyWait::sender() {
    return [sender = std::make_shared<Sender>(state_)](ToolResult result) { sender->state->close(std::move(result)); };
}

std::optional<ToolResult> ReplyWait::wait() {
    std::unique_lock lock(state_->mutex);
    // The predicate covers a close that came before the wait, as well as spurious wake-ups.
    state_->done.wait(lock, [&] { return state_->closed; });
    return std::move(state_->answer);
}

void ReplyWait::give_up() { state_->close(std::nullopt); }

}  // namespace bridge
