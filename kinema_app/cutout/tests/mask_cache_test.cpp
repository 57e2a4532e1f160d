// The mask cache: keys that differ in any part, model versions kept apart, and eviction of
// the least recently used within the budget.

#include "cutout/mask_cache.hpp"

#include <gtest/gtest.h>

#include "cutout/load_backoff.hpp"

namespace cutout {
namespace {

// The budget is counted in bytes, so the size is what matters and the fill value 9 is not looked
// at. The tests compare shared pointers, so two masks of equal size still count as different ones.
std::shared_ptr<const render::Mask> mask_of_size(std::size_t bytes) {
    return std::make_shared<const render::Mask>(bytes, std::uint8_t{9});
}

// The key says 2 x 2 whatever the size of the mask stored under it: the cache is charged for the
// mask's own bytes, not for the size in the key.
MaskKey key_at(std::int64_t time_ms, std::string version = "1") {
    return {render::CutKey{7, time_ms, 2, 2, false}, std::move(version)};
}

TEST(MaskCache, KeepsOneMaskPerFrameAndModelVersion) {
    MaskCache cache;
    const auto mask = mask_of_size(4);
    cache.store(key_at(0), mask);
    EXPECT_EQ(cache.find(key_at(0)), mask);
    MaskKey other = key_at(0);
    // Each of these keys differs from the stored one in a single part, the time or the version,
    // and an empty version is a version like another.
    for (MaskKey differs : {key_at(1), key_at(0, "2"), key_at(0, "")}) EXPECT_EQ(cache.find(differs), nullptr);
    other.frame.subject = true;
    EXPECT_EQ(cache.find(other), nullptr);
    other = key_at(0);
    other.frame.width = 4;
    EXPECT_EQ(cache.find(other), nullptr);

    // Storing under a key already held replaces the mask and takes the old bytes off the total,
    // which stays at 4 instead of growing to 8.
    const auto newer = mask_of_size(4);
    cache.store(key_at(0), newer);
    EXPECT_EQ(cache.find(key_at(0)), newer);
    EXPECT_EQ(cache.total(), 4u);
}

TEST(MaskCache, EvictsTheLeastRecentlyUsedAndStoresAMaskLargerThanTheBudget) {
    // Ten bytes hold two masks of 4; the third would make 12, so one has to go.
    MaskCache cache(10);
    cache.store(key_at(1), mask_of_size(4));
    cache.store(key_at(2), mask_of_size(4));
    ASSERT_NE(cache.find(key_at(1)), nullptr);  // 2 is now the oldest
    cache.store(key_at(3), mask_of_size(4));
    EXPECT_EQ(cache.find(key_at(2)), nullptr);
    EXPECT_NE(cache.find(key_at(1)), nullptr);
    EXPECT_EQ(cache.total(), 8u);

    // 25 bytes exceed the budget by themselves: the older masks are dropped, but the new one
    // stays, and the total stands above the budget until the next store.
    cache.store(key_at(4), mask_of_size(25));
    EXPECT_EQ(cache.find(key_at(1)), nullptr);
    EXPECT_EQ(cache.find(key_at(3)), nullptr);
    EXPECT_NE(cache.find(key_at(4)), nullptr);
    EXPECT_EQ(cache.total(), 25u);
    // 25 + 1 is over 10 again, so the large mask is now the one to go and 1 byte is left.
    cache.store(key_at(5), mask_of_size(1));
    EXPECT_EQ(cache.find(key_at(4)), nullptr);
    EXPECT_EQ(cache.total(), 1u);
}

TEST(LoadBackoff, WaitsOneSecondDoublingToAMinuteUntilASuccess) {
    using std::chrono::seconds;
    LoadBackoff backoff;
    // Times are passed in, so the test moves through three minutes of waits without sleeping.
    const LoadBackoff::Clock::time_point start{};
    EXPECT_TRUE(backoff.may_try("people", start));
    LoadBackoff::Clock::time_point now = start;
    // The waits double up to 32; the next would be 64 and is held at 60. Each failure comes
    // exactly when the wait before it ends, so it counts as a new one.
    for (const int wait : {1, 2, 4, 8, 16, 32, 60, 60}) {
        backoff.failed("people", now);
        EXPECT_FALSE(backoff.may_try("people", now + seconds(wait) - std::chrono::milliseconds(1))) << wait;
        EXPECT_TRUE(backoff.may_try("people", now + seconds(wait))) << wait;
        now += seconds(wait);
    }
    EXPECT_TRUE(backoff.may_try("subject", start));
    backoff.succeeded("people");
    // The clock goes back to the start, which lies before the end of the last wait, so a yes here
    // means that the success cleared it. The failure after it waits 1 second again, not 60.
    EXPECT_TRUE(backoff.may_try("people", start));
    backoff.failed("people", start);
    EXPECT_TRUE(backoff.may_try("people", start + seconds(1)));
}

TEST(LoadBackoff, FailuresOfOneRoundCountOnce) {
    using std::chrono::milliseconds;
    LoadBackoff backoff;
    const LoadBackoff::Clock::time_point start{};
    // Three failures at one moment count as one: the wait is 1 second, where three doublings would
    // have made it 4.
    for (int thread = 0; thread < 3; ++thread) backoff.failed("people", start);
    EXPECT_TRUE(backoff.may_try("people", start + milliseconds(1000)));
    // This failure comes as the wait ends, so it doubles to 2 seconds and lasts until 3000 ms. The
    // one at 1500 ms falls within that wait and neither doubles nor restarts it; a restart of 2
    // seconds would have lasted until 3500 ms.
    backoff.failed("people", start + milliseconds(1000));
    backoff.failed("people", start + milliseconds(1500));  // ended during the wait
    EXPECT_FALSE(backoff.may_try("people", start + milliseconds(2999)));
    EXPECT_TRUE(backoff.may_try("people", start + milliseconds(3000)));
}

}  // namespace
}  // namespace cutout
