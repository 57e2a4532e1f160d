#pragma once
// How long to leave a model alone after it failed to load or to run: 1 s after the first
// failure, doubling with each further one up to a minute, and forgotten on a success. A
// model that keeps failing is then tried, and logged, a few times a minute rather than
// every frame. Failures reported while a wait is on (other threads that tried at the same
// time) do not lengthen it.

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace cutout {

class LoadBackoff {
public:
    using Clock = std::chrono::steady_clock;

    // Whether the model `id` may be tried at `now`.
    bool may_try(std::string_view id, Clock::time_point now) const;
    // A failure that ended at `now`.
    void failed(std::string_view id, Clock::time_point now);
    void succeeded(std::string_view id);

private:
    struct Wait {
        Clock::duration delay{};
        Clock::time_point until{};
    };
    mutable std::mutex mutex_;
    std::map<std::string, Wait, std::less<>> waits_;
};

}  // namespace cutout
