/*
 * Checks stroking and curve refitting by what the resulting outlines cover rather than by their
 * exact elements. A stroke is turned into a fill outline and single points are tested against it,
 * which leaves the outline free to change its construction while its shape stays. Further tests
 * bound the work for extreme input, fix which input gives an empty outline, and make sure that
 * simplifying shrinks a path without losing its corners.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/geometry/arc.hpp"
#include "platform/geometry/flatten.hpp"
#include "platform/geometry/simplify.hpp"
#include "platform/geometry/stroke.hpp"
#include "winding.hpp"

namespace {

using namespace platform::geometry;
using platform::testing::covered;

const Path kLine{MoveTo{{0, 0}}, LineTo{{10, 0}}};
const Path kCorner{MoveTo{{0, 0}}, LineTo{{10, 0}}, LineTo{{10, 10}}};

// Both ends get the same cap; the miter limit, the dashes and the dash offset keep the defaults of
// StrokeStyle unless a test sets them afterwards.
StrokeStyle style(double width, Join join = Join::Miter, Cap cap = Cap::Butt) {
    return {.width = width, .join = join, .start_cap = cap, .end_cap = cap};
}

// The points sit close to either side of an expected edge, yet much farther from it than the
// outline tolerance of 0.01, so that approximation cannot flip an answer.
struct Probe {
    const char* label;
    Path path;
    StrokeStyle style;
    Point point;
    bool inside;
};

TEST(StrokeOutline, CoversTheBandWithItsCapsAndJoins) {
    StrokeStyle dashed = style(2);
    // On the line of length 10 this paints 0 to 2, 4 to 6 and 8 to 10. An offset of 2 starts the
    // pattern in its gap, which swaps the painted and the open stretches.
    dashed.dashes = {2, 2};
    StrokeStyle shifted = dashed;
    shifted.dash_offset = 2;
    StrokeStyle low_limit = style(2);
    // A right-angled miter is √2 ≈ 1.41 times as long as the stroke is wide. A limit of 1.2
    // therefore rules it out, and the tip near (11, -1) stays uncovered.
    low_limit.miter_limit = 1.2;
    const Path dot{MoveTo{{0, 0}}, LineTo{{0, 0}}};
    const Path square{MoveTo{{0, 0}}, LineTo{{10, 0}}, LineTo{{10, 10}}, LineTo{{0, 10}}, ClosePath{}};
    Path circle{MoveTo{{1, 0}}};
    // Only three points per piece are added, because a CurveTo starts at the current point: the
    // move to (1, 0) for the first piece, the previous end for the others.
    for (const Segment& s : arc_cubics({0, 0}, {1, 1}, 0, 2 * M_PI, 0.001))
        circle.push_back(CurveTo{s.p[1], s.p[2], s.p[3]});
    circle.push_back(ClosePath{});
    // The join probes go by distances from the corner (10, 0). The point (10.6, -0.6) is 0.85
    // away, inside a round join of radius 1, but 0.6 + 0.6 exceeds 1, so it lies beyond the bevel;
    // 0.4 + 0.4 does not. The ring's corner is covered only if the close makes a join instead of
    // two butt ends. For the small circle the half width of 2 exceeds the radius, so no hole may
    // remain at the centre.
    const Probe probes[] = {
        {"on the band", kLine, style(2), {5, 0.9}, true},
        {"beside the band", kLine, style(2), {5, 1.1}, false},
        {"beyond a butt end", kLine, style(2), {-0.1, 0}, false},
        {"in a square cap", kLine, style(2, Join::Miter, Cap::Square), {-0.9, 0.9}, true},
        {"in a round cap", kLine, style(2, Join::Miter, Cap::Round), {-0.9, 0}, true},
        {"beside a round cap", kLine, style(2, Join::Miter, Cap::Round), {-0.9, 0.9}, false},
        {"in a miter", kCorner, style(2), {10.9, -0.9}, true},
        {"past the miter limit", kCorner, low_limit, {10.9, -0.9}, false},
        {"in a round join", kCorner, style(2, Join::Round), {10.6, -0.6}, true},
        {"outside a bevel", kCorner, style(2, Join::Bevel), {10.6, -0.6}, false},
        {"inside a bevel", kCorner, style(2, Join::Bevel), {10.4, -0.4}, true},
        {"in the inner corner", kCorner, style(2), {9.5, 0.5}, true},
        {"on a closed ring", square, style(2), {10.9, 5}, true},
        {"inside a closed ring", square, style(2), {5, 5}, false},
        {"a ring's corner", square, style(2), {-0.9, -0.9}, true},
        {"a wide stroke covers a small circle's centre", circle, style(4), {0, 0}, true},
        {"a wide stroke ends beyond the circle", circle, style(4), {0, 3.1}, false},
        {"a dash", kLine, dashed, {1, 0}, true},
        {"a gap", kLine, dashed, {3, 0}, false},
        {"the next dash", kLine, dashed, {5, 0}, true},
        {"a gap after the offset", kLine, shifted, {1, 0}, false},
        {"a dash after the offset", kLine, shifted, {3, 0}, true},
        {"a round dot", dot, style(2, Join::Miter, Cap::Round), {0.5, 0.5}, true},
        {"a square dot", dot, style(2, Join::Miter, Cap::Square), {0.9, 0.9}, true},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(covered(stroke_outline(p.path, p.style, 0.01), p.point), p.inside) << p.label;
    }
}

TEST(StrokeOutline, HugeWorkIsBounded) {
    // A pattern that would cut the path into too many dashes strokes solid.
    StrokeStyle dashed = style(1);
    dashed.dashes = {1, 1};
    const Path long_line{MoveTo{{0, 0}}, LineTo{{1e6, 0}}};
    // The short line needs 5 dashes, the long one 500,000. Past the limit the dashes are dropped
    // altogether, so the outline must equal that of the plain style exactly.
    EXPECT_TRUE(dashes_within_limit(kLine, dashed.dashes));
    EXPECT_FALSE(dashes_within_limit(long_line, dashed.dashes));
    EXPECT_EQ(stroke_outline(long_line, dashed, 0.01), stroke_outline(long_line, style(1), 0.01));
    EXPECT_GT(stroke_outline(kLine, dashed, 0.01).size(), stroke_outline(kLine, style(1), 0.01).size());
    // Curves sweeping far are flattened within the shared budget.
    Path far{MoveTo{{0, 0}}};
    for (int i = 0; i < 20; ++i) far.push_back(CurveTo{{2e7, -2e7}, {-2e7, 2e7}, {10, 0}});
    // The bound allows four outline elements for each point of the flattening budget.
    EXPECT_LE(stroke_outline(far, style(2, Join::Bevel), 0.01).size(), 4 * kMaxFlattenedPoints);
}

TEST(StrokeOutline, EmptyForNothingToDraw) {
    EXPECT_TRUE(stroke_outline(kLine, style(0), 0.01).empty());
    // NaN makes ordered comparisons false, so a check written as width <= 0 would let it through;
    // the result has to be empty all the same.
    EXPECT_TRUE(stroke_outline(kLine, style(NAN), 0.01).empty());
    EXPECT_TRUE(stroke_outline(kLine, style(1), 0).empty());
    EXPECT_TRUE(stroke_outline({MoveTo{{0, 0}}, LineTo{{0, 0}}}, style(2), 0.01).empty());  // butt dot
    // Without any line there is nothing to cap, even with round caps. The zero-length line in the
    // probe table differs: with round or square caps it does paint a dot.
    EXPECT_TRUE(stroke_outline({MoveTo{{4, 4}}}, style(2, Join::Round, Cap::Round), 0.01).empty());
}

TEST(Simplify, RefitsCurvesAndKeepsCorners) {
    // A circle of 400 lines comes back as a few curves within the accuracy.
    Path ring{MoveTo{{50, 0}}};
    for (int i = 1; i < 400; ++i)
        ring.push_back(LineTo{{50 * std::cos(i * M_PI / 200), 50 * std::sin(i * M_PI / 200)}});
    ring.push_back(ClosePath{});
    const Path fitted = simplify(ring, 0.05);
    EXPECT_LT(fitted.size(), 20u);
    for (const Segment& s : path_segments(fitted)) {
        // The extra 0.01 over the accuracy of 0.05 covers the input itself, whose chords run up to
        // 50 * (1 - cos(π/400)) ≈ 0.0015 inside the circle.
        for (int i = 0; i <= 16; ++i) EXPECT_NEAR(length(s.eval(i / 16.0)), 50, 0.06);
    }
    // A square keeps its four corners as lines.
    const Path square{MoveTo{{0, 0}}, LineTo{{5, 0}}, LineTo{{10, 0}}, LineTo{{10, 10}}, LineTo{{0, 10}}, ClosePath{}};
    // The point (5, 0) lies in the middle of the bottom side, and nothing below demands that it
    // survive.
    const Path back = simplify(square, 0.01);
    std::vector<Point> ends;
    for (const Segment& s : path_segments(back)) {
        ends.push_back(s.end());
        for (double t : {0.25, 0.5, 0.75}) {
            const Point p = s.eval(t);
            // This is the distance to the nearest of the four side lines, so a side refitted as a
            // bulging curve shows up between its ends.
            const double off = std::min({std::abs(p.x), std::abs(p.x - 10), std::abs(p.y), std::abs(p.y - 10)});
            EXPECT_NEAR(off, 0, 1e-9);
        }
    }
    for (Point corner : {Point{10, 0}, Point{10, 10}, Point{0, 10}, Point{0, 0}}) {
        // The corners are looked up by exact equality: refitting may not move them even by a
        // rounding error.
        EXPECT_NE(std::find(ends.begin(), ends.end(), corner), ends.end());
    }
    EXPECT_TRUE(platform::testing::covered(back, {5, 5}));
    EXPECT_FALSE(platform::testing::covered(back, {11, 5}));
}

}  // namespace
