#pragma once
// A journal write handed to the background. At quit the main thread either calls it off
// before it begins or waits for its end, so two writes never share a journal folder.

#include <condition_variable>
#include <mutex>

namespace document {

class JournalWriteTicket {
public:
    // On the worker, before writing: false when the write was called off.
    bool begin();
    // On the worker, once the write is over.
    void end();
    // On the main thread: calls the write off when it has not begun, else waits for its end.
    void call_off_or_wait();

private:
    enum class State { Queued, Running, Over, CalledOff };
    std::mutex mutex_;
    std::condition_variable over_;
    State state_ = State::Queued;
};

}  // namespace document
