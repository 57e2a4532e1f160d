/*
 * Checks what combine_paths makes of filled outlines: which areas remain, and whether the result
 * still consists of the curves that went in and not of the chords used to work it out. The tests
 * build entries from a path and a fill rule, combine them, then count the elements of the result,
 * ask whether chosen points are covered, or measure distances to the input curves. The last tests
 * cover input that is ignored and input that makes the whole call fail.
 */
#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "raster-core/path_boolean.hpp"
#include "vector_builders.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using model::vector::FillRule;

CombineEntry entry(Path path, FillRule rule = FillRule::NonZero) { return {std::move(path), rule}; }

// A failed call is recorded and the test carries on with an empty path, so the checks after it
// fail in the ordinary way instead of reading a value that is not there.
Path combined(PathCombineMode mode, const std::vector<CombineEntry>& entries) {
    auto got = combine_paths(mode, entries);
    EXPECT_THAT(got, Succeeded());
    return got.value_or(Path{});
}

TEST(CombinePaths, ACircleKeepsItsFourCurves) {
    const Path circle = circle_path({50, 50}, 40);
    for (PathCombineMode mode :
         {PathCombineMode::Union, PathCombineMode::SubtractFromFirst, PathCombineMode::Intersect}) {
        const Path got = combined(mode, {entry(circle)});
        // One MoveTo, four curves and one ClosePath. Chords left in place of a curve would raise
        // the count.
        ASSERT_EQ(got.size(), 6u);
        EXPECT_EQ(count_of<CurveTo>(got), 4u);
        EXPECT_EQ(count_of<ClosePath>(got), 1u);
        // Every point of the outline lies on the circle, within the matching tolerance.
        for (const Segment& s : path_segments(got)) {
            // The usual four-curve circle meets the true one at the ends and in the middle of each
            // curve and strays slightly between them, so those are the points to measure.
            for (double t : {0.0, 0.5, 1.0}) EXPECT_NEAR(length(s.eval(t) - Point{50, 50}), 40, 1e-3);
        }
        for (const PathElement& e : got) {
            if (const auto* c = std::get_if<CurveTo>(&e)) {
                const double angle = std::atan2(c->p3.y - 50, c->p3.x - 50);
                // The remainder is the signed distance to the nearest quarter turn, so an angle
                // just below one gives a small negative number and not almost pi / 2.
                EXPECT_NEAR(std::remainder(angle, M_PI / 2), 0, 1e-6);  // the input's own ends
            }
        }
    }
}

TEST(CombinePaths, OverlappingCirclesMeetWhereTheyCross) {
    const Path left = circle_path({0, 0}, 10), right = circle_path({12, 0}, 10);
    const Path got = combined(PathCombineMode::Union, {entry(left), entry(right)});
    // The circles overlap, so the union has a single outer contour, and the arcs inside it are
    // gone.
    ASSERT_EQ(count_of<MoveTo>(got), 1u);
    EXPECT_EQ(count_of<LineTo>(got), 0u);
    // The crossings lie near (6, ±8) on both curves; tol is 0.0022 for a union 22 wide.
    const double tol = 22 * 1e-4;
    int crossings = 0;
    for (const Segment& s : path_segments(got)) {
        const Point e = s.end();
        // Picks out the crossings by their x. The circles' own curve ends lie at x = -10, 0, 12
        // and 22, too far away to be taken for one.
        if (std::abs(e.x - 6) < 1) {
            EXPECT_LT(distance_to(left, e), 0.001 * tol);
            EXPECT_LT(distance_to(right, e), 0.001 * tol);
            ++crossings;
        }
        // Each curve is a piece of one of the circles.
        const Point mid = s.eval(0.5);
        EXPECT_LT(std::min(distance_to(left, mid), distance_to(right, mid)), 1e-4);
    }
    EXPECT_EQ(crossings, 2);
}

TEST(CombinePaths, SubtractionAndIntersection) {
    // The squares share the strip from x = 5 to x = 10. The points at x = 2, 7 and 12 therefore
    // lie in a alone, in both and in b alone.
    const Path a = rect_path(0, 0, 10, 10), b = rect_path(5, 0, 15, 10);
    const Path last = combined(PathCombineMode::SubtractFromLast, {entry(a), entry(b)});
    EXPECT_TRUE(covered(last, {12, 5}));
    EXPECT_FALSE(covered(last, {7, 5}));
    EXPECT_FALSE(covered(last, {2, 5}));
    const Path first = combined(PathCombineMode::SubtractFromFirst, {entry(a), entry(b)});
    EXPECT_TRUE(covered(first, {2, 5}));
    EXPECT_FALSE(covered(first, {7, 5}));
    const Path both = combined(PathCombineMode::Intersect, {entry(a), entry(b)});
    EXPECT_TRUE(covered(both, {7, 5}));
    EXPECT_FALSE(covered(both, {2, 5}));
    // Squares that do not touch have nothing in common, which is a successful call with an empty
    // path and not an error.
    EXPECT_TRUE(combined(PathCombineMode::Intersect, {entry(a), entry(rect_path(20, 20, 30, 30))}).empty());
}

TEST(CombinePaths, RefusedAndDegenerateEntriesContributeNothing) {
    const Path square = rect_path(0, 0, 10, 10);
    const Path far = rect_path(0, 0, 2e9, 10);
    // The rectangle reaching to 2e9 is dropped without failing the call, and the union is the
    // square alone, with its four sides.
    EXPECT_EQ(count_of<LineTo>(combined(PathCombineMode::Union, {entry(far), entry(square)})), 4u);
    // A dropped first entry still counts as the first. The square is taken away from nothing and
    // does not move up to take its place.
    EXPECT_TRUE(combined(PathCombineMode::SubtractFromFirst, {entry(far), entry(square)}).empty());
    EXPECT_TRUE(combined(PathCombineMode::Union, {entry({MoveTo{{0, 0}}, LineTo{{5, 5}}})}).empty());
    EXPECT_TRUE(combined(PathCombineMode::Union, {}).empty());
    // Entries beyond the 500th are ignored.
    std::vector<CombineEntry> many(kMaxCombinedPaths, entry(square));
    many.push_back(entry(rect_path(20, 0, 30, 10)));
    const Path got = combined(PathCombineMode::Union, many);
    EXPECT_TRUE(covered(got, {5, 5}));
    EXPECT_FALSE(covered(got, {25, 5}));
}

TEST(CombinePaths, FillRulesShapeTheEntries) {
    // Both rectangles turn the same way, so the winding inside the inner one is 2. Even-odd makes
    // that a hole with a contour of its own. Under non-zero both sides of the inner outline are
    // filled, so it disappears from the result.
    const Path nested = joined(rect_path(0, 0, 30, 30), rect_path(10, 10, 20, 20));
    const Path odd = combined(PathCombineMode::Union, {entry(nested, FillRule::EvenOdd)});
    EXPECT_EQ(count_of<MoveTo>(odd), 2u);
    EXPECT_FALSE(covered(odd, {15, 15}));
    EXPECT_TRUE(covered(odd, {5, 5}));
    const Path nonzero = combined(PathCombineMode::Union, {entry(nested, FillRule::NonZero)});
    EXPECT_EQ(count_of<MoveTo>(nonzero), 1u);
    EXPECT_TRUE(covered(nonzero, {15, 15}));
}

TEST(CombinePaths, EdgesOnNoSinglePieceStayLines) {
    // The library merges the two collinear lines of the top edge into one edge, which
    // lies on neither piece alone.
    const Path split_top{MoveTo{{0, 0}},   LineTo{{5, 0}},  LineTo{{10, 0}},
                         LineTo{{10, 10}}, LineTo{{0, 10}}, ClosePath{}};
    const Path got = combined(PathCombineMode::Union, {entry(split_top)});
    // Four sides remain from the five edges that went in. The merged top edge has to come out as a
    // plain line, since there is no single input piece to restore it from.
    EXPECT_EQ(count_of<LineTo>(got), 4u);
    EXPECT_EQ(count_of<CurveTo>(got), 0u);
}

TEST(CombinePaths, RefusesEntriesBeyondTheChordBudget) {
    // Steep waves, each flattened into the most chords a segment gets, over the call's budget
    // once split between two entries.
    const auto waves = [](double x0, int count) {
        Path p{MoveTo{{x0, 0}}};
        for (int i = 0; i < count; ++i) {
            // Each wave starts where the one before it ended, 10 units further on, and the handles
            // at 20000 and -20000 make it steep enough to need very many chords.
            const double x = x0 + 10.0 * i;
            p.push_back(CurveTo{{x + 3, 20000}, {x + 6, -20000}, {x + 10, 0}});
        }
        p.push_back(ClosePath{});
        return p;
    };
    // Both entries have 1100 curves. The call passes 1048576 chords once the 2200 curves average
    // 477 or more, as 2200 * 477 = 1049400.
    const auto refused = combine_paths(PathCombineMode::Union, {entry(waves(0, 1100)), entry(waves(0, 1100))});
    ASSERT_FALSE(refused);
    // Unlike the far rectangle earlier, too much work fails the whole call. The error carries the
    // limit itself, which the message then prints.
    EXPECT_EQ(refused.error(), RasterError{RasterError::CombineSize{kMaxCombinedChords}});
    EXPECT_THAT(refused, FailsWith("combining the paths needs more than 1048576 chords"));
}

}  // namespace
