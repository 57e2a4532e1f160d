#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "frames_ahead.hpp"

namespace media_core {
namespace {

// Hands out one-pixel frames whose width is their index, failing at `fails_at`, and notes
// every call, and whether two ever overlapped.
class CountingSource final : public MovieFrameSource {
public:
    explicit CountingSource(std::uint64_t fails_at = UINT64_MAX) : fails_at_(fails_at) {}
    tl::expected<VideoPlanes, MediaError> frame(std::uint64_t index) override {
        if (busy_.exchange(true)) overlapped_ = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        asked.push_back(index);
        busy_ = false;
        if (index == fails_at_) return tl::unexpected(invalid("no frame"));
        VideoPlanes planes;
        planes.width = std::uint32_t(index);
        return planes;
    }
    std::vector<std::uint64_t> asked;
    bool overlapped() const { return overlapped_; }

private:
    std::uint64_t fails_at_;
    std::atomic<bool> busy_{false};
    std::atomic<bool> overlapped_{false};
};

TEST(FramesAhead, HandsOverEveryFrameInOrderAndAsksEachOnce) {
    CountingSource source;
    {
        FramesAhead frames(source, 5);
        for (std::uint64_t i = 0; i < 5; ++i) {
            auto frame = frames.take(i);
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->width, i);
        }
    }
    EXPECT_EQ(source.asked, (std::vector<std::uint64_t>{0, 1, 2, 3, 4})) << "nothing past the last";
    EXPECT_FALSE(source.overlapped());
}

TEST(FramesAhead, AFailureStopsAskingAhead) {
    CountingSource source(2);
    {
        FramesAhead frames(source, 6);
        EXPECT_TRUE(frames.take(0));
        EXPECT_TRUE(frames.take(1));
        EXPECT_FALSE(frames.take(2));
    }
    EXPECT_EQ(source.asked, (std::vector<std::uint64_t>{0, 1, 2}));
}

// Taking another frame than the one asked ahead waits for that one first, then asks anew.
TEST(FramesAhead, AnotherIndexIsAskedAfterTheFrameAhead) {
    CountingSource source;
    {
        FramesAhead frames(source, 10);
        EXPECT_TRUE(frames.take(0));
        auto later = frames.take(7);
        ASSERT_TRUE(later);
        EXPECT_EQ(later->width, 7u);
    }
    ASSERT_GE(source.asked.size(), 3u);
    // Frame 8, asked ahead as the frames went, may or may not have been started.
    const std::vector<std::uint64_t> first(source.asked.begin(), source.asked.begin() + 3);
    EXPECT_EQ(first, (std::vector<std::uint64_t>{0, 1, 7}));
    EXPECT_TRUE(source.asked.size() == 3 || (source.asked.size() == 4 && source.asked[3] == 8));
    EXPECT_FALSE(source.overlapped());
}

// Throws at frame 2 on whichever thread asks for it.
class ThrowingSource final : public MovieFrameSource {
public:
    tl::expected<VideoPlanes, MediaError> frame(std::uint64_t index) override {
        if (index == 2) throw std::runtime_error("broken frame");
        return VideoPlanes{};
    }
};

TEST(FramesAhead, WhatTheSourceThrowsComesOutOfThatFramesTake) {
    ThrowingSource source;
    FramesAhead frames(source, 4);
    EXPECT_TRUE(frames.take(0));
    EXPECT_TRUE(frames.take(1));
    EXPECT_THROW((void)frames.take(2), std::runtime_error);
    // Thrown ahead and never taken, it goes with the frames.
    FramesAhead dropped(source, 4);
    EXPECT_TRUE(dropped.take(0));
    EXPECT_TRUE(dropped.take(1));
}

}  // namespace
}  // namespace media_core
