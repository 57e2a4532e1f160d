#pragma once
// The threads background jobs run on: one detached thread per job, named after the job.

#include <functional>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace platform {

// Starts `body` on a thread of its own named `name` (at most 15 bytes), or gives the
// system's reason why no thread could be made; `body` is then destroyed without running.
using ThreadStarter = std::function<tl::expected<void, std::string>(std::string name, std::function<void()> body)>;

// "job: " and the job's name, cut at a character boundary to the 15 bytes a thread name
// may hold.
std::string job_thread_name(std::string_view job_name);

// A detached thread that nobody joins; the thread names itself before it runs `body`.
[[nodiscard]] tl::expected<void, std::string> start_detached_thread(std::string name, std::function<void()> body);

}  // namespace platform
