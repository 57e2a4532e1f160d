#pragma once
// How fast one connection may call tools: 20 calls at once, then 2 a second.

#include <chrono>
#include <optional>

namespace bridge {

class CallTokens {
public:
    using Clock = std::chrono::steady_clock;

    // Whether a call arriving at `arrival` may run, taking its token if so. Every call,
    // admitted or not, refills the count for the time since the one before.
    bool admit(Clock::time_point arrival);

private:
    double tokens_ = kMaxTokens;
    std::optional<Clock::time_point> previous_;

    static constexpr double kMaxTokens = 20;
    static constexpr double kTokensPerSecond = 2;
};

}  // namespace bridge
