#include <gtest/gtest.h>

#include <cmath>

#include "render/point_tracker.hpp"

namespace {

using namespace render;

// A bright blob centred at (cx, cy) on a dark picture.
GrayPicture blob(std::int64_t w, std::int64_t h, double cx, double cy) {
    GrayPicture p{std::vector<float>(std::size_t(w * h)), w, h};
    for (std::int64_t y = 0; y < h; ++y) {
        for (std::int64_t x = 0; x < w; ++x) {
            const double ex = double(x) - cx, ey = double(y) - cy, d2 = ex * ex + ey * ey;
            p.samples[std::size_t(y * w + x)] = float(std::exp(-d2 / 18.0));
        }
    }
    return p;
}

TEST(PointTracker, FollowsAMovingMark) {
    struct Case {
        const char* name;
        std::int64_t search;
        double dx, dy;
    };
    const Case cases[] = {
        {"small search, every offset", 10, 7, -4},
        {"search 16: coarse step 2 and one refinement", 16, 9, 5},
        {"wide search", 64, 23, -17},
        {"very wide search: the first refinement stays near the coarse best", 4096, 5, -3},
    };
    for (const Case& c : cases) {
        auto state = start_track(blob(200, 200, 100.25, 100.25), 100.25, 100.25, 6, c.search);
        ASSERT_TRUE(state) << c.name;
        const TrackStep step = track_point(*state, blob(200, 200, 100.25 + c.dx, 100.25 + c.dy));
        const auto* found = std::get_if<Found>(&step);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_NEAR(found->x, 100.25 + c.dx, 0.5) << c.name;
        EXPECT_NEAR(found->y, 100.25 + c.dy, 0.5) << c.name;
        EXPECT_EQ(state->frame, 1u) << c.name;
    }
}

TEST(PointTracker, FlatTemplatesAndLostMarks) {
    const GrayPicture flat{std::vector<float>(100 * 100, 0.5f), 100, 100};
    EXPECT_FALSE(start_track(flat, 50, 50, 4, 10));

    auto state = start_track(blob(100, 100, 50, 50), 50, 50, 4, 10);
    ASSERT_TRUE(state);
    const GrayPicture dark{std::vector<float>(100 * 100, 0.0f), 100, 100};
    const TrackStep lost = track_point(*state, dark);
    ASSERT_TRUE(std::holds_alternative<Lost>(lost));
    EXPECT_EQ(std::get<Lost>(lost).frame, 0u);
    EXPECT_EQ(state->frame, 1u);
    EXPECT_EQ(state->x, 50);  // a lost step keeps the position
}

TEST(PointTracker, PatchesReadZeroOutside) {
    const GrayPicture p{{1, 2, 3, 4}, 2, 2};
    EXPECT_EQ(extract_patch(p, 0, 0, 1), (std::vector<float>{0, 0, 0, 0, 1, 2, 0, 3, 4}));
}

}  // namespace
