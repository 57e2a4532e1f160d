#pragma once
// One thread that runs the file jobs (status checks, thumbnail reads) in turn, started with
// the first job and never joined: a job that hangs on a dead mount then holds up the jobs
// after it, nothing else, and the app still quits. Jobs left waiting when the worker goes
// are dropped unrun.

#include <functional>
#include <memory>
#include <string>

#include "platform/expected.hpp"

namespace shell::home {

class FileCheckWorker {
public:
    FileCheckWorker() = default;
    FileCheckWorker(FileCheckWorker&&) = default;
    FileCheckWorker& operator=(FileCheckWorker&&) = delete;
    ~FileCheckWorker();

    // Queues `job` after the jobs before it; the system's reason when the thread could not
    // be started, and then `job` is dropped.
    [[nodiscard]] tl::expected<void, std::string> post(std::function<void()> job);

private:
    struct Queue;
    std::shared_ptr<Queue> queue_;  // shared with the thread, which may outlive the worker
};

}  // namespace shell::home
