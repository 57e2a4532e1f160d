// Outline bounds and flattening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "text-engine/path.hpp"

namespace text_engine {
namespace {

// With both control points at -40 the curve's height is -120 * t * (1 - t), which is lowest at t =
// 0.5 with -30. Bounds taken from the control points would give -40. An empty path has no bounds
// at all, as opposed to a box of zero size.
TEST(PathBounds, IncludeCurveExtremaButNotControlPoints) {
    const Path arch = {{PathKind::MoveTo, {Point{0, 0}}},
                       {PathKind::CubicTo, {Point{0, -40}, Point{30, -40}, Point{30, 0}}}};
    const auto b = path_bounds(arch);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->x0, 0);
    EXPECT_DOUBLE_EQ(b->x1, 30);
    EXPECT_DOUBLE_EQ(b->y0, -30) << "the curve peaks at three quarters of its control height";
    EXPECT_FALSE(path_bounds({}));
}

TEST(FlattenOutline, StaysWithinATolerance) {
    const Path quad = {{PathKind::MoveTo, {Point{0, 0}}}, {PathKind::QuadTo, {Point{50, 100}, Point{100, 0}}}};
    const auto edges = flatten_outline(quad);
    ASSERT_TRUE(edges);
    EXPECT_GT(edges->size(), 4u);
    // The path has no closing command, yet the last edge leads back from (100, 0) to the start.
    EXPECT_EQ(edges->back(), (Edge{100, 0, 0, 0})) << "the subpath is closed";
    // Every point of the curve lies within the tolerance of the polyline.
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        // The curve in closed form, for these control points only: x grows evenly with t and y
        // peaks at 50 for t = 0.5.
        const Point p{100 * t, 200 * t * (1 - t)};
        double nearest = INFINITY;
        for (const Edge& e : *edges) {
            const double dx = e.x1 - e.x0, dy = e.y1 - e.y0;
            // The clamp keeps the nearest point on the edge itself. Without it the distance would
            // be to the endless line through the edge and could come out too small.
            const double u = std::clamp(((p.x - e.x0) * dx + (p.y - e.y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            nearest = std::min(nearest, std::hypot(e.x0 + u * dx - p.x, e.y0 + u * dy - p.y));
        }
        EXPECT_LE(nearest, 0.26) << t;
    }
}

TEST(FlattenOutline, RefusesOutlinesItCannotBound) {
    EXPECT_FALSE(flatten_outline({{PathKind::MoveTo, {Point{0, NAN}}}}));
    // These coordinates are finite, so it is the number of edges needed that makes this outline
    // fail, not the NaN check above.
    const Path huge = {{PathKind::MoveTo, {Point{0, 0}}},
                       {PathKind::CubicTo, {Point{0, 1e12}, Point{1e12, 1e12}, Point{1e12, 0}}}};
    EXPECT_FALSE(flatten_outline(huge)) << "more edges than allowed";
    Path many = {{PathKind::MoveTo, {Point{0, 0}}}};
    // Counting from 0 up to and including the limit adds one line more than allowed. The first
    // goes from (0, 0) to (0, 1), so even that one has a length.
    for (std::size_t i = 0; i <= kMaxOutlineEdges; ++i) many.push_back({PathKind::LineTo, {Point{double(i), 1}}});
    EXPECT_FALSE(flatten_outline(many));
}

TEST(Affine, ComposesLikeFunctions) {
    // The last two numbers are the translation. In a.after(b), b acts first: scaling (1, 1) gives
    // (2, 2) and shifting gives (7, 2), while shifting first gives (6, 1) and scaling then gives
    // (12, 2).
    const Affine scale{2, 0, 0, 2, 0, 0}, shift{1, 0, 0, 1, 5, 0};
    EXPECT_EQ(shift.after(scale).apply({1, 1}), (Point{7, 2}));
    EXPECT_EQ(scale.after(shift).apply({1, 1}), (Point{12, 2}));
}

}  // namespace
}  // namespace text_engine
