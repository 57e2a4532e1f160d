/*
 * Checks the modifiers that rewrite paths made earlier in the same list: trim, offset, wiggle and
 * round corners. The local run evaluates a list and returns the path table, where a modified path
 * keeps its index, so results are compared by position. Wiggle also depends on the evaluation
 * time, which run sets before evaluating. The wiggle limit test works on ShapeEval itself because
 * it needs the running element count as well.
 */
#include <cmath>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "render/shapes/shape_items.hpp"

namespace render {
namespace {

using model::ShapeItem;
using model::Vec2;
using platform::geometry::ClosePath;
using platform::geometry::CurveTo;
using platform::geometry::LineTo;
using platform::geometry::MoveTo;

ShapeItem path_item(std::vector<Vec2> points, bool closed) {
    animation::Path p;
    for (const Vec2 v : points) p.vertices.push_back({v, {}, {}});
    p.closed = closed;
    return ShapeItem{model::shape::Path{p}};
}
// Runs along the x axis at y = 0, so that a trim fraction can be read straight off as an x
// position.
ShapeItem line(double x0, double x1) { return path_item({{x0, 0}, {x1, 0}}, false); }
ShapeItem rect(Vec2 size) { return ShapeItem{model::shape::Rect{Vec2{0, 0}, size, 0.0}}; }
ShapeItem trim(double start, double end, double offset_degrees = 0, bool together = false) {
    return ShapeItem{model::shape::Trim{start, end, model::Angle{offset_degrees}, together}};
}
ShapeItem wiggle(double size, double detail, std::uint32_t seed = 7) {
    return ShapeItem{model::shape::Wiggle{size, detail, 1.0, seed}};
}

std::vector<Path> run(std::vector<ShapeItem> items, double time = 0) {
    ShapeEval eval;
    eval.time = time;
    evaluate_shape_items(eval, items, 0);
    return eval.paths;
}

// The open runs of a trimmed straight path as (from x, to x) pairs.
std::vector<std::pair<double, double>> runs_along_x(const Path& path) {
    std::vector<std::pair<double, double>> out;
    for (const PathElement& e : path) {
        // A move-to opens a run with both ends at the same x, and each line-to pushes the end
        // further. The path has to begin with a move-to, as back() needs an entry.
        if (const auto* m = std::get_if<MoveTo>(&e)) out.push_back({m->p.x, m->p.x});
        if (const auto* l = std::get_if<LineTo>(&e)) out.back().second = l->p.x;
    }
    return out;
}

TEST(ShapeTrim, WindowsOverOneLine) {
    using Runs = std::vector<std::pair<double, double>>;
    // The offset counts in turns: 180° adds 0.5, so 0.25 to 0.75 becomes 0.75 to 1.25 and splits
    // into 75–100 and 0–25, in that order. -90° is three quarters of a turn, so 0 to 0.1 becomes
    // 0.75 to 0.85. Swapped ends are put in order first.
    const struct {
        const char* label;
        ShapeItem item;
        Runs runs;
    } cases[] = {
        {"middle half", trim(0.25, 0.75), {{25, 75}}},
        {"ends swapped", trim(0.75, 0.25), {{25, 75}}},
        {"wrapped by half a turn", trim(0.25, 0.75, 180), {{75, 100}, {0, 25}}},
        {"negative offset is three quarters", trim(0, 0.1, -90), {{75, 85}}},
        {"whole turns shift nothing", trim(0.1, 0.2, 720), {{10, 20}}},
        {"empty window", trim(0.2, 0.2), {}},
        {"not finite start counts as 0", trim(NAN, 0.5), {{0, 50}}},
    };
    for (const auto& c : cases) {
        const std::vector<Path> paths = run({line(0, 100), c.item});
        // An empty window leaves an empty path in the table instead of removing it, so paths[0]
        // exists in every case.
        const Runs got = runs_along_x(paths[0]);
        ASSERT_EQ(got.size(), c.runs.size()) << c.label;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.runs[i].first, 1e-9) << c.label;
            EXPECT_NEAR(got[i].second, c.runs[i].second, 1e-9) << c.label;
        }
    }
}

TEST(ShapeTrim, FullRangeChangesNothing) {
    const std::vector<Path> before = run({rect({10, 10})});
    // A window over the whole length leaves the path untouched whatever the offset, so a closed
    // path is not cut open.
    EXPECT_EQ(run({rect({10, 10}), trim(0, 1, 123)}), before);
}

TEST(ShapeTrim, TogetherTrimsThePathsAsOneLine) {
    // The lines are 400 long together, and half of that is 200: the whole first line and 100 of
    // the second. Trimmed one by one they would keep 50 and 150.
    const std::vector<Path> paths = run({line(0, 100), line(0, 300), trim(0, 0.5, 0, true)});
    EXPECT_EQ(runs_along_x(paths[0]), (std::vector<std::pair<double, double>>{{0, 100}}));
    const auto second = runs_along_x(paths[1]);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0].second, 100, 1e-9);
}

TEST(ShapeTrim, CutsAcrossSegmentsAndCloses) {
    // Two lines of 10: from 5 to 15 gives one move-to and two line-tos.
    const std::vector<Path> paths = run({path_item({{0, 0}, {10, 0}, {10, 10}}, false), trim(0.25, 0.75)});
    EXPECT_EQ(paths[0], (Path{MoveTo{{5, 0}}, LineTo{{10, 0}}, LineTo{{10, 5}}}));
    // A closed square's closing side takes part: its last quarter is that side.
    const std::vector<Path> square = run({rect({10, 10}), trim(0.75, 1)});
    // The sides run top, right, bottom, left, so the last quarter goes up the left side. The
    // result is an open piece without a ClosePath.
    EXPECT_EQ(square[0], (Path{MoveTo{{-5, 5}}, LineTo{{-5, -5}}}));
}

TEST(ShapeTrim, SubpathCutting) {
    // The first move-to has no segment after it, so it gives no subpath.
    const Path two_moves{MoveTo{{0, 0}}, MoveTo{{1, 1}}, LineTo{{2, 1}}, LineTo{{2, 2}}, LineTo{{1, 1}}, ClosePath{}};
    const std::vector<Subpath> subs = subpaths_from_elements(two_moves);
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_TRUE(subs[0].closed);
    EXPECT_EQ(subs[0].segments.size(), 3u);  // already back at the start: no line added
    const std::vector<Subpath> square =
        subpaths_from_elements(Path{MoveTo{{0, 0}}, LineTo{{1, 0}}, LineTo{{1, 1}}, LineTo{{0, 1}}, ClosePath{}});
    // Here the last point is not the start, so closing adds the fourth side as a line of its own.
    EXPECT_EQ(square[0].segments.size(), 4u);
}

TEST(ShapeOffset, GrowsAndShrinksARectangle) {
    const struct {
        // The square reaches 10 from its centre, and the amount moves each side outward or, when
        // negative, inward: 10 + 3 = 13 and 10 − 3 = 7.
        double amount;
        double half_width;  // of the 20 × 20 square after the offset
    } cases[] = {{3, 13}, {-3, 7}, {0.0000000005, 10}};
    for (const auto& c : cases) {
        const std::vector<Path> paths =
            run({rect({20, 20}), ShapeItem{model::shape::Offset{c.amount, model::LineJoin::Miter, 4}}});
        const std::optional<Rect> box = shape_path_bounds(paths[0]);
        ASSERT_TRUE(box) << c.amount;
        EXPECT_NEAR(box->x1, c.half_width, 1e-6) << c.amount;
        EXPECT_NEAR(box->y0, -c.half_width, 1e-6) << c.amount;
    }
}

TEST(ShapeOffset, PathBeyondTheCheckBecomesEmpty) {
    // A group may scale a path past the limits that new paths are held to.
    model::Group far;
    far.items = {line(0, 1)};
    // The line is admitted while it is 1 long, and the group then stretches it to 2000000000. The
    // offset empties such a path but keeps its slot, so other indexes stay right.
    far.transform.scale = Vec2{2000000000, 1};
    const auto offset = ShapeItem{model::shape::Offset{2.0, model::LineJoin::Round, 4}};
    EXPECT_TRUE(run({ShapeItem{far}, offset})[0].empty());
    // The same offset on the unscaled line does give an outline, which shows that the size caused
    // the empty result above.
    EXPECT_FALSE(run({line(0, 1), offset})[0].empty());
}

TEST(ShapeWiggle, DetailZeroOnARectangle) {
    const std::vector<Path> paths = run({rect({10, 10}), wiggle(2, 0)}, 0.5);
    const Path& p = paths[0];
    // Detail 0 adds no points between the corners, so the rectangle keeps its five elements and
    // only its corners move.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<MoveTo>(p[0]));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::holds_alternative<LineTo>(p[i]));
    EXPECT_TRUE(std::holds_alternative<ClosePath>(p[4]));
    // Points move by at most 2·size.
    const Point moved = std::get<LineTo>(p[1]).p;
    // The first line-to was the top-right corner (5, -5), and 2 · 2 = 4 is the furthest it may go
    // on either axis.
    EXPECT_LE(std::abs(moved.x - 5), 4);
    EXPECT_LE(std::abs(moved.y + 5), 4);
}

TEST(ShapeWiggle, SizeZeroChangesNothingAndPathsDiffer) {
    EXPECT_EQ(run({rect({10, 10}), wiggle(0, 3)}), run({rect({10, 10})}));
    // Equal shapes under one wiggle must not move in step, yet the same list at the same time has
    // to repeat exactly, and another time has to give another form.
    const std::vector<Path> twice = run({rect({10, 10}), rect({10, 10}), wiggle(3, 2)}, 1.25);
    EXPECT_NE(twice[0], twice[1]);
    EXPECT_EQ(run({rect({10, 10}), rect({10, 10}), wiggle(3, 2)}, 1.25), twice);
    EXPECT_NE(run({rect({10, 10}), wiggle(3, 2)}, 1.25), run({rect({10, 10}), wiggle(3, 2)}, 1.5));
    // detail 2 on an open line: a start and three points along it.
    EXPECT_EQ(run({line(0, 30), wiggle(1, 2)})[0].size(), 4u);
}

TEST(ShapeWiggle, ChainedWigglesStopAtTheElementLimits) {
    // Each wiggle at detail 64 multiplies a path's elements by about 65: the third would
    // give over a million, so it leaves the path as the second made it.
    ShapeEval eval;
    const std::vector<ShapeItem> items = {rect({10, 10}), wiggle(1, 64), wiggle(1, 64), wiggle(1, 64)};
    // This evaluates the rectangle and two wiggles only. Its 4 sides become 4 · 65 = 260 segments
    // and then 260 · 65 = 16900, plus a move-to; a third pass would reach 1098500.
    evaluate_shape_items(eval, std::span(items).first(3), 0);
    const Path twice = eval.paths[0];
    ASSERT_LE(twice.size(), kMaxPathElements);
    EXPECT_GT(twice.size(), 10000u);
    ShapeEval chained;
    evaluate_shape_items(chained, items, 0);
    EXPECT_EQ(chained.paths[0], twice);
    // The running count must match what the table really holds, since later growth is judged
    // against it.
    EXPECT_EQ(chained.elements, twice.size());

    // Many paths together stay within the layer's limit: paths past it are not grown.
    std::vector<ShapeItem> many(200, rect({10, 10}));
    many.push_back(wiggle(1, 64));
    many.push_back(wiggle(1, 64));
    ShapeEval layer;
    evaluate_shape_items(layer, many, 0);
    std::size_t total = 0;
    for (const Path& p : layer.paths) total += p.size();
    EXPECT_EQ(layer.elements, total);
    EXPECT_LE(total, kMaxLayerElements);
    EXPECT_EQ(layer.paths.back().size(), 4u * 65 + 1);  // the second wiggle found no room
}

TEST(ShapeRoundCorners, RadiusIsHalfTheShorterSide) {
    // The radius 10 is cut to 6, half the side of 12. Two arcs of 6 then use up the top side, and
    // they meet at (0, -20).
    const std::vector<Path> paths = run({rect({12, 40}), ShapeItem{model::shape::RoundCorners{10.0}}});
    const Path& p = paths[0];
    // Wrap-around corner first: the start is 6 right of the top-left corner.
    EXPECT_EQ(std::get<MoveTo>(p[0]).p, (Point{0, -20}));
    int curves = 0;
    for (const PathElement& e : p) curves += std::holds_alternative<CurveTo>(e) ? 1 : 0;
    EXPECT_EQ(curves, 4);
    EXPECT_TRUE(std::holds_alternative<ClosePath>(p.back()));
    // The arc round the top-left corner comes last and ends exactly at the start, so closing adds
    // no visible side.
    EXPECT_EQ(std::get<CurveTo>(p[p.size() - 2]).p3, (Point{0, -20}));
}

TEST(ShapeRoundCorners, CornersNextToCurvesStaySharp) {
    animation::Path mixed;
    // The incoming tangent (0, -3) turns the side from (10, 0) to (10, 10) into a curve. The
    // corner at (10, 0) therefore has a straight side on one hand and a curve on the other, and it
    // is left as it was.
    mixed.vertices = {{{0, 0}, {}, {}}, {{10, 0}, {}, {}}, {{10, 10}, {0, -3}, {}}};
    const std::vector<Path> paths =
        run({ShapeItem{model::shape::Path{mixed}}, ShapeItem{model::shape::RoundCorners{2.0}}});
    EXPECT_EQ(paths[0], run({ShapeItem{model::shape::Path{mixed}}})[0]);
    // A zero radius changes nothing either.
    EXPECT_EQ(run({rect({4, 4}), ShapeItem{model::shape::RoundCorners{0.0}}}), run({rect({4, 4})}));
}

}  // namespace
}  // namespace render
