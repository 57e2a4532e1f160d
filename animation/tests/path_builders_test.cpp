/*
 * Checks vertex order, closedness and tangents of the rectangle and ellipse builders by comparing
 * whole vertices with exact numbers.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "animation/path_builders.hpp"

using namespace animation;

TEST(PathBuilders, Rectangle) {
    // The last two arguments are sizes: the far corner is 10 + 30 = 40 and 20 + 40 = 60.
    const Path p = rect_path(10, 20, 30, 40);
    EXPECT_TRUE(p.closed);
    const Vec2 corners[] = {{10, 20}, {40, 20}, {40, 60}, {10, 60}};
    ASSERT_EQ(p.vertices.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(p.vertices[k], (Vertex{corners[k], {}, {}})) << k;
}

TEST(PathBuilders, Ellipse) {
    // The tangent length for a radius of 1, which is what a box of side 2 gives.
    const double k = 0.5522847498307935;
    const Path p = ellipse_path(0, 0, 2, 2);
    EXPECT_TRUE(p.closed);
    const Vertex expected[] = {{{1, 0}, {-k, -0.0}, {k, 0}},
                               {{2, 1}, {-0.0, -k}, {0, k}},
                               {{1, 2}, {k, -0.0}, {-k, 0}},
                               {{0, 1}, {-0.0, k}, {0, -k}}};
    ASSERT_EQ(p.vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(p.vertices[i], expected[i]) << i;
    // Equality treats -0.0 and 0.0 as the same, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(p.vertices[0].in_tangent.y));
}
