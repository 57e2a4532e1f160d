/*
 * A token bucket: tokens refill with the time between arrivals, up to a cap, and each admitted
 * call spends one.
 */
#include "bridge/call_tokens.hpp"

#include <algorithm>

namespace bridge {

bool CallTokens::admit(Clock::time_point arrival) {
    if (previous_ && arrival > *previous_) {
        const std::chrono::duration<double> elapsed = arrival - *previous_;
        tokens_ = std::min(kMaxTokens, tokens_ + kTokensPerSecond * elapsed.count());
    }
    previous_ = arrival;
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
}

}  // namespace bridge
