/*
 * Checks affine transforms by what they do to points: the identity, the order of composition and
 * the mapping of whole paths. The samples serve the first two tests, singly and then in every
 * ordered pair.
 */
#include <gtest/gtest.h>

#include "model/vector/geometry.hpp"

namespace {

using namespace model::vector;

const Affine kSamples[] = {
    {1, 0, 0, 1, 0, 0},
    {2, 0, 0, 3, 10, -4},
    {0.5, 0.8660254037844386, -0.8660254037844386, 0.5, 7, 9},  // a 60° turn and a move
    {1, 0.25, -2, 1, 0, 0},  // a shear
};

TEST(Affine, IdentityOnEitherSideLeavesATransformUnchanged) {
    for (const Affine& t : kSamples) {
        EXPECT_EQ(compose(Affine{}, t), t);
        EXPECT_EQ(compose(t, Affine{}), t);
    }
}

TEST(Affine, CompositionAppliesTheNodeFirstAndTheParentAfter) {
    const Point p{3, -5};
    for (const Affine& parent : kSamples) {
        for (const Affine& node : kSamples) {
            const Point once = apply(compose(parent, node), p);
            const Point twice = apply(parent, apply(node, p));
            // Composing first rounds differently from applying twice, so these need a tolerance
            // where the identity test can ask for equality.
            EXPECT_NEAR(once.x, twice.x, 1e-12);
            EXPECT_NEAR(once.y, twice.y, 1e-12);
        }
    }
    // A move after a scale is not a scale after a move.
    const Affine scale{2, 0, 0, 2, 0, 0};
    const Affine move{1, 0, 0, 1, 10, 0};
    EXPECT_EQ(compose(move, scale), (Affine{2, 0, 0, 2, 10, 0}));
    // Here x = 1 goes to 2 × (1 + 10) = 22; in the line above it goes to 2 × 1 + 10 = 12.
    EXPECT_EQ(compose(scale, move), (Affine{2, 0, 0, 2, 20, 0}));
}

TEST(Affine, MapsEveryPointOfAPath) {
    const BezierPath path{
        {MoveTo{{0, 0}}, LineTo{{1, 0}}, QuadTo{{1, 1}, {0, 1}}, CurveTo{{0, 2}, {1, 2}, {1, 3}}, ClosePath{}}};
    // x becomes 2x + 10 and y becomes 20 − y, so the end point (1, 3) lands on (12, 17).
    const Affine t{2, 0, 0, -1, 10, 20};
    const BezierPath want{{MoveTo{{10, 20}}, LineTo{{12, 20}}, QuadTo{{12, 19}, {10, 19}},
                           CurveTo{{10, 18}, {12, 18}, {12, 17}}, ClosePath{}}};
    EXPECT_EQ(apply(t, path), want);
    EXPECT_EQ(apply(t, BezierPath{}), BezierPath{});
}

}  // namespace
