/*
 * Starts a program detached from this process: in its own session, with default signal handling,
 * no blocked signals and /dev/null as its standard streams. spawn_apart owns the two posix_spawn
 * objects and start fills them and spawns, so each of its early returns still passes through the
 * cleanup. The program remains a child of this process, so its exit status has to be collected,
 * which reap_apart does on a thread of its own.
 */
#include "platform/spawn_apart.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/job_thread.hpp"

extern char** environ;

namespace platform {

namespace {

std::string spawn_failure(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

tl::expected<void, std::string> set_streams(posix_spawn_file_actions_t& files) {
    for (const int fd : {0, 1, 2}) {
        const int mode = fd == 0 ? O_RDONLY : O_WRONLY;
        // The posix_spawn functions return the error number instead of setting errno, so `e` is
        // what gets reported.
        if (const int e = posix_spawn_file_actions_addopen(&files, fd, "/dev/null", mode, 0); e != 0) {
            return tl::unexpected(spawn_failure("posix_spawn_file_actions_addopen", e));
        }
    }
    // The file actions run in the order added: once 0 to 2 are replaced, everything from 3 up is
    // closed, so no other descriptor of this process is inherited.
    if (const int e = posix_spawn_file_actions_addclosefrom_np(&files, 3); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawn_file_actions_addclosefrom_np", e));
    }
    return {};
}

tl::expected<void, std::string> set_apart(posix_spawnattr_t& attributes) {
    // Every signal this process ignores answers as it would in a fresh session.
    sigset_t defaults, none;
    sigfillset(&defaults);
    sigemptyset(&none);
    if (const int e = posix_spawnattr_setsigdefault(&attributes, &defaults); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawnattr_setsigdefault", e));
    }
    if (const int e = posix_spawnattr_setsigmask(&attributes, &none); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawnattr_setsigmask", e));
    }
    // The two signal sets above take effect only with their flags set here. SETSID also frees the
    // child from this process's controlling terminal.
    const short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (const int e = posix_spawnattr_setflags(&attributes, flags); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawnattr_setflags", e));
    }
    return {};
}

tl::expected<pid_t, std::string> start(const SpawnRequest& request, posix_spawn_file_actions_t& files,
                                       posix_spawnattr_t& attributes) {
    if (auto set = set_streams(files); !set) return tl::unexpected(set.error());
    if (auto set = set_apart(attributes); !set) return tl::unexpected(set.error());
    std::vector<std::string> texts;
    texts.reserve(request.arguments.size() + 1);
    texts.push_back(request.argv0.empty() ? request.program : request.argv0);
    texts.insert(texts.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    // argv points into the strings of `texts`, so that vector must stay unchanged until the spawn
    // call returns.
    for (std::string& text : texts) argv.push_back(text.data());
    // The list ends with a null pointer: one argument gives argv[0], argv[1] and null.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp looks a name without a slash up in PATH; posix_spawn takes it as a path.
    const auto spawn = request.search_path ? posix_spawnp : posix_spawn;
    if (const int e = spawn(&pid, request.program.c_str(), &files, &attributes, argv.data(), environ); e != 0) {
        return tl::unexpected(spawn_failure(request.search_path ? "posix_spawnp" : "posix_spawn", e));
    }
    return pid;
}

}  // namespace

tl::expected<pid_t, std::string> spawn_apart(const SpawnRequest& request) {
    posix_spawn_file_actions_t files;
    if (const int e = posix_spawn_file_actions_init(&files); e != 0) {
        return tl::unexpected(spawn_failure("posix_spawn_file_actions_init", e));
    }
    posix_spawnattr_t attributes;
    if (const int e = posix_spawnattr_init(&attributes); e != 0) {
        posix_spawn_file_actions_destroy(&files);
        return tl::unexpected(spawn_failure("posix_spawnattr_init", e));
    }
    auto pid = start(request, files, attributes);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Waits on a detached thread so the caller is not held up and the ended child does not stay a
// zombie. The result tells only whether that thread started.
bool reap_apart(pid_t pid, std::string thread_name) {
    return start_detached_thread(std::move(thread_name),
                                 [pid] {
                                     while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
                                     }
                                 })
        .has_value();
}

}  // namespace platform
