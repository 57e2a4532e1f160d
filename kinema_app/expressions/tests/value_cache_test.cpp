// The value cache and what a property shows from it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor_jobs.hpp"
#include "expressions/client.hpp"
#include "value_cache.hpp"

using namespace expressions;
using namespace expressions::test;

namespace {

TEST(ValueCache, TimeKeys) {
    EXPECT_EQ(time_key(1.0000004), 1000000);
    EXPECT_EQ(time_key(1.0000001), 1000000);
    EXPECT_EQ(time_key(0.0000005), 1);
    EXPECT_EQ(time_key(-0.0000005), -1);
    EXPECT_EQ(time_key(std::nan("")), 0);
    EXPECT_EQ(time_key(1e300), INT64_MAX);
    EXPECT_EQ(time_key(-std::numeric_limits<double>::infinity()), INT64_MIN);
}

TEST(ValueCache, ReplacesAndEmptiesAtTheLimit) {
    ValueCache cache;
    const double one[] = {1}, two[] = {2, 3};
    cache.insert(7, 5, one);
    cache.insert(7, 5, two);
    ASSERT_TRUE(cache.find(7, 5));
    EXPECT_EQ(cache.find(7, 5)->size, 2);
    EXPECT_EQ(cache.find(7, 5)->numbers[1], 3);
    EXPECT_FALSE(cache.find(7, 6));
    for (std::int64_t t = 1; cache.size() < ValueCache::kLimit; ++t) cache.insert(8, t, one);
    // Replacing keeps the full cache; a new key empties it first.
    cache.insert(7, 5, one);
    EXPECT_EQ(cache.size(), ValueCache::kLimit);
    cache.insert(9, 0, one);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.contains(9, 0));
    EXPECT_FALSE(cache.contains(7, 5));
}

TEST(CachedValues, CachedThenLastThenFallback) {
    // A client without a helper still computes simple expressions.
    ExpressionHelperClient client("/nonexistent/evalbox", ClientSettings{});
    const PropertyKey key{1, 1, 1, "opacity"};
    EXPECT_EQ(client.cached_values(5, key, {0.25}, 1.0), std::vector<double>{0.25});
    std::vector<PendingJob> jobs;
    jobs.push_back(pending(job(5, "50", constant_prop(1, 1, 100), {1.0}), 1, "opacity"));
    client.evaluate({1, 1}, std::move(jobs));
    EXPECT_TRUE(client.error_record().empty());
    EXPECT_EQ(client.cached_values(5, key, {0.25}, 1.0), std::vector<double>{0.5});
    // Another time keeps showing the last values, another document does not see them.
    EXPECT_EQ(client.cached_values(5, key, {0.25}, 2.0), std::vector<double>{0.5});
    EXPECT_EQ(client.cached_values(5, PropertyKey{2, 1, 1, "opacity"}, {0.25}, 2.0), std::vector<double>{0.25});
}

}  // namespace
