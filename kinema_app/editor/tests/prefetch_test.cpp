// The frames rendered ahead of the playhead.
#include "editor/prefetch.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace editor {
namespace {

using Frames = std::vector<std::uint64_t>;

Frames frames_from(std::uint64_t first, std::size_t count) {
    Frames f(count);
    std::iota(f.begin(), f.end(), first);
    return f;
}

TEST(Prefetch, CandidatesLoopThroughTheWorkAreaOnce) {
    Frames wrapped = {10, 11, 12};
    const Frames before = frames_from(0, 10);
    wrapped.insert(wrapped.end(), before.begin(), before.end());
    // Frame 12 is followed by the loop's start, 0; after 9 comes 10, already listed, so the run
    // ends with 13 frames.
    EXPECT_EQ(prefetch_candidates(10, 0, 12, 99), wrapped);
    // The cap of 49 ends this run at frame 58, long before the work area does.
    EXPECT_EQ(prefetch_candidates(10, 0, 500, 999), frames_from(10, 49));
    EXPECT_EQ(prefetch_candidates(3, 0, 500, 5), (Frames{3, 4, 5, 0, 1, 2})) << "the composition ends first";
    EXPECT_EQ(prefetch_candidates(40, 2, 4, 99), (Frames{40, 2, 3, 4})) << "a playhead beyond the work area";
    // Frame 0 would follow itself, so it is listed once.
    EXPECT_EQ(prefetch_candidates(0, 0, 0, 0), (Frames{0}));
}

}  // namespace
}  // namespace editor
