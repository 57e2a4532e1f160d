/*
 * Drives the point tracker with synthetic pictures in which the true position of the mark is
 * known, and expects it to be found within half a pixel or reported lost. start_track makes a
 * state from the first picture, and track_point then searches the next picture and updates that
 * state in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "render/point_tracker.hpp"

namespace {

using namespace render;

// A bright blob centred at (cx, cy) on a dark picture; s2 sets its spread.
GrayPicture blob(std::int64_t w, std::int64_t h, double cx, double cy, double s2 = 18.0) {
    GrayPicture p{std::vector<float>(std::size_t(w * h)), w, h};
    for (std::int64_t y = 0; y < h; ++y) {
        for (std::int64_t x = 0; x < w; ++x) {
            // The value falls from 1 at the centre to 1/e, about 0.37, where d2 equals s2: some
            // 4.2 pixels out for 18 and 28.3 for 800.
            const double ex = double(x) - cx, ey = double(y) - cy, d2 = ex * ex + ey * ey;
            p.samples[std::size_t(y * w + x)] = float(std::exp(-d2 / s2));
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
    // The offsets stay within their search radius on both axes, so the mark can be reached in each
    // case.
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

// With a wide search the coarse best lies up to J / 16 from the mark, so the refinement
// rounds must keep halving from the coarse spacing to reach it.
TEST(PointTracker, RefinementReachesFarFromTheCoarseBest) {
    // The search radius is 512 and 512 / 16 = 32, so these offsets stay below that distance.
    for (const double d : {10.0, 20.0, 28.0}) {
        auto state = start_track(blob(600, 600, 300.25, 300.25, 800), 300.25, 300.25, 12, 512);
        ASSERT_TRUE(state);
        const TrackStep step = track_point(*state, blob(600, 600, 300.25 + d, 300.25 + d, 800));
        const auto* found = std::get_if<Found>(&step);
        ASSERT_NE(found, nullptr) << d;
        EXPECT_NEAR(found->x, 300.25 + d, 0.5) << d;
        EXPECT_NEAR(found->y, 300.25 + d, 0.5) << d;
    }
}

TEST(PointTracker, RadiiBeyondTheBoundAreRefused) {
    const GrayPicture p = blob(50, 50, 25, 25);
    // 2^21 would mean a patch of 4,194,305 samples a side, so the radius has to be refused before
    // memory is asked for.
    constexpr std::int64_t kHuge = std::int64_t{1} << 21;
    EXPECT_TRUE(extract_patch(p, 25, 25, kHuge).empty());
    EXPECT_FALSE(start_track(p, 25, 25, kHuge, 10));
    EXPECT_FALSE(start_track(p, 25, 25, 4, INT64_MAX));
    EXPECT_FALSE(start_track(p, 25, 25, 4, -1));

    auto state = start_track(p, 25, 25, 4, 10);
    ASSERT_TRUE(state);
    // start_track refuses this value, but a state can be changed afterwards, so track_point has to
    // check the radius itself and answer Lost.
    state->search = INT64_MAX;  // the caller owns the state
    const TrackStep step = track_point(*state, p);
    ASSERT_TRUE(std::holds_alternative<Lost>(step));
    EXPECT_EQ(state->frame, 1u);
}

TEST(PointTracker, FlatTemplatesAndLostMarks) {
    const GrayPicture flat{std::vector<float>(100 * 100, 0.5f), 100, 100};
    // A uniform patch matches equally well everywhere on such a picture, so no track is started.
    EXPECT_FALSE(start_track(flat, 50, 50, 4, 10));

    auto state = start_track(blob(100, 100, 50, 50), 50, 50, 4, 10);
    ASSERT_TRUE(state);
    const GrayPicture dark{std::vector<float>(100 * 100, 0.0f), 100, 100};
    const TrackStep lost = track_point(*state, dark);
    ASSERT_TRUE(std::holds_alternative<Lost>(lost));
    // Lost carries the counter from before the step, 0, while the state has already moved on to 1.
    EXPECT_EQ(std::get<Lost>(lost).frame, 0u);
    EXPECT_EQ(state->frame, 1u);
    EXPECT_EQ(state->x, 50);  // a lost step keeps the position
}

TEST(PointTracker, PatchesReadZeroOutside) {
    const GrayPicture p{{1, 2, 3, 4}, 2, 2};
    // Radius 1 gives a 3 × 3 patch, row by row. Its centre, index 4, is pixel (0, 0), so the first
    // row and column fall outside the picture.
    EXPECT_EQ(extract_patch(p, 0, 0, 1), (std::vector<float>{0, 0, 0, 0, 1, 2, 0, 3, 4}));
}

}  // namespace
