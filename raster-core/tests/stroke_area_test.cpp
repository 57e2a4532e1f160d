/*
 * Tests the filled area that a stroke covers, mainly by asking whether single points lie inside
 * it. The stroke's width, alignment, width profile and arrowheads all shape that area. Arrowhead
 * outlines and the tangents that aim them are also tested directly, since their sizes and
 * fallbacks are hard to see from coverage alone.
 */
#include <gtest/gtest.h>

#include "raster-core/stroke_area.hpp"
#include "vector_builders.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using model::vector::Arrowhead;
using model::vector::ArrowKind;
using model::vector::FillRule;
using model::vector::Stroke;
using model::vector::StrokeAlign;
using model::vector::WidthProfile;

Stroke stroke(double width, StrokeAlign align = StrokeAlign::Center) {
    Stroke s;
    s.width = width;
    s.align = align;
    return s;
}

// Each pair is a position along the path from 0 to 1 and a factor on the stroke width.
Stroke profiled(double width, std::vector<std::pair<double, double>> points) {
    Stroke s = stroke(width);
    s.profile = WidthProfile{std::move(points)};
    return s;
}

const Path kSquare = rect_path(0, 0, 20, 20);
const Path kLine{MoveTo{{0, 0}}, LineTo{{100, 0}}};
// Open, so it has no inside or outside for an alignment to refer to.
const Path kBent{MoveTo{{0, 0}}, LineTo{{20, 0}}, LineTo{{20, 20}}};

struct Probe {
    const char* label;
    Stroke stroke;
    Path path;
    Point point;
    bool inside;
};

TEST(StrokeArea, AlignmentProfilesAndArrows) {
    // At width 2 and scale 1 the triangle is 6 long and 6 wide at its base, so its tip is at x =
    // 106.
    Stroke arrowed = stroke(2);
    arrowed.end_arrow = Arrowhead{ArrowKind::Triangle, 1};
    Stroke closed_arrows = stroke(2);
    closed_arrows.start_arrow = closed_arrows.end_arrow = Arrowhead{ArrowKind::Square, 1};
    // An aligned frame puts its full width of 4 on one side of the edge, while a centred one has 2
    // on each side. In the wedge the factor rises from 0 to 2, so with width 2 the half-width at x
    // is x / 50: 0.1 at x = 5, 1 at x = 50 and 1.98 at x = 99. The probes sit just inside and
    // outside these borders.
    const Probe probes[] = {
        {"outside frame, outside the edge", stroke(4, StrokeAlign::Outside), kSquare, {-3.5, 10}, true},
        {"outside frame, inside the edge", stroke(4, StrokeAlign::Outside), kSquare, {0.5, 10}, false},
        {"outside frame, beyond its width", stroke(4, StrokeAlign::Outside), kSquare, {-4.5, 10}, false},
        {"outside frame, at a corner", stroke(4, StrokeAlign::Outside), kSquare, {-2, -2}, true},
        {"inside frame, inside the edge", stroke(4, StrokeAlign::Inside), kSquare, {3.5, 10}, true},
        {"inside frame, outside the edge", stroke(4, StrokeAlign::Inside), kSquare, {-0.5, 10}, false},
        {"inside frame, the middle", stroke(4, StrokeAlign::Inside), kSquare, {10, 10}, false},
        {"an open path's inside is centred", stroke(4, StrokeAlign::Inside), kBent, {10, -1.5}, true},
        {"an open path's inside is centred, other side", stroke(4, StrokeAlign::Inside), kBent, {10, 1.5}, true},
        {"a wedge is thin at its start", profiled(2, {{0, 0}, {1, 2}}), kLine, {5, 0.3}, false},
        {"a wedge holds its spine", profiled(2, {{0, 0}, {1, 2}}), kLine, {5, 0}, true},
        {"a wedge is wide at its end", profiled(2, {{0, 0}, {1, 2}}), kLine, {99, 1.9}, true},
        {"a wedge grows linearly", profiled(2, {{0, 0}, {1, 2}}), kLine, {50, 1.05}, false},
        {"a wedge grows linearly, inside", profiled(2, {{0, 0}, {1, 2}}), kLine, {50, 0.95}, true},
        {"points that are not numbers are ignored",
         profiled(2, {{0, 0}, {NAN, 5}, {0.5, NAN}, {1, 2}}),
         kLine,
         {99, 1.9},
         true},
        {"a negative factor pinches", profiled(4, {{0, 1}, {0.5, -1}, {1, 1}}), kLine, {50, 0.2}, false},
        {"a pinched band keeps its ends", profiled(4, {{0, 1}, {0.5, -1}, {1, 1}}), kLine, {5, 1.5}, true},
        {"a sampled band is cut straight at its ends", profiled(2, {{0, 1.5}}), kLine, {-0.2, 0}, false},
        {"an arrowhead beyond the end", arrowed, kLine, {105, 0}, true},
        {"an arrowhead's base is as wide as itself", arrowed, kLine, {100.5, 2.5}, true},
        {"an arrowhead ends at its tip", arrowed, kLine, {106.5, 0}, false},
        {"closed subpaths get no arrowheads", closed_arrows, kSquare, {-1.5, -1.5}, false},
    };
    for (const Probe& p : probes) {
        // The label tells which row failed, as the loop carries on after a mismatch.
        EXPECT_EQ(covered(stroke_area(p.stroke, p.path, FillRule::NonZero), p.point), p.inside) << p.label;
    }
}

TEST(StrokeArea, EmptyForNothingToStroke) {
    EXPECT_TRUE(stroke_area(stroke(0), kLine, FillRule::NonZero).empty());
    EXPECT_TRUE(stroke_area(stroke(NAN), kLine, FillRule::NonZero).empty());
    EXPECT_TRUE(stroke_area(stroke(INFINITY), kLine, FillRule::NonZero).empty());
    // The far end lies beyond the coordinate range, and the result is an empty path rather than an
    // error.
    EXPECT_TRUE(stroke_area(stroke(2), {MoveTo{{0, 0}}, LineTo{{3e9, 0}}}, FillRule::NonZero).empty());
    // A width profile is laid out along the path's length, and this path has none.
    EXPECT_TRUE(
        stroke_area(profiled(2, {{0, 0}, {1, 2}}), {MoveTo{{5, 5}}, LineTo{{5, 5}}}, FillRule::NonZero).empty());
}

TEST(Arrowhead, SizeFollowsWidthAndScale) {
    // Gives how far the head reaches along +x and how tall it is.
    const auto far_end = [](const Path& p) {
        const Rect box = *exact_bounds(p);
        return std::pair{box.x1, box.y1 - box.y0};
    };
    // A triangle is three times width times scale long, here 3 * 1 * 2.
    EXPECT_EQ(far_end(arrowhead_path(ArrowKind::Triangle, {0, 0}, {1, 0}, 1, 2)), (std::pair{6.0, 6.0}));
    // A scale of 0.1 would give 0.3, but it is raised to 0.5, which gives 1.5.
    EXPECT_EQ(far_end(arrowhead_path(ArrowKind::Triangle, {0, 0}, {1, 0}, 1, 0.1)).first, 1.5);
    // The length stops at 60 where the plain product would be 300.
    EXPECT_EQ(far_end(arrowhead_path(ArrowKind::Triangle, {0, 0}, {1, 0}, 100, 1)).first, 60);
    // A width of 0 still leaves a head of 0.3 instead of none.
    EXPECT_NEAR(far_end(arrowhead_path(ArrowKind::Triangle, {0, 0}, {1, 0}, 0, 1)).first, 0.3, 1e-12);
    EXPECT_NEAR(far_end(arrowhead_path(ArrowKind::Circle, {0, 0}, {1, 0}, 1, 1)).first, 2.4, 1e-9);
    // Turned to the direction and moved to the tip.
    const Rect down = *exact_bounds(arrowhead_path(ArrowKind::Diamond, {10, 10}, {0, 1}, 1, 2));
    EXPECT_NEAR(down.y1, 16, 1e-9);
    // The head starts at the line's end and extends 6 beyond it, so it lengthens the stroke.
    EXPECT_NEAR(down.y0, 10, 1e-9);
    // A bar straddles the end.
    const Rect bar = *exact_bounds(arrowhead_path(ArrowKind::Bar, {0, 0}, {1, 0}, 1, 2));
    EXPECT_EQ(bar.x0, -1);
    EXPECT_EQ(bar.x1, 1);
}

TEST(SegmentUnitTangent, FallsBackToTheChordThenToX) {
    EXPECT_EQ(segment_unit_tangent(Segment::line({0, 0}, {0, 5}), 0), (Point{0, 1}));
    // The derivative vanishes at the start where the first control point sits on it.
    const Point chord = segment_unit_tangent(Segment::cubic({0, 0}, {0, 0}, {3, 4}, {3, 4}), 0);
    EXPECT_DOUBLE_EQ(chord.x, 0.6);
    EXPECT_DOUBLE_EQ(chord.y, 0.8);
    // With no chord either, +x is the last resort, which avoids dividing by a length of 0.
    EXPECT_EQ(segment_unit_tangent(Segment::line({2, 2}, {2, 2}), 0.5), (Point{1, 0}));
    // A start arrow on a zero-length first segment points backwards along +x.
    Stroke s = stroke(2);
    s.start_arrow = Arrowhead{ArrowKind::Triangle, 1};
    const Path area = stroke_area(s, {MoveTo{{0, 0}}, LineTo{{0, 0}}, LineTo{{0, 10}}}, FillRule::NonZero);
    // The vertical line with its half-width of 1 does not reach x = -3, so only the arrowhead can
    // cover this point.
    EXPECT_TRUE(covered(area, {-3, 0}));
}

}  // namespace
