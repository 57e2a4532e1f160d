#pragma once
// Starting a program apart from this process: a session of its own, its standard streams
// on /dev/null, none of this process's other descriptors, the default answer to every
// signal and none blocked. Nobody waits for it in the foreground.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/expected.hpp"

namespace platform {

struct SpawnRequest {
    std::string program;  // a path, or a name looked up in PATH when `search_path` is on
    std::vector<std::string> arguments;  // after argv[0]
    std::string argv0;  // empty: the program
    bool search_path = false;
};

// The started program's process id, or the failed step with the system's text.
tl::expected<pid_t, std::string> spawn_apart(const SpawnRequest& request);

// Waits for `pid` on a detached thread named `thread_name`, so that it leaves no zombie;
// false when no thread could be made.
bool reap_apart(pid_t pid, std::string thread_name);

}  // namespace platform
