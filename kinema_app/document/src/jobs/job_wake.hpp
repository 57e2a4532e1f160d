#pragma once
// Wakes the main thread for jobs whose state changed. Any thread may mark a job; the marks
// gather in a set, and one wake-up posted to the main thread reads them all, so a mark never
// waits for the main thread and is never lost. The reader looks at the jobs themselves: a
// mark says only where to look.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "document/sessions/document_host.hpp"

namespace document {

class JobWake : public std::enable_shared_from_this<JobWake> {
public:
    using Reader = std::function<void(const std::vector<std::uint64_t>& changed)>;

    // `read` runs on the main thread, through `poster`, with the jobs marked since it last ran.
    JobWake(MainPoster poster, Reader read) : poster_(std::move(poster)), read_(std::move(read)) {}

    // Any thread.
    void mark(std::uint64_t job_id);
    // Main thread: the reader is gone; later wake-ups read nothing.
    void detach() { read_ = nullptr; }

private:
    void deliver();

    const MainPoster poster_;
    Reader read_;  // used on the main thread only
    std::mutex mutex_;
    std::vector<std::uint64_t> changed_;  // each id once
    bool wake_posted_ = false;  // a wake-up is on its way and has not taken the set yet
};

}  // namespace document
