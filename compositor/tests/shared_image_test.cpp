/*
 * Checks the copy-on-write handle around a picture. Copying a SharedImage shares the pixels, and
 * pixels_mut is the step that gives a handle its own picture before it is written. Whether it
 * copies, moves or writes in place depends on who else holds the picture, including weak
 * observers, and the tests tell these apart by data pointers, holder counts and sample values.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "compositor/shared_image.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using testing::solid;

TEST(SharedImage, ASoleHolderWritesInPlace) {
    SharedImage handle(solid(3, 2, {1, 0, 0, 1}));
    const float* before = handle->samples.data();
    FloatImage& pixels = pixels_mut(handle);
    EXPECT_EQ(pixels.samples.data(), before);
    EXPECT_EQ(handle.holders(), 1u);
}

TEST(SharedImage, WritingThroughOneOfTwoHandlesCopies) {
    SharedImage first(solid(3, 2, {1, 0, 0, 1}));
    SharedImage second = first;
    EXPECT_EQ(first.holders(), 2u);
    FloatImage& pixels = pixels_mut(second);
    pixels.samples[0] = 0.5f;
    EXPECT_EQ(first->samples[0], 1.0f);
    EXPECT_EQ(second->samples[0], 0.5f);
    EXPECT_EQ(first.holders(), 1u);
    EXPECT_EQ(second.holders(), 1u);
    // The copy is allocated to its exact size, with no spare capacity.
    EXPECT_EQ(pixels.samples.capacity(), pixels.samples.size());
    EXPECT_EQ(pixels.width, 3u);
    EXPECT_EQ(pixels.height, 2u);
}

TEST(SharedImage, AWeakHolderNeverSeesAWrite) {
    SharedImage handle(solid(2, 2, {0, 1, 0, 1}));
    const WeakImage observer = handle.weak();
    // The handle returned by lock is a temporary that is gone after this statement. If it lived
    // on, the write below would find two strong holders.
    ASSERT_TRUE(observer.lock().has_value());
    pixels_mut(handle).samples[1] = 0.25f;
    // The picture moved away from the observed cell: the observer reaches nothing.
    EXPECT_FALSE(observer.lock().has_value());
    EXPECT_EQ(handle->samples[1], 0.25f);
    EXPECT_EQ(handle.holders(), 1u);
}

TEST(SharedImage, AWeakHolderLocksWhileAStrongOneLives) {
    std::optional<WeakImage> observer;
    {
        SharedImage handle(solid(1, 1, {0, 0, 1, 1}));
        observer = handle.weak();
        const std::optional<SharedImage> locked = observer->lock();
        ASSERT_TRUE(locked.has_value());
        // A successful lock counts as a holder of its own. Both strong handles end with the block,
        // and after that the observer finds nothing.
        EXPECT_EQ(handle.holders(), 2u);
        EXPECT_EQ((*locked)->samples[2], 1.0f);
    }
    EXPECT_FALSE(observer->lock().has_value());
}

TEST(SharedImage, HandlesCrossThreads) {
    SharedImage original(solid(8, 8, {0.5f, 0.5f, 0.5f, 1}));
    std::vector<std::thread> threads;
    std::vector<SharedImage> results(8, original);
    for (std::size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&results, i] {
            // The local handle shares its picture with results[i], so pixels_mut has to copy. Each
            // thread touches one element of a vector that does not change size, which leaves the
            // holder count as the state the threads share.
            SharedImage local = results[i];
            pixels_mut(local).samples[0] = float(i);
            results[i] = local;
        });
    }
    // Joining comes first, so the reads below cannot race with the writes.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(original->samples[0], 0.5f);
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i]->samples[0], float(i));
}

}  // namespace
}  // namespace compositor
