#pragma once
// The thread that loads the settings files while the program starts: one unnamed thread
// with a stack of 2 MiB (std::thread cannot choose one), started by the program's entry and
// joined by whoever runs the application, before any window exists.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/expected.hpp"
#include "platform/thread_start.hpp"

namespace startup {

inline constexpr std::size_t kSettingsLoaderStack = std::size_t(2) << 20;

// `load` on a thread of its own; `join` gives its result, or none when it ended by an
// exception instead.
template <class T>
class SettingsLoader {
public:
    [[nodiscard]] static tl::expected<SettingsLoader, std::string> start(std::function<T()> load) {
        auto result = std::make_shared<std::optional<T>>();
        auto thread = platform::start_thread({.stack_bytes = kSettingsLoaderStack, .joinable = true},
                                             [result, load = std::move(load)] {
                                                 try {
                                                     result->emplace(load());
                                                 } catch (...) {
                                                     result->reset();
                                                 }
                                             });
        if (!thread) return tl::make_unexpected(std::move(thread.error()));
        return SettingsLoader(std::move(*thread), std::move(result));
    }

    // Waits for the thread; once only.
    std::optional<T> join() {
        thread_.join();
        return std::move(*result_);
    }

private:
    SettingsLoader(platform::Thread thread, std::shared_ptr<std::optional<T>> result)
        : thread_(std::move(thread)), result_(std::move(result)) {}
    platform::Thread thread_;
    std::shared_ptr<std::optional<T>> result_;
};

}  // namespace startup
