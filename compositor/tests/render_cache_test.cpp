/*
 * Exercises the render cache through its public calls, with stored costs chosen so that each test
 * can work out the surviving entries and the total by hand. Values are one-pixel pictures, so the
 * cost passed to put, not the picture's real size, drives eviction. The tests also read the clock
 * that orders use, and the last one checks a new CPU context's cache.
 */
#include <gtest/gtest.h>

#include "compositor/cache/render_cache.hpp"
#include "compositor/cpu_render_context.hpp"
#include "compositor/filled_image.hpp"

namespace compositor::cache {
namespace {

RenderKey key(std::uint8_t n) {
    RenderKey k{};
    // First and last byte both carry n, so different numbers give keys that differ at both ends;
    // the bytes between stay zero.
    k[0] = n;
    k[31] = n;
    return k;
}

PlacedPicture placed(float value) { return {new_filled_image(1, 1, {value, value, value, 1}), 0, 0, 1}; }

TEST(RenderCache, KeepsTheMostRecentlyUsedWithinItsBudget) {
    RenderCache<PlacedPicture> cache(100);
    cache.put(key(1), placed(0.1f), 60);
    cache.put(key(2), placed(0.2f), 30);
    // This get makes key 1 newer than key 2. Storing 20 more would make 60 + 30 + 20 = 110, so key
    // 2 goes and 80 remains.
    ASSERT_TRUE(cache.get(key(1)));
    cache.put(key(3), placed(0.3f), 20);
    EXPECT_TRUE(cache.contains(key(1)));
    EXPECT_FALSE(cache.contains(key(2)));
    EXPECT_TRUE(cache.contains(key(3)));
    EXPECT_EQ(cache.total(), 80u);
}

TEST(RenderCache, ARepeatedKeyIsAHitSharingThePicture) {
    RenderCache<PlacedPicture> cache(1000);
    PlacedPicture picture = placed(0.5f);
    picture.x = 3;
    picture.scale = 2;
    cache.put(key(7), picture, 16);
    const auto hit = cache.get(key(7));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->x, 3);
    EXPECT_EQ(hit->scale, 2);
    // Equal addresses prove that the hit shares the picture and did not copy its samples.
    EXPECT_EQ(&*hit->image, &*picture.image);
    EXPECT_FALSE(cache.get(key(8)));
}

TEST(RenderCache, ACostOfTheWholeBudgetEvictsEveryOtherEntry) {
    RenderCache<PlacedPicture> cache(100);
    cache.put(key(1), placed(0), 10);
    cache.put(key(2), placed(0), 10);
    cache.put(key(3), placed(0), 100);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.contains(key(3)));
    EXPECT_EQ(cache.total(), 100u);
}

TEST(RenderCache, AValueBeyondTheBudgetChangesNothing) {
    RenderCache<PlacedPicture> cache(100);
    cache.put(key(1), placed(0), 50);
    // Read before the refused put, to show that a refusal does not even count as a use.
    const std::uint64_t clock = cache.clock();
    cache.put(key(2), placed(0), 101);
    EXPECT_EQ(cache.clock(), clock);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.total(), 50u);
}

TEST(RenderCache, StoringUnderAKeyAgainReplacesItsEntry) {
    RenderCache<PlacedPicture> cache(100);
    cache.put(key(1), placed(0.1f), 60);
    cache.put(key(1), placed(0.9f), 30);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.total(), 30u);
    EXPECT_FLOAT_EQ(cache.get(key(1))->image->samples[0], 0.9f);
}

TEST(RenderCache, AMissAdvancesTheClock) {
    RenderCache<PlacedPicture> cache(100);
    cache.get(key(1));
    cache.get(key(1));
    EXPECT_EQ(cache.clock(), 2u);
}

TEST(RenderCache, AnEvictedPictureStaysValidForItsHolder) {
    RenderCache<PlacedPicture> cache(100);
    cache.put(key(1), placed(0.25f), 100);
    const auto held = cache.get(key(1));
    cache.put(key(2), placed(0), 100);
    ASSERT_FALSE(cache.contains(key(1)));
    EXPECT_FLOAT_EQ(held->image->samples[0], 0.25f);
    // One holder is left, since eviction dropped the cache's own share.
    EXPECT_EQ(held->image.holders(), 1u);
}

TEST(RenderCache, ManyStoresKeepTheBudget) {
    RenderCache<PlacedPicture> cache(1000);
    for (int i = 0; i < 200; ++i) {
        // Costs run from 37 to 126, so evictions start early and the budget is tested after each
        // store.
        cache.put(key(std::uint8_t(i)), placed(0), std::uint64_t(37 + i % 90));
        if (i % 3 == 0) cache.get(key(std::uint8_t(i / 2)));
        ASSERT_LE(cache.total(), 1000u);
    }
}

TEST(RenderCache, ACpuContextStartsEmptyWithAGibibyteBudget) {
    const CpuRenderContext context = new_cpu_render_context();
    EXPECT_FALSE(context.fonts);
    EXPECT_EQ(context.cache.budget(), 1073741824u);
    EXPECT_EQ(context.cache.total(), 0u);
    EXPECT_EQ(context.cache.clock(), 0u);
}

}  // namespace
}  // namespace compositor::cache
