/*
 * Converts Unix seconds to local date and time under a fixed time zone, and checks that moments
 * beyond the calendar give an error instead.
 */
#include "shell/local_datetime.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>

#include "scoped_env.hpp"

namespace shell {
namespace {

// Central European time: one hour ahead of UTC in winter, two in summer.
class LocalDateTimeTest : public ::testing::Test {
protected:
    // zone_ is already set when the body runs; tzset() makes the C library take it up.
    LocalDateTimeTest() { ::tzset(); }
    ~LocalDateTimeTest() override {
        // TZ must be restored before tzset() reads it again. Left to the member's own destruction,
        // that would happen too late, hence the optional.
        zone_.reset();
        ::tzset();
    }

    std::optional<platform::testing::ScopedEnv> zone_{std::in_place, "TZ", "CET-1CEST,M3.5.0,M10.5.0/3"};
};

TEST_F(LocalDateTimeTest, ShowsTheMomentInTheLocalZone) {
    const struct {
        std::int64_t seconds;
        LocalDateTime local;
    } cases[] = {
        {0, {1970, 1, 1, 1, 0, 0}},
        {1719842399, {2024, 7, 1, 15, 59, 59}},  // 13:59:59 UTC, summer time
        {1735689540, {2025, 1, 1, 0, 59, 0}},  // 23:59 UTC on New Year's Eve
        {-86400, {1969, 12, 31, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The largest nanosecond part must not round up into the next second: 1719842399 stays at
        // 15:59:59.
        const auto local = to_local_datetime(c.seconds, 999999999);
        ASSERT_TRUE(local) << local.error().display();
        EXPECT_EQ(*local, c.local);
    }
}

TEST_F(LocalDateTimeTest, ATimePastTheCalendarHasNoLocalDate) {
    // 2^60 seconds is over 36 billion years, more than the int year of std::tm can hold.
    for (const std::int64_t seconds :
         {std::int64_t{1} << 60, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        const auto local = to_local_datetime(seconds, 0);
        ASSERT_FALSE(local) << seconds;
        EXPECT_EQ(local.error().display(), "the time has no local date");
    }
}

}  // namespace
}  // namespace shell
