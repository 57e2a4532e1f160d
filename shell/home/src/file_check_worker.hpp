#pragma once
// One thread that runs the file checks in turn, started with the first check and never
// joined: a check that hangs on a dead mount then holds up the checks after it, nothing
// else, and the app still quits. Jobs left waiting when the worker goes are dropped unrun.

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
