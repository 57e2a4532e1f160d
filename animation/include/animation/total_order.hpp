#pragma once
// Ordering times by IEEE 754 total order: -0 before +0, NaNs at the ends by sign.

#include <bit>
#include <cstdint>

namespace animation {

// Maps a double to an integer whose order is the total order of doubles.
inline std::int64_t total_order_key(double x) {
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits < 0 ? bits ^ INT64_MAX : bits;
}

inline bool total_order_less(double a, double b) { return total_order_key(a) < total_order_key(b); }

}  // namespace animation
