#pragma once
// Starting a thread with the choices std::thread does not offer: its stack size, and its
// name set by the thread itself before it runs its body.

#include <pthread.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "platform/expected.hpp"

namespace platform {

struct ThreadOptions {
    std::string name;  // at most 15 bytes; empty keeps the name the thread inherits
    std::size_t stack_bytes = 0;  // 0: the system's default
    bool joinable = false;  // false: detached, nobody joins it
};

// A started thread. A joinable one is joined by `join` or, at the latest, when the object
// goes; a detached one holds nothing, and `join` returns at once.
class Thread {
public:
    Thread(Thread&& other) noexcept : handle_(other.handle_), joinable_(std::exchange(other.joinable_, false)) {}
    Thread& operator=(Thread&&) = delete;
    ~Thread() { join(); }

    void join();

private:
    friend tl::expected<Thread, std::string> start_thread(ThreadOptions options, std::function<void()> body);
    Thread(pthread_t handle, bool joinable) : handle_(handle), joinable_(joinable) {}
    pthread_t handle_;
    bool joinable_;
};

// `body` running on a thread made as `options` say, or the system's reason why no thread
// could be made; `body` is then destroyed without running.
[[nodiscard]] tl::expected<Thread, std::string> start_thread(ThreadOptions options, std::function<void()> body);

}  // namespace platform
