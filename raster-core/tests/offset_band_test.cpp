/*
 * Tests offset_band against a slower way to the same area. A Band row goes through offset() to get
 * the band and through stroked() to get the reference, which outlines the stroke and cuts it with
 * path booleans, and widest_difference measures how far the two areas disagree. A second table
 * holds strokes for which offset_band has to return nothing. Both ways work with the same
 * tolerance, so the allowed difference can be stated in terms of it.
 */
#include "offset_band.hpp"

#include <algorithm>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/geometry/flatten.hpp"
#include "raster-core/path_boolean.hpp"
#include "vector_builders.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using model::vector::FillRule;
using model::vector::StrokeAlign;

constexpr double kTolerance = 0.005;

// Both ends get the same cap. The default miter limit of 4 matters to the tables below, where some
// corners stay under it and others exceed it.
StrokeStyle style(double width, Join join = Join::Miter, double miter_limit = 4, Cap cap = Cap::Butt) {
    StrokeStyle s;
    s.width = width;
    s.join = join;
    s.miter_limit = miter_limit;
    s.start_cap = s.end_cap = cap;
    return s;
}

// A star of `points` tips round (32, 32).
Path star(int points, double outer, double inner) {
    Path p;
    for (int i = 0; i < 2 * points; ++i) {
        // Even steps lie on the outer radius and odd ones on the inner, so there are 2 * points
        // corners, pi / points apart. The first tip points right, at angle 0.
        const double a = std::numbers::pi * i / points, r = i % 2 == 0 ? outer : inner;
        const Point at{32 + r * std::cos(a), 32 + r * std::sin(a)};
        if (i == 0) {
            p.push_back(MoveTo{at});
        } else {
            p.push_back(LineTo{at});
        }
    }
    p.push_back(ClosePath{});
    return p;
}

// A ring of narrow curved bumps round (32, 32), meeting in sharp valleys.
Path bumps() {
    const auto at = [](double a, double r) { return Point{32 + r * std::cos(a), 32 + r * std::sin(a)}; };
    constexpr int kBumps = 40;
    const double step = 2 * std::numbers::pi / kBumps;
    Path p{MoveTo{at(0, 18)}};
    for (int i = 0; i < kBumps; ++i) {
        // The ends lie at radius 18 and both handles at 24, so a bump rises to about 22.5 in its
        // middle. Neighbours share an end point but not a direction there, which makes the valley.
        p.push_back(CurveTo{at((i + 0.3) * step, 24), at((i + 0.7) * step, 24), at((i + 1) * step, 18)});
    }
    p.push_back(ClosePath{});
    return p;
}

// The band as the stroker's outline gives it: twice as wide, then cut to one side.
Path stroked(const Path& path, StrokeStyle s, StrokeAlign align, FillRule rule) {
    // A centred stroke has half its width on each side. Doubling it first puts the full width on
    // the side that is kept: width 4 becomes 8, which reaches 4 inwards and 4 outwards. The style
    // is a copy, so the caller's width stays as it was.
    if (align != StrokeAlign::Center) s.width *= 2;
    const Path outline = stroke_outline(path, s, kTolerance);
    if (align == StrokeAlign::Center) return outline;
    // What lies within the path is the inside half, and what is left after taking the path away is
    // the outside half. The path needs its own fill rule here, or holes would count as area.
    const auto mode = align == StrokeAlign::Inside ? PathCombineMode::Intersect : PathCombineMode::SubtractFromFirst;
    return combine_paths(mode, {{outline}, {path, rule}}).value();
}

// The widest piece of what one area covers and the other does not: twice its area over
// its perimeter, so that slivers along a shared edge count for their width, not their
// length. (Comparing pictures of the two areas would also show how the rasteriser
// cuts one edge differently at different vertices.)
double widest_difference(const Path& a, const Path& b) {
    double widest = 0;
    // Subtracts both ways round, since what is missing from one area does not show when that area
    // is the one being cut.
    for (const auto& [from, cut] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        const Path only = combine_paths(PathCombineMode::SubtractFromFirst, {{*from}, {*cut}}).value();
        // Each outer contour comes with its holes, which turn the other way.
        double area = 0, perimeter = 0, outer_sign = 0;
        // Flattened ten times finer than the areas under test, so that measuring adds little error
        // of its own.
        for (const Path& contour : split_subpaths(flatten(only, kTolerance / 10))) {
            double contour_area = 0, contour_length = 0;
            for (const Segment& e : path_segments(contour)) {
                // Half the cross product of the end points, summed round a closed contour, gives
                // its signed area, and the sign tells which way it turns.
                contour_area += cross(e.start(), e.end()) / 2;
                contour_length += length(e.end() - e.start());
            }
            // The first contour is an outer one, so its sign marks the outer contours. A later
            // contour with the same sign starts a new piece, so the piece before it is measured
            // and the sums are cleared. A contour with the other sign is a hole: it reduces the
            // area and adds to the perimeter.
            if (outer_sign == 0) outer_sign = contour_area;
            if (contour_area * outer_sign > 0) {
                if (perimeter > 0) widest = std::max(widest, 2 * std::abs(area) / perimeter);
                area = perimeter = 0;
            }
            area += contour_area;
            perimeter += contour_length;
        }
        // The last piece has no successor to trigger its measurement, so it is done here. As an
        // example of the measure, a strip 10 long and 0.01 wide has area 0.1 and perimeter 20.02,
        // which gives about 0.01.
        if (perimeter > 0) widest = std::max(widest, 2 * std::abs(area) / perimeter);
    }
    return widest;
}

// One row of either table. The fill rule comes last with a default, so just the rows that need
// even-odd have to name it.
struct Band {
    const char* label;
    Path path;
    StrokeStyle style;
    StrokeAlign align;
    FillRule rule = FillRule::NonZero;
};

// The bounds are read without a check, so the path of a row has to have some.
std::optional<Path> offset(const Band& b) {
    return offset_band(b.path, b.style, b.align, b.rule, *exact_bounds(b.path), kTolerance);
}

TEST(OffsetBand, CoversWhatTheStrokersOutlineCovers) {
    const Path square = rect_path(16, 16, 48, 48);
    const Path open_bend{MoveTo{{10, 50}}, LineTo{{30, 20}}, CurveTo{{40, 5}, {50, 40}, {56, 30}}};
    // The star's tips have a half angle of about 20.7 degrees and so a miter ratio of about 2.8,
    // which the limit of 4 allows. The bevelled circle belongs here because it has no corner where
    // the bevel would be needed.
    const Band bands[] = {
        {"a square outside, mitred", square, style(4), StrokeAlign::Outside},
        {"a square inside, mitred", square, style(4), StrokeAlign::Inside},
        {"a square outside, rounded", square, style(4, Join::Round), StrokeAlign::Outside},
        {"a circle inside", circle_path({32, 32}, 20), style(6), StrokeAlign::Inside},
        {"a circle outside, bevelled where nothing turns", circle_path({32, 32}, 20), style(3, Join::Bevel),
         StrokeAlign::Outside},
        {"a star outside, mitred tips", star(5, 26, 11), style(2), StrokeAlign::Outside},
        {"a star inside, mitred between its tips", star(5, 26, 11), style(2), StrokeAlign::Inside},
        {"curved bumps outside, the valleys turned inward", bumps(), style(3), StrokeAlign::Outside},
        {"a square with a hole, even-odd, outside", joined(square, rect_path(26, 26, 38, 38)), style(3),
         StrokeAlign::Outside, FillRule::EvenOdd},
        {"a square with a hole, even-odd, inside", joined(square, rect_path(26, 26, 38, 38)), style(3),
         StrokeAlign::Inside, FillRule::EvenOdd},
        {"an open line, butt ends", open_bend, style(3), StrokeAlign::Center},
        {"an open line, round ends and joins", open_bend, style(3, Join::Round, 4, Cap::Round), StrokeAlign::Center},
        {"an open line, square ends", open_bend, style(3, Join::Miter, 4, Cap::Square), StrokeAlign::Center},
        {"a closed and an open subpath centred", joined(star(5, 20, 10), open_bend), style(2), StrokeAlign::Center},
    };
    for (const Band& b : bands) {
        const std::optional<Path> band = offset(b);
        // Has to end the test on failure, as the band is read on the next check.
        ASSERT_TRUE(band) << b.label;
        // Within twice the tolerance: the library rounds the steps of a round join to the
        // nearest count where the stroker rounds them up.
        EXPECT_LE(widest_difference(*band, stroked(b.path, b.style, b.align, b.rule)), 2 * kTolerance) << b.label;
    }
}

// An empty result means that the caller has to draw the stroke in another way. These rows keep the
// limits of offset_band fixed, so that it refuses such a stroke instead of returning a wrong area.
TEST(OffsetBand, RefusesWhatOffsettingCannotDraw) {
    const Path square = rect_path(16, 16, 48, 48);
    StrokeStyle dashed = style(2);
    dashed.dashes = {4, 2};
    // Two rows turn on the miter limit. The star's ratio of about 2.8 passes under 4 in the table
    // above but not under the 1.5 given here. The valleys between the bumps are sharper, with a
    // ratio of about 5.4, and exceed even the default of 4.
    const Band refused[] = {
        {"dashes", square, dashed, StrokeAlign::Outside},
        {"a bevel at a corner outside", square, style(4, Join::Bevel), StrokeAlign::Outside},
        {"star tips beyond the miter limit", star(5, 26, 11), style(2, Join::Miter, 1.5), StrokeAlign::Outside},
        {"sharp valleys beyond the miter limit inside", bumps(), style(3), StrokeAlign::Inside},
        {"a line turning back on itself",
         {MoveTo{{10, 10}}, LineTo{{50, 10}}, LineTo{{20, 10}}},
         style(2, Join::Round),
         StrokeAlign::Center},
        {"a subpath without extent",
         {MoveTo{{10, 10}}, LineTo{{10, 10}}},
         style(2, Join::Round, 4, Cap::Round),
         StrokeAlign::Center},
        {"overlapping rings, whose inner edges the stroke follows",
         joined(circle_path({26, 32}, 12), circle_path({38, 32}, 12)), style(2, Join::Round), StrokeAlign::Inside},
        {"a ring inside the area, non-zero", joined(square, rect_path(26, 26, 38, 38)), style(2), StrokeAlign::Inside},
    };
    for (const Band& b : refused) EXPECT_FALSE(offset(b)) << b.label;
}

}  // namespace
