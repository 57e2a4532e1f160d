// The keyframe outlines by interpolation kind, around a centre and radius.

#include "editor/views/key_marker.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace editor::views {
namespace {

// Compares the outline for a kind, centre and radius, point by point and in order, with
// coordinates worked out beforehand, to within a thousandth.
void expect_points(const std::vector<gui::Point>& got, const std::vector<gui::Point>& want, int kind) {
    // Stops here on a differing count, since the loop indexes `got` by the size of `want`.
    ASSERT_EQ(got.size(), want.size()) << "kind " << kind;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << "kind " << kind << " point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << "kind " << kind << " point " << i;
    }
}

TEST(KeyMarker, OutlinesByKind) {
    struct Case {
        int kind;
        float cx, cy, r;
        std::vector<gui::Point> points;
    };
    // Kind 0 reaches the full radius, kind 2 puts its corners at 0.8 of it (5 gives 4), and kind 1
    // sets twelve points 30 degrees apart at 0.9 of it (10 gives 9, then 9 cos 30° = 7.794).
    const Case cases[] = {
        {0, 10, 20, 6, {{10, 14}, {16, 20}, {10, 26}, {4, 20}}},
        {2, 0, 0, 5, {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}},
        {7, 0, 0, 5, {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}},  // any other kind holds
        {1,
         0,
         0,
         10,
         {{9, 0},
          {7.794f, 4.5f},
          {4.5f, 7.794f},
          {0, 9},
          {-4.5f, 7.794f},
          {-7.794f, 4.5f},
          {-9, 0},
          {-7.794f, -4.5f},
          {-4.5f, -7.794f},
          {0, -9},
          {4.5f, -7.794f},
          {7.794f, -4.5f}}},
        {1, 3, 3, 0, std::vector<gui::Point>(12, {3, 3})},
    };
    for (const Case& c : cases) {
        expect_points(key_marker_points(static_cast<std::uint8_t>(c.kind), c.cx, c.cy, c.r), c.points, c.kind);
    }
}

}  // namespace
}  // namespace editor::views
