/*
 * Checks curve segments and what is built on them: evaluation, sub-curves, bounds, arcs,
 * flattening, affine inverses and arc length. Most tests compare a computed result with an
 * independent measure, such as dense sampling, a closed form or the inverse operation. The
 * tolerances therefore have to cover the error of that measure as well as the error of the code
 * under test. Two constant curves, a symmetric S-shaped cubic and an arch-shaped quadratic, serve
 * several of the tests, so changing their points shifts expected numbers in more than one place.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/geometry/arc.hpp"
#include "platform/geometry/arc_length.hpp"
#include "platform/geometry/flatten.hpp"
#include "platform/geometry/segment.hpp"

namespace {

using namespace platform::geometry;

// Here y = 60 t(1-t)(1-2t), so the curve crosses its chord at t = 0.5 and has one extremum in y on
// either side. The bounds tests rely on this shape.
const Segment kCubic = Segment::cubic({0, 0}, {10, 20}, {30, -20}, {40, 0});
const Segment kQuad = Segment::quad({0, 0}, {5, 10}, {10, 0});

// The tolerance applies to each axis on its own, so the distance between the points may reach tol
// times the square root of 2.
void expect_near(Point got, Point want, double tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

TEST(Segment, PartsAndRaisedCurvesTraceTheSameCurve) {
    for (const Segment& s : {kCubic, kQuad, Segment::line({1, 2}, {5, -3})}) {
        // A part runs over its own 0 to 1, so its t = 0.3 must meet the whole curve at 0.25 + 0.5
        // * 0.3 = 0.4. Raising to a cubic keeps the parameter, which is why the derivatives can be
        // compared at the same t.
        const Segment part = s.part(0.25, 0.75), cubic = s.as_cubic();
        EXPECT_EQ(part.kind, s.kind);
        for (double t : {0.0, 0.3, 0.5, 1.0}) {
            expect_near(part.eval(t), s.eval(0.25 + 0.5 * t), 1e-12);
            expect_near(cubic.eval(t), s.eval(t), 1e-12);
            expect_near(cubic.derivative(t), s.derivative(t), 1e-12);
        }
    }
    // The derivative is the limit of the difference quotient.
    const Point d = kCubic.derivative(0.4), q = (kCubic.eval(0.4 + 1e-7) - kCubic.eval(0.4 - 1e-7)) * (1 / 2e-7);
    // Dividing by the step of 2e-7 magnifies the rounding of eval five million times, so this
    // tolerance is far looser than the 1e-12 above.
    expect_near(d, q, 1e-5);
}

TEST(Segment, PathSegmentsCloseBackToTheStartOnlyWhenApart) {
    // The first subpath ends at (1, 5), away from its start, so closing it adds a line. The second
    // has already returned to (9, 9), so its close adds nothing: three segments and two make the
    // five expected.
    const Path path{MoveTo{{1, 1}}, LineTo{{5, 1}},  QuadTo{{5, 5}, {1, 5}}, ClosePath{},
                    MoveTo{{9, 9}}, LineTo{{10, 9}}, LineTo{{9, 9}},         ClosePath{}};
    const std::vector<Segment> got = path_segments(path);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[2], Segment::line({1, 5}, {1, 1}));
    EXPECT_EQ(got[4], Segment::line({10, 9}, {9, 9}));
    // A line without a move starts at the origin.
    EXPECT_EQ(path_segments({LineTo{{3, 4}}}), std::vector<Segment>{Segment::line({0, 0}, {3, 4})});
}

TEST(Segment, ExactBoundsHoldTheCurveNotItsControlPoints) {
    const Path path{MoveTo{{0, 0}}, CurveTo{{10, 20}, {30, -20}, {40, 0}}};
    const Rect box = *exact_bounds(path);
    // Zero is the curve's y at both ends, so it is a valid start for both the minimum and the
    // maximum.
    double lo = 0, hi = 0;
    for (int i = 0; i <= 10000; ++i) {
        const double y = kCubic.eval(i / 10000.0).y;
        lo = std::min(lo, y), hi = std::max(hi, y);
    }
    // A sample lies within 5e-5 of the extremum in t, where the second derivative of y is about
    // 208. The sampled height is thus short by at most 208 / 2 * (5e-5)² ≈ 2.6e-7, inside the
    // tolerance.
    EXPECT_NEAR(box.y0, lo, 1e-6);
    EXPECT_NEAR(box.y1, hi, 1e-6);
    EXPECT_EQ(box.x0, 0);
    EXPECT_EQ(box.x1, 40);
    // point_bounds takes in the control points, hence 20, although the curve itself rises only to
    // about 5.77.
    EXPECT_EQ(point_bounds(path)->y1, 20);
    // A lone move forms no segment, so there is no box at all rather than an empty one at (1, 1).
    EXPECT_FALSE(exact_bounds({MoveTo{{1, 1}}}));
}

TEST(Segment, BoundsReachExtremaInsideTheSegment) {
    const double s3 = 10 / std::sqrt(3.0);  // the S curve's height: 60 t(1-t)(1-2t) at t(1-t) = 1/6
    // The expected extrema follow from the Bernstein weights: at t = 0.5 the quad's top is 0.5 *
    // 10 = 5 and the arch's is 0.75 * 30 = 22.5. The loop has x = 90 t(1-t)(1-2t), which peaks at
    // 15 / √3 = 5√3. The raised quad and the controls on the chord have derivatives without a
    // quadratic term, where the usual root formula would divide by zero.
    const struct {
        const char* label;
        Segment segment;
        Rect box;
    } cases[] = {
        {"line", Segment::line({3, -1}, {-2, 4}), {-2, -1, 3, 4}},
        {"quad, top in y", Segment::quad({0, 0}, {5, 10}, {10, 0}), {0, 0, 10, 5}},
        {"quad, side in x", Segment::quad({0, 0}, {10, 5}, {0, 10}), {0, 0, 5, 10}},
        {"quad, monotone", Segment::quad({0, 0}, {1, 3}, {2, 4}), {0, 0, 2, 4}},
        {"cubic arch", Segment::cubic({0, 0}, {0, 30}, {30, 30}, {30, 0}), {0, 0, 30, 22.5}},
        {"cubic S, two extrema in y", kCubic, {0, -s3, 40, s3}},
        {"cubic, controls on the chord", Segment::cubic({0, 0}, {1, 1}, {2, 2}, {3, 3}), {0, 0, 3, 3}},
        {"raised quad (no cubic term)", Segment::quad({0, 0}, {5, 10}, {10, 0}).as_cubic(), {0, 0, 10, 5}},
        {"cubic loop, two extrema in x",
         Segment::cubic({0, 0}, {30, 10}, {-30, 10}, {0, 0}),
         {-5 * std::sqrt(3.0), 0, 5 * std::sqrt(3.0), 7.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Rect got = segment_bounds(c.segment);
        EXPECT_NEAR(got.x0, c.box.x0, 1e-9);
        EXPECT_NEAR(got.y0, c.box.y0, 1e-9);
        EXPECT_NEAR(got.x1, c.box.x1, 1e-9);
        EXPECT_NEAR(got.y1, c.box.y1, 1e-9);
    }
}

TEST(Arc, PiecesStayOnTheCircleAndEndExactly) {
    for (double radius : {1.0, 100.0, 1e6}) {
        const double tol = 0.01;
        const std::vector<Segment> pieces = arc_cubics({5, 5}, {radius, radius}, 0, 2 * M_PI, tol);
        EXPECT_GE(pieces.size(), 4u);
        for (const Segment& s : pieces) {
            for (int i = 0; i <= 32; ++i) EXPECT_NEAR(length(s.eval(i / 32.0) - Point{5, 5}), radius, tol);
        }
        // Rounding in the sine and cosine is multiplied by the radius, so the allowed error of the
        // end point grows with it.
        expect_near(pieces.back().end(), {5 + radius, 5}, 1e-9 * radius);
    }
    // One cubic per quarter turn strays from the circle by about 0.027% of the radius. That is
    // 0.00027 at radius 1, well within 0.01, but some 270 at radius 1e6, so the larger circle has
    // to be cut finer.
    EXPECT_EQ(arc_cubics({0, 0}, {1, 1}, 0, 2 * M_PI, 0.01).size(), 4u);
    EXPECT_GT(arc_cubics({0, 0}, {1e6, 1e6}, 0, 2 * M_PI, 0.01).size(), 4u);
    // A negative sweep runs the other way round.
    const std::vector<Segment> back = arc_cubics({0, 0}, {2, 1}, M_PI / 2, -M_PI / 2, 0.01);
    ASSERT_EQ(back.size(), 1u);
    // The unequal radii tell the axes apart: angle π/2 lies at (0, 1) and angle 0 at (2, 0).
    expect_near(back[0].start(), {0, 1}, 1e-12);
    expect_near(back[0].end(), {2, 0}, 1e-12);
    // A zero or NaN sweep gives an empty vector, so front() or back() on a result needs a check
    // first.
    EXPECT_TRUE(arc_cubics({0, 0}, {1, 1}, 0, 0, 0.01).empty());
    EXPECT_TRUE(arc_cubics({0, 0}, {1, 1}, 0, NAN, 0.01).empty());
}

TEST(Flatten, LinesStayWithinTheTolerance) {
    for (double tol : {1.0, 0.01}) {
        std::vector<Point> points;
        flatten_segment(kCubic, tol, points);
        EXPECT_EQ(points.back(), kCubic.end());
        // Seeding prev with the curve's start makes the first chord part of the check as well.
        Point prev = kCubic.start();
        for (Point p : points) {
            // The curve between two points stays near their chord.
            for (int i = 1; i < 8; ++i) {
                const Point on = lerp(prev, p, i / 8.0);
                double best = 1e9;
                // The nearest of 4001 samples can be slightly farther away than the curve itself;
                // the 5% slack below leaves room for that.
                for (int k = 0; k <= 4000; ++k) best = std::min(best, length(kCubic.eval(k / 4000.0) - on));
                EXPECT_LT(best, tol * 1.05);
            }
            prev = p;
        }
    }
    const Path flat = flatten({MoveTo{{0, 0}}, QuadTo{{5, 10}, {10, 0}}, ClosePath{}}, 0.1);
    EXPECT_TRUE(std::holds_alternative<ClosePath>(flat.back()));
    // Besides the move and the close, at least three elements must remain for the quad.
    EXPECT_GT(flat.size(), 4u);
}

TEST(Affine, InverseOnlyWhenFinite) {
    EXPECT_TRUE(invert(Affine::scale(2, 4)));
    EXPECT_FALSE(invert(Affine::scale(1e200, 1e200)));  // the determinant overflows
    // The square of 1e-200 underflows to a determinant of zero, so this map is refused just like
    // the singular one below, although each factor alone has a finite reciprocal.
    EXPECT_FALSE(invert(Affine::scale(1e-200, 1e-200)));
    EXPECT_FALSE(invert(Affine::scale(0, 1)));
}

TEST(Affine, InverseUndoesTheMap) {
    struct Case {
        const char* name;
        Affine map;
        Affine inverse;
    };
    // The coefficients stand in the order of x' = a x + c y + e and y' = b x + d y + f. In the
    // third row x' = 2x + 6 turns into x = 0.5x' - 3, and y' = 4y + 8 into y = 0.25y' - 2. These
    // values are exact in binary, so the loop can compare with equality.
    const Case cases[] = {
        {"identity", Affine{}, Affine{}},
        {"translation", Affine::translate(5, -3), Affine::translate(-5, 3)},
        {"scale then move", {2, 0, 0, 4, 6, 8}, {0.5, 0, 0, 0.25, -3, -2}},
        {"swap and move", {0, 1, 1, 0, 2, 3}, {0, 1, 1, 0, -3, -2}},
    };
    for (const Case& c : cases) EXPECT_EQ(invert(c.map), c.inverse) << c.name;
    const Affine sheared{1, 0.5, 2, 3, -4, 7};
    const Point back = apply(*invert(sheared), apply(sheared, {3, -2}));
    EXPECT_NEAR(back.x, 3, 1e-12);
    EXPECT_NEAR(back.y, -2, 1e-12);
}

TEST(Flatten, HugePathsShareOneBudget) {
    Path path{MoveTo{{0, 0}}};
    for (int i = 0; i < 100; ++i) path.push_back(CurveTo{{2e7, -2e7}, {-2e7, 2e7}, {10, 0}});
    const Path flat = flatten(path, 0.1);
    // The limit covers the path as a whole, with one extra element allowed per input element. The
    // next line holds the other side: however short the budget, the result has no fewer elements
    // than the input.
    EXPECT_LE(flat.size(), kMaxFlattenedPoints + path.size());
    EXPECT_GE(flat.size(), path.size());
    EXPECT_EQ(flat.back(), PathElement(LineTo{{10, 0}}));
    // Small paths take every step they need.
    EXPECT_DOUBLE_EQ(flatten_share({MoveTo{{0, 0}}, QuadTo{{5, 10}, {10, 0}}}, 0.1), 1);
}

TEST(ArcLength, LengthsAndTheirInverse) {
    EXPECT_DOUBLE_EQ(arc_length(Segment::line({0, 0}, {3, 4}), 1e-9), 5);
    // A quarter circle of radius 10 as one cubic is a hair longer than 5π.
    const Segment quarter = arc_cubics({0, 0}, {10, 10}, 0, M_PI / 2, 1)[0];
    // The excess over 5π is about 0.0022, so a tolerance of 1e-4 still tells the cubic's own
    // length from that of the true arc.
    EXPECT_NEAR(arc_length(quarter, 1e-9), 5 * M_PI * 1.00014, 1e-4);
    // The closed form of a quadratic against a fine polyline.
    for (const Segment& s : {kQuad, Segment::quad({0, 0}, {10, 0}, {3, 0}), Segment::quad({0, 0}, {1, 1e-9}, {2, 0})}) {
        // The second quad lies on one line and doubles back: it runs out to x ≈ 5.88 and returns
        // to 3, a length of about 8.76. The third is all but straight, with its control point 1e-9
        // off the chord.
        double sum = 0;
        for (int i = 0; i < 200000; ++i) sum += length(s.eval((i + 1) / 200000.0) - s.eval(i / 200000.0));
        EXPECT_NEAR(arc_length(s, 1e-9), sum, 1e-6);
    }
    for (const Segment& s : {kCubic, kQuad}) {
        const double total = arc_length(s, 1e-9);
        for (double part : {0.0, 0.1, 0.5, 0.9, 1.0}) {
            const double t = inverse_arc_length(s, total * part, 1e-9);
            // The parameter is judged by measuring the part before it, since equal steps in t do
            // not cover equal lengths.
            EXPECT_NEAR(arc_length(s.part(0, t), 1e-10), total * part, 1e-7);
        }
        // A length beyond the end of the curve is clamped to t = 1.
        EXPECT_EQ(inverse_arc_length(s, total * 2, 1e-9), 1);
    }
}

}  // namespace
