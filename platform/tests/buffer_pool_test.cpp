/*
 * Checks how vectors travel between a pool and its users: take hands one out, share wraps it in a
 * shared pointer, and when the last holder lets go it waits for a take of the same size. Addresses
 * and leftover values show whether a vector was reused or is new. The last test drives a shelf
 * directly, with its bound on elements.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/buffer_pool.hpp"
#include "platform/buffer_shelf.hpp"

namespace {

using platform::BufferPool;

// An object that carries its buffer along; the member pointer given to share says which vector
// goes back.
struct Picture {
    int width = 0;
    std::vector<float> samples;
};

TEST(BufferPool, ALetGoVectorComesBackAsItWasLeft) {
    const BufferPool<float> pool(1);
    std::vector<float> first = pool.take(6);
    EXPECT_EQ(first, std::vector<float>(6, 0.0f));
    first[5] = 3.0f;
    const float* memory = first.data();
    auto shared = pool.share(Picture{2, std::move(first)}, &Picture::samples);
    EXPECT_EQ(shared->width, 2);
    EXPECT_EQ(shared->samples.data(), memory);
    // Still held: the next one is new.
    const std::vector<float> second = pool.take(6);
    EXPECT_NE(second.data(), memory);
    shared.reset();
    const std::vector<float> again = pool.take(6);
    EXPECT_EQ(again.data(), memory);
    EXPECT_EQ(again[5], 3.0f);
}

TEST(BufferPool, TakesOnlyItsSizeAndKeepsTheNewest) {
    const BufferPool<std::uint8_t> pool(2);
    std::vector<std::shared_ptr<const std::vector<std::uint8_t>>> held;
    std::uint8_t mark = 1;
    for (const std::size_t size : {4, 4, 8}) {
        std::vector<std::uint8_t> bytes = pool.take(size);
        bytes[0] = mark++;
        held.push_back(pool.share(std::move(bytes)));
    }
    held.clear();
    // The oldest four bytes made way; the other two wait, each for its size.
    EXPECT_EQ(pool.take(8)[0], 3);
    EXPECT_EQ(pool.take(4)[0], 2);
    // The vector marked 2 was taken above and never shared, so it did not return and this one is
    // new.
    EXPECT_EQ(pool.take(4), std::vector<std::uint8_t>(4, 0));
}

TEST(BufferPool, HoldersMayOutliveThePoolAndLetGoOnOtherThreads) {
    std::shared_ptr<const std::vector<int>> held;
    {
        const BufferPool<int> pool(1);
        held = pool.share(pool.take(3));
        auto other = pool.share(pool.take(3));
        const int* memory = other->data();
        // The move makes the thread the only holder, so its reset is the last one, and join
        // completes it before the next take.
        std::thread([other = std::move(other)]() mutable { other.reset(); }).join();
        EXPECT_EQ(pool.take(3).data(), memory);
    }
    EXPECT_EQ(*held, std::vector<int>(3, 0));
    held.reset();
}

TEST(BufferPool, KeepingNoneHandsOutOnlyNewVectors) {
    const BufferPool<int> pool(0);
    std::vector<int> first = pool.take(1024);
    first[0] = 7;
    // Had this vector been kept, its 7 would show up below.
    pool.share(std::move(first)).reset();
    EXPECT_EQ(pool.take(1024), std::vector<int>(1024, 0));
}

// The element bound lets the oldest go until the newest fits, and a vector over it alone is
// not kept.
TEST(BufferShelf, KeepsWithinItsElementBound) {
    platform::BufferShelf<int> shelf(4, 10);
    // 3 + 4 + 5 is 12 elements, over the bound of 10; without the 3 it is 9.
    for (const std::size_t size : {3, 4, 5}) shelf.put(std::vector<int>(size, int(size)));
    EXPECT_FALSE(shelf.take(3));  // let go to fit 5 beside 4
    EXPECT_EQ(shelf.take(4), std::vector<int>(4, 4));
    EXPECT_EQ(shelf.take(5), std::vector<int>(5, 5));
    shelf.put(std::vector<int>(11, 1));
    EXPECT_FALSE(shelf.take(11));
}

}  // namespace
