/*
 * Checks the outlines built from parametric shapes, mostly by exact elements and otherwise by end
 * points or coverage. The y axis points down, so angles grow clockwise on screen and a polygon's
 * first corner is above its centre. Out-of-range parameters are expected to be limited to usable
 * values instead of failing.
 */
#include <gtest/gtest.h>

#include "raster-core/shape_path.hpp"
#include "vector_builders.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using G = model::vector::ShapeGeometry;
using model::vector::Corner;
using model::vector::CornerKind;

Path shape(G::Rect r) { return shape_to_path({r}); }

void expect_near(Point got, Point want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// Relies on the end point being visited last; an element without points gives a default Point.
Point end_of(const PathElement& e) {
    Point p;
    for_each_point(e, [&](Point q) { p = q; });
    return p;
}

TEST(ShapeToPath, Rectangles) {
    // Corners given in reverse order are sorted first, so both rectangles give the same path.
    EXPECT_EQ(shape({{10, 10, 0, 0}}), shape({{0, 0, 10, 10}}));
    EXPECT_EQ(shape({{0, 0, 10, 10}}), rect_path(0, 0, 10, 10));

    // A radius of 5 does not fit a height of 4 and is cut to 2, so the outline starts at (0, 2)
    // and the top edge runs from x = 2 to 8.
    const Corner round{5, CornerKind::Round};
    const Path rounded = shape({{0, 0, 10, 4}, {round, round, round, round}});
    EXPECT_EQ(rounded[0], (PathElement{MoveTo{{0, 2}}}));
    EXPECT_EQ(rounded[1], (PathElement{CurveTo{{0, 2 - 2 * kQuarter}, {2 - 2 * kQuarter, 0}, {2, 0}}}));
    EXPECT_EQ(rounded[2], (PathElement{LineTo{{8, 0}}}));
    EXPECT_TRUE(std::holds_alternative<ClosePath>(rounded.back()));

    const Path cut = shape({{0, 0, 10, 10}, {Corner{3, CornerKind::Chamfer}, {}, {}, {}}});
    EXPECT_EQ(cut,
              (Path{MoveTo{{0, 3}}, LineTo{{3, 0}}, LineTo{{10, 0}}, LineTo{{10, 10}}, LineTo{{0, 10}}, ClosePath{}}));

    // A concave corner is a quarter circle around the corner point.
    const Path inverted = shape({{0, 0, 10, 10}, {Corner{4, CornerKind::InvertedRound}, {}, {}, {}}});
    const CurveTo& c = std::get<CurveTo>(inverted[1]);
    EXPECT_EQ(c.p3, (Point{4, 0}));
    // The corner point is the origin, so the middle of the curve must be 4 away from it, apart
    // from the small error of a cubic standing in for an arc.
    EXPECT_NEAR(length(Segment::cubic({0, 4}, c.p1, c.p2, c.p3).eval(0.5)), 4, 1e-3);
}

TEST(ShapeToPath, EllipsesAndPies) {
    const Path full = shape_to_path({G::Ellipse{{0, 0, 20, 10}}});
    EXPECT_EQ(full.front(), (PathElement{MoveTo{{20, 5}}}));
    // The full ellipse returns to its start by its last curve and has no close.
    EXPECT_EQ(end_of(full.back()), (Point{20, 5}));
    EXPECT_EQ(count_of<ClosePath>(full), 0u);
    EXPECT_EQ(shape_to_path({G::Ellipse{{0, 0, 20, 10}, std::pair{0.0, 2 * M_PI}}}), full);

    // From 90° the long way round through 180° and 270° to 360°.
    const Path pie = shape_to_path({G::Ellipse{{0, 0, 20, 10}, std::pair{M_PI / 2, 0.0}}});
    EXPECT_EQ(pie[0], (PathElement{MoveTo{{10, 5}}}));
    expect_near(end_of(pie[1]), {10, 10});
    expect_near(end_of(pie[pie.size() - 2]), {20, 5});
    EXPECT_TRUE(std::holds_alternative<ClosePath>(pie.back()));
    EXPECT_TRUE(covered(pie, {5, 5}));  // 180°
    EXPECT_TRUE(covered(pie, {10, 2}));  // 270°
    // The point is well within the ellipse, as 0.16 + 0.16 is below 1, so only the slice can
    // exclude it.
    EXPECT_FALSE(covered(pie, {14, 7}));  // 45°, outside the slice
    // A sweep just short of the full turn is still a slice.
    const Path almost = shape_to_path({G::Ellipse{{0, 0, 20, 10}, std::pair{0.0, 2 * M_PI - 1.5e-9}}});
    EXPECT_EQ(almost[0], (PathElement{MoveTo{{10, 5}}}));
}

TEST(ShapeToPath, PolygonsAndStars) {
    // Two lines after the move make three corners, the fewest allowed; 999 lines make 1000, the
    // most.
    EXPECT_EQ(count_of<LineTo>(shape_to_path({G::Polygon{{0, 0}, 10, 2}})), 2u);
    EXPECT_EQ(count_of<LineTo>(shape_to_path({G::Polygon{{0, 0}, 10, 5000}})), 999u);
    const Path square = shape_to_path({G::Polygon{{0, 0}, 10, 4}});
    expect_near(end_of(square[0]), {0, -10});

    // A huge corner radius leaves only the curves through the side midpoints.
    const Path round = shape_to_path({G::Polygon{{0, 0}, 10, 4, 0, 1e6}});
    EXPECT_EQ(count_of<CurveTo>(round), 4u);
    EXPECT_EQ(count_of<LineTo>(round), 3u);
    for (const PathElement& e : round) {
        if (std::holds_alternative<CurveTo>(e)) {
            // The side midpoints of a square with circumradius 10 are 10 * cos 45°, about 7.07,
            // from the centre.
            EXPECT_NEAR(length(end_of(e)), 10 * M_SQRT1_2, 1e-9);
        }
    }

    // Five tips alternate with five inner corners, so ten points take one move and nine lines. The
    // first inner corner is turned by 36°.
    const Path star = shape_to_path({G::Star{{5, 5}, 10, 4, 5}});
    EXPECT_EQ(count_of<LineTo>(star), 9u);
    expect_near(end_of(star[0]), {5, -5});
    expect_near(end_of(star[1]), {5 + 4 * std::sin(M_PI / 5), 5 - 4 * std::cos(M_PI / 5)});
}

TEST(ShapeToPath, LinesArcsAndSpirals) {
    EXPECT_EQ(shape_to_path({G::Line{{1, 2}, {3, 4}}}), (Path{MoveTo{{1, 2}}, LineTo{{3, 4}}}));

    const Path disc = shape_to_path({G::Arc{{0, 1}, {1, 0}, false, true}});
    EXPECT_EQ(disc[2], (PathElement{LineTo{{1, 1}}}));
    for (double t : {0.25, 0.5, 0.75}) {
        // The curve bulges away from (1, 1) at radius 1; the tolerance covers the error of a cubic
        // quarter circle.
        EXPECT_NEAR(length(path_segments(disc)[0].eval(t) - Point{1, 1}), 1, 3e-4);
    }
    EXPECT_EQ(shape_to_path({G::Arc{{0, 1}, {1, 0}, true, false}}).size(), 2u);

    // A segment count of 0 still draws one quarter turn, in which the radius falls from 10 to 5.
    const Path one = shape_to_path({G::Spiral{{0, 0}, 10, 0.5, 0}});
    ASSERT_EQ(one.size(), 2u);
    expect_near(end_of(one[1]), {0, -5});  // counter-clockwise on screen: upwards
    // The decay of 1.5 is limited to 0.999, and four quarter turns end on the +x axis again at
    // about 9.96.
    const Path slow = shape_to_path({G::Spiral{{0, 0}, 10, 1.5, 4, true}});
    expect_near(end_of(slow.back()), {10 * std::pow(0.999, 4), 0}, 1e-9);
    EXPECT_TRUE(std::holds_alternative<CurveTo>(shape_to_path({G::Spiral{{0, 0}, 0, 0.5, 3}}).back()));
}

}  // namespace
