/*
 * Holds the allocator to its byte budget: requests are charged to allocated_bytes at exactly the
 * size asked for, and one that would pass memory_limit gets null and charges nothing. The fixture
 * sets the limit relative to what is already live, so tests can check exact totals, and it fails a
 * test that ends with bytes still charged. The last test works on the budget functions alone, so
 * it saves and restores the limit itself.
 */
#include "evalbox/limited_allocator.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "evalbox/budget.hpp"

using namespace evalbox;

namespace {

constexpr std::uint64_t kMiB16 = 16u << 20;

// A budget of 16 MiB above what is live now, given back at the end.
class Budget16 : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = allocated_bytes.load();
        saved_ = memory_limit;
        memory_limit = base_ + kMiB16;
    }
    void TearDown() override {
        memory_limit = saved_;
        EXPECT_EQ(allocated_bytes.load(), base_);
    }
    std::uint64_t live() const { return allocated_bytes.load() - base_; }

private:
    std::uint64_t base_ = 0;
    std::uint64_t saved_ = 0;
};

TEST_F(Budget16, TotalEqualToTheLimitPassesOneMoreByteIsRefused) {
    // 16777116 and 100 bytes add up to exactly 16777216, so the second request would be refused if
    // alignment or bookkeeping were charged too.
    void* a = LimitedAllocator::allocate(kMiB16 - 100, 16);
    void* b = LimitedAllocator::allocate_zeroed(100, 16);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(live(), kMiB16);
    EXPECT_EQ(LimitedAllocator::allocate(1, 1), nullptr);
    EXPECT_EQ(live(), kMiB16);
    LimitedAllocator::release(b);
    void* c = LimitedAllocator::allocate(100, 64);
    ASSERT_NE(c, nullptr);
    LimitedAllocator::release(a);
    LimitedAllocator::release(c);
    EXPECT_EQ(live(), 0u);
}

TEST_F(Budget16, ResizeKeepsTheBlockOnRefusalAndCountsExactly) {
    for (std::size_t align : {16u, 64u, 4096u}) {
        auto* p = static_cast<unsigned char*>(LimitedAllocator::allocate(1000, align));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % align, 0u);
        for (int i = 0; i < 1000; ++i) p[i] = static_cast<unsigned char>(i);
        // Growing past the limit: refused, old block valid and unchanged.
        EXPECT_EQ(LimitedAllocator::resize(p, kMiB16 + 1), nullptr);
        EXPECT_EQ(live(), 1000u);
        EXPECT_EQ(LimitedAllocator::size_of(p), 1000u);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(p[i], static_cast<unsigned char>(i));
        // Growing swaps the old charge for the new one: 5000 bytes live, not 6000. The alignment
        // must survive as well, though resize is not told it.
        p = static_cast<unsigned char*>(LimitedAllocator::resize(p, 5000));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(live(), 5000u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % align, 0u);
        p = static_cast<unsigned char*>(LimitedAllocator::resize(p, 10));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(live(), 10u);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(p[i], static_cast<unsigned char>(i));
        LimitedAllocator::release(p);
    }
}

TEST_F(Budget16, HugeRequestsAreRefusedWithoutOverflow) {
    EXPECT_EQ(LimitedAllocator::allocate(SIZE_MAX, 16), nullptr);
    EXPECT_EQ(LimitedAllocator::allocate(SIZE_MAX - 8, 4096), nullptr);
    // With no limit to stop them, these sizes test the arithmetic: SIZE_MAX - 8 plus 16 would wrap
    // round to 7.
    memory_limit = kNoLimit;
    EXPECT_EQ(LimitedAllocator::allocate(SIZE_MAX - 8, 16), nullptr);
    EXPECT_EQ(LimitedAllocator::allocate_zeroed(SIZE_MAX - 8, 4096), nullptr);
    EXPECT_EQ(live(), 0u);
}

TEST(Budget, ReserveRefusesOverflowAndPassesTheExactLimit) {
    const std::uint64_t saved = memory_limit;
    const std::uint64_t base = allocated_bytes.load();
    memory_limit = base + 10;
    EXPECT_TRUE(budget_reserve(10));
    EXPECT_FALSE(budget_reserve(1));
    memory_limit = kNoLimit;
    // Ten bytes are still reserved here, so adding UINT64_MAX to the count would wrap to base + 9
    // and look affordable.
    EXPECT_FALSE(budget_reserve(UINT64_MAX));
    budget_give_back(10);
    EXPECT_EQ(allocated_bytes.load(), base);
    memory_limit = saved;
}

}  // namespace
