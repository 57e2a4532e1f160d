/*
 * Pins down how paths and strokes are normalised before stroking. Cleaning yields an empty
 * optional for coordinates out of range and otherwise a repaired copy, while splitting cuts a path
 * into subpaths. Stroke settings clamp the numbers of a model stroke and settle its dash list, and
 * the dash limit then also weighs that list against the length of the path it would cut.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "raster-core/path_cleanup.hpp"

namespace {

using namespace raster_core;
using namespace platform::geometry;

// An empty dash list, the default, means a solid stroke.
model::vector::Stroke stroke(double width, std::vector<double> dashes = {}) {
    model::vector::Stroke s;
    s.width = width;
    s.dashes = std::move(dashes);
    return s;
}

TEST(SanitizePath, RefusesFarAndNonFinitePoints) {
    // One NaN in a control point is enough to refuse the whole path, although both ends of the
    // curve are finite.
    EXPECT_FALSE(sanitize_path({MoveTo{{0, 0}}, CurveTo{{1, 1}, {NAN, 2}, {3, 3}}}));
    // Half a unit past 1e9 is refused, while exactly 1e9 with either sign is accepted below, so
    // the bound is inclusive.
    EXPECT_FALSE(sanitize_path({MoveTo{{0, 0}}, LineTo{{1000000000.5, 0}}}));
    EXPECT_FALSE(sanitize_path({MoveTo{{0, -INFINITY}}}));
    EXPECT_TRUE(sanitize_path({MoveTo{{0, 0}}, LineTo{{1e9, -1e9}}}));
}

TEST(SanitizePath, RepairsTheStructure) {
    struct Case {
        const char* label;
        Path in, out;
    };
    const Case cases[] = {
        {"a leading line gets a move at the origin", {LineTo{{3, 4}}}, {MoveTo{{0, 0}}, LineTo{{3, 4}}}},
        {"a line after a close starts at the closed subpath's start",
         {MoveTo{{1, 1}}, LineTo{{5, 1}}, ClosePath{}, LineTo{{9, 9}}},
         {MoveTo{{1, 1}}, LineTo{{5, 1}}, ClosePath{}, MoveTo{{1, 1}}, LineTo{{9, 9}}}},
        {"a second close is dropped",
         {MoveTo{{1, 1}}, LineTo{{2, 2}}, ClosePath{}, ClosePath{}},
         {MoveTo{{1, 1}}, LineTo{{2, 2}}, ClosePath{}}},
        {"a leading close is dropped", {ClosePath{}, MoveTo{{1, 1}}}, {MoveTo{{1, 1}}}},
        {"moves in a row are kept", {MoveTo{{1, 1}}, MoveTo{{2, 2}}}, {MoveTo{{1, 1}}, MoveTo{{2, 2}}}},
        {"a close after a move-only subpath is kept", {MoveTo{{1, 1}}, ClosePath{}}, {MoveTo{{1, 1}}, ClosePath{}}},
    };
    // The result is dereferenced unchecked, so each input in the table must be one that cleaning
    // accepts.
    for (const Case& c : cases) EXPECT_EQ(*sanitize_path(c.in), c.out) << c.label;
}

TEST(SplitSubpaths, CutsBeforeEachLaterMove) {
    // The close stays with the subpath it ends, which gives pieces of two and three elements.
    const std::vector<Path> two =
        split_subpaths({MoveTo{{0, 0}}, LineTo{{1, 0}}, MoveTo{{5, 5}}, LineTo{{6, 5}}, ClosePath{}});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].size(), 2u);
    EXPECT_EQ(two[1].size(), 3u);
    EXPECT_EQ(split_subpaths({MoveTo{{0, 0}}, MoveTo{{1, 1}}}).size(), 2u);
    // Elements ahead of the first move form a piece of their own, even without a move to start
    // them.
    EXPECT_EQ(split_subpaths({LineTo{{1, 1}}, MoveTo{{2, 2}}}).size(), 2u);
    EXPECT_TRUE(split_subpaths({}).empty());
}

TEST(StrokeSettings, ClampsAndChoosesDashes) {
    EXPECT_EQ(stroke_settings(stroke(-3)).width, 0);
    EXPECT_EQ(stroke_settings(stroke(NAN)).width, 0);
    model::vector::Stroke limits = stroke(1);
    // The miter limit is held between 1 and 500.
    limits.miter_limit = 0.5;
    EXPECT_EQ(stroke_settings(limits).miter_limit, 1);
    limits.miter_limit = 1000;
    EXPECT_EQ(stroke_settings(limits).miter_limit, 500);
    limits.join = model::vector::LineJoin::Round;
    limits.cap = model::vector::LineCap::Square;
    EXPECT_EQ(stroke_settings(limits).join, Join::Round);
    EXPECT_EQ(stroke_settings(limits).end_cap, Cap::Square);

    struct Case {
        double width;
        std::vector<double> dashes, used;
    };
    // An odd list is repeated once so that dashes and gaps pair up, as {4} becomes {4, 4}. One
    // negative or NaN entry discards the whole pattern. The smallest pattern kept grows with the
    // stroke width: at width 10 a total of 0.008 is dropped and 0.012 kept, at width 0 the border
    // lies between 0.0000008 and 0.0000012.
    const Case cases[] = {
        {1, {4}, {4, 4}},
        {1, {1, 2, 3}, {1, 2, 3, 1, 2, 3}},
        {1, {1, -1}, {}},
        {1, {1, NAN}, {}},
        {1, {0, 0}, {}},
        {10, {0.004, 0.004}, {}},
        {10, {0.006, 0.006}, {0.006, 0.006}},
        {0, {0.0000006, 0.0000006}, {0.0000006, 0.0000006}},
        {0, {0.0000004, 0.0000004}, {}},
    };
    for (const Case& c : cases) {
        model::vector::Stroke s = stroke(c.width, c.dashes);
        s.dash_offset = 3;
        const StrokeStyle got = stroke_settings(s);
        EXPECT_EQ(got.dashes, c.used) << c.width << " " << c.dashes.size();
        // A discarded pattern takes its offset with it, so a solid stroke reports 0.
        EXPECT_EQ(got.dash_offset, c.used.empty() ? 0 : 3);
    }
}

TEST(LimitDashes, DropsPatternsThatCutTooOften) {
    const auto line = [](double length) { return Path{MoveTo{{0, 0}}, LineTo{{length, 0}}}; };
    // The pattern repeats every 1 unit, so a length of 50000 means 50000 repeats, the largest
    // number still kept.
    EXPECT_EQ(limit_dashes(line(50000), stroke(1, {0.5, 0.5})).dashes.size(), 2u);
    EXPECT_TRUE(limit_dashes(line(50001), stroke(1, {0.5, 0.5})).dashes.empty());
    // Curves count their control polygons, closes their way back.
    const Path curve{MoveTo{{0, 0}}, CurveTo{{0, 30000}, {20000, 30000}, {20000, 0}}, ClosePath{}};
    // The control polygon is 30000 + 20000 + 30000 long and the close adds 20000, 100000 in all.
    EXPECT_TRUE(limit_dashes(curve, stroke(1, {0.5, 0.5})).dashes.empty());
    const Path closed{MoveTo{{0, 0}}, LineTo{{25000, 0}}, ClosePath{}};
    // 25000 out and 25000 back land exactly on the limit, so the dashes stay.
    EXPECT_EQ(limit_dashes(closed, stroke(1, {0.5, 0.5})).dashes.size(), 2u);
    EXPECT_TRUE(limit_dashes(line(10), stroke(1)).dashes.empty());
}

}  // namespace
