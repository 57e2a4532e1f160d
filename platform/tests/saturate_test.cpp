/*
 * Checks that a double becomes a 64-bit unsigned integer by dropping its fraction and stopping at
 * the ends of the range.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/saturate.hpp"

namespace {

TEST(SaturateU64, HoldsTheRangeAndSendsNanToZero) {
    // 2^64 - 1 has no double of its own and rounds to 2^64, so the largest one that fits lies 2048
    // below that.
    const struct {
        double in;
        std::uint64_t out;
    } cases[] = {
        {NAN, 0},
        {-INFINITY, 0},
        {-1, 0},
        {0.99, 0},
        {12.7, 12},
        {9007199254740992.0, 9007199254740992u},  // 2^53, the last double of whole steps
        {18446744073709549568.0, 18446744073709549568u},  // the largest double below 2^64
        {18446744073709551616.0, UINT64_MAX},  // 2^64
        {1e300, UINT64_MAX},
        {INFINITY, UINT64_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::saturate_u64(c.in), c.out) << c.in;
}

}  // namespace
