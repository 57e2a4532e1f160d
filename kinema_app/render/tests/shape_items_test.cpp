/*
 * Checks how evaluate_shape_items turns shapes, groups and paints into paths and paint records.
 * Paths collect in the table ShapeEval::paths, while the returned group result and its paints
 * refer to them by index, so the tests look at both. The short builders make single items, and run
 * evaluates a list from nesting depth 0. The last test calls admit_path directly to check the
 * limits that a path must meet to enter the table.
 */
#include <cmath>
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

ShapeItem rect(Vec2 centre, Vec2 size, double roundness = 0) {
    return ShapeItem{model::shape::Rect{centre, size, roundness}};
}
ShapeItem ellipse(Vec2 centre, Vec2 size) { return ShapeItem{model::shape::Ellipse{centre, size}}; }
ShapeItem fill() { return ShapeItem{model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}}}; }
ShapeItem stroke(double width, std::vector<model::AnimNumber> dashes = {}, double miter = 4) {
    model::StrokeItem s;
    s.paint = model::SolidPaint{model::Color{0, 0, 1, 1}};
    s.width = width;
    s.dashes = std::move(dashes);
    s.miter_limit = miter;
    // The offset is set even when there are no dashes, so StrokeSettings can see that it returns
    // to 0 once no dashes remain.
    s.dash_offset = 3.0;
    return ShapeItem{std::move(s)};
}
ShapeItem group(std::vector<ShapeItem> items, bool visible = true) {
    model::Group g;
    g.items = std::move(items);
    g.visible = visible;
    return ShapeItem{std::move(g)};
}
ShapeItem star(double points, bool polygon = false) {
    model::shape::Star s;
    s.points = points;
    s.polygon = polygon;
    s.outer_radius = 10.0;
    s.inner_radius = 5.0;
    return ShapeItem{std::move(s)};
}

// The caller passes the ShapeEval in because the result holds only indexes; the geometry has to be
// read from eval.paths afterwards.
ShapeGroupResult run(ShapeEval& eval, const std::vector<ShapeItem>& items) {
    return evaluate_shape_items(eval, items, 0);
}

const model::vector::Stroke& stroke_of(const ShapePaint& p) { return std::get<model::vector::Stroke>(p.style); }

TEST(ShapeItems, RectCornerRadiusIsLimitedBySideAndRefusedWhenNotPositive) {
    const struct {
        // On an 8 × 30 rectangle the radius can be at most half the shorter side, so 10 becomes 4.
        // Negative, NaN and zero values give the plain rectangle.
        double roundness;
        bool rounded;
    } cases[] = {{10, true}, {-5, false}, {NAN, false}, {0, false}};
    for (const auto& c : cases) {
        ShapeEval eval;
        run(eval, {rect({0, 0}, {8, 30}, c.roundness)});
        ASSERT_EQ(eval.paths.size(), 1u);
        const Path& p = eval.paths[0];
        if (c.rounded) {
            // Radius 4: starts 4 below the top-left corner, the top side is only the arcs.
            EXPECT_EQ(std::get<MoveTo>(p.front()).p, (Point{-4, -11})) << c.roundness;
            EXPECT_TRUE(std::holds_alternative<CurveTo>(p[1]));
        } else {
            // A plain rectangle starts at its top-left corner and runs along the top side first;
            // ClosePath draws the left side. The trim tests depend on this order.
            EXPECT_EQ(p, (Path{MoveTo{{-4, -15}}, LineTo{{4, -15}}, LineTo{{4, 15}}, LineTo{{-4, 15}}, ClosePath{}}))
                << c.roundness;
        }
    }
}

TEST(ShapeItems, HugeRoundedRectsAreDropped) {
    ShapeEval eval;
    // The refused path must be missing from the result as well as from the table, or an index
    // would point at nothing.
    EXPECT_TRUE(run(eval, {rect({0, 0}, {1e300, 1e300}, INFINITY)}).paths.empty());
    EXPECT_TRUE(eval.paths.empty());
}

TEST(ShapeItems, RoundedRectArcsStayOnTheCircle) {
    ShapeEval eval;
    run(eval, {rect({0, 0}, {100, 100}, 20)});
    for (const PathElement& e : eval.paths[0]) {
        if (const auto* c = std::get_if<CurveTo>(&e)) {
            // The arc centres lie at 50 − 20 = 30 from the middle on both axes, and the signs of
            // the curve's end point tell which corner it belongs to. An end such as (30, -50) is
            // then exactly 20 from (30, -30).
            const Point corner{c->p3.x < 0 ? -30.0 : 30.0, c->p3.y < 0 ? -30.0 : 30.0};
            EXPECT_NEAR(platform::geometry::length(c->p3 - corner), 20, 1e-9);
        }
    }
}

TEST(ShapeItems, StarPointsAreRoundedAndLimited) {
    // 1.4 rounds to 1 point, too few for a shape, while 1.5 rounds to 2. A star has an outer and
    // an inner vertex for each point, so 2 points give 4 vertices; a polygon has one for each, and
    // 5000 is cut to 1000. An empty path still takes its place in the table.
    const struct {
        double points;
        bool polygon;
        std::size_t vertices;  // 0: an empty path
    } cases[] = {{1.4, false, 0}, {1.5, false, 4}, {5, true, 5}, {5000, true, 1000}, {NAN, false, 0}};
    for (const auto& c : cases) {
        ShapeEval eval;
        run(eval, {star(c.points, c.polygon)});
        ASSERT_EQ(eval.paths.size(), 1u) << c.points;
        const Path& p = eval.paths[0];
        // move-to, one side per vertex, close.
        EXPECT_EQ(p.size(), c.vertices == 0 ? 0 : c.vertices + 2) << c.points;
    }
    // Two points put the four vertices a quarter turn apart: (0, -10), (5, 0), (0, 10), (-5, 0).
    // Sines and cosines leave tiny remainders, hence the tolerance.
    ShapeEval eval;
    run(eval, {star(2)});
    const Path& p = eval.paths[0];
    EXPECT_NEAR(std::get<MoveTo>(p[0]).p.x, 0, 1e-12);
    EXPECT_NEAR(std::get<MoveTo>(p[0]).p.y, -10, 1e-12);  // straight above, outer radius
    EXPECT_NEAR(std::get<LineTo>(p[1]).p.x, 5, 1e-12);  // then the inner radius
}

TEST(ShapeItems, EllipseStartsAtTheTopWithCircleHandles) {
    ShapeEval eval;
    // A negative width counts by its size: half of 40 is 20, so the right end lies at x = 30, and
    // half the height of 20 puts the top at y = 10.
    run(eval, {ellipse({10, 20}, {-40, 20})});
    const Path& p = eval.paths[0];
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(std::get<MoveTo>(p[0]).p, (Point{10, 10}));
    const auto& first = std::get<CurveTo>(p[1]);
    // The handle reaches 4/3 · (√2 − 1) of the radius, the usual factor for a quarter circle drawn
    // as one cubic: 10 + 11.05 = 21.05.
    EXPECT_NEAR(first.p1.x, 10 + 0.5522847498307935 * 20, 1e-12);
    EXPECT_EQ(first.p3, (Point{30, 20}));
}

TEST(ShapeItems, PathFromVertices) {
    using animation::Vertex;
    // A vertex holds its point, its incoming and its outgoing tangent, both relative to the point.
    // (10, 0) with the outgoing tangent (1, 1) gives the handle (11, 1), and a side without
    // tangents becomes a line.
    const std::vector<Vertex> corners{{{0, 0}, {}, {}}, {{10, 0}, {}, {1, 1}}, {{10, 10}, {}, {}}};
    EXPECT_EQ(path_from_vertices(corners, false),
              (Path{MoveTo{{0, 0}}, LineTo{{10, 0}}, CurveTo{{11, 1}, {10, 10}, {10, 10}}}));
    // Closing adds a line back to the first vertex and then the ClosePath, so three elements
    // become five.
    EXPECT_EQ(path_from_vertices(corners, true).size(), 5u);
    EXPECT_EQ(path_from_vertices(std::vector<Vertex>{{{3, 4}, {}, {}}}, true),
              (Path{MoveTo{{3, 4}}, LineTo{{3, 4}}, ClosePath{}}));
    EXPECT_TRUE(path_from_vertices({}, true).empty());
    // NaN differs from zero, so the side counts as having a tangent and stays a curve instead of
    // silently becoming a line.
    const std::vector<Vertex> nan_tangent{{{0, 0}, {}, {NAN, 0}}, {{1, 0}, {}, {}}};
    EXPECT_TRUE(std::holds_alternative<CurveTo>(path_from_vertices(nan_tangent, false)[1]));
}

TEST(ShapeItems, FillsAndStrokesReferToThePathsBeforeThem) {
    ShapeEval eval;
    const ShapeGroupResult r =
        run(eval, {fill(), rect({0, 0}, {10, 10}), fill(), group({ellipse({0, 0}, {4, 4})}), stroke(2)});
    ASSERT_EQ(r.paints.size(), 3u);
    EXPECT_TRUE(r.paints[0].paths.empty());
    // A paint takes the paths that exist when it is reached: this fill misses the ellipse that
    // comes later, while the stroke also gets the one made inside the group.
    EXPECT_EQ(r.paints[1].paths, (std::vector<std::size_t>{0}));
    EXPECT_EQ(r.paints[2].paths, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(r.paths, (std::vector<std::size_t>{0, 1}));
}

TEST(ShapeItems, GroupsTransformPathsAndPaints) {
    model::Group g;
    g.items = {rect({0, 0}, {2, 2}), fill()};
    g.transform.anchor = Vec2{1, 1};
    g.transform.position = Vec2{100, 50};
    g.transform.scale = Vec2{2, 3};
    g.transform.rotation = model::Angle{90};
    g.transform.opacity = 0.5;
    ShapeEval eval;
    const ShapeGroupResult r = run(eval, {ShapeItem{g}});
    ASSERT_EQ(r.paints.size(), 1u);
    EXPECT_DOUBLE_EQ(r.paints[0].opacity, 0.5);
    // Scale comes before rotation: the x unit goes to (2, 0) and then (0, 2), giving a and b; the
    // y unit goes to (0, 3) and then (-3, 0), giving c.
    const Affine& m = r.paints[0].transform;
    EXPECT_NEAR(m.a, 0, 1e-15);
    EXPECT_NEAR(m.b, 2, 1e-15);
    EXPECT_NEAR(m.c, -3, 1e-15);
    // The anchor lands on the position.
    const Point moved = platform::geometry::apply(m, Point{1, 1});
    EXPECT_NEAR(moved.x, 100, 1e-12);
    EXPECT_NEAR(moved.y, 50, 1e-12);
    // Stored paths already include the group's transform. (-1, -1) less the anchor is (-2, -2),
    // scaled (-4, -6), turned (6, -4), and placed at (106, 46).
    const Point first = std::get<MoveTo>(eval.paths[0][0]).p;  // (−1, −1) before the group
    const Point expected = platform::geometry::apply(m, Point{-1, -1});
    EXPECT_NEAR(first.x, expected.x, 1e-12);
    EXPECT_NEAR(first.y, expected.y, 1e-12);
}

TEST(ShapeItems, HiddenAndTooDeepGroupsGiveNothing) {
    ShapeEval eval;
    const ShapeGroupResult hidden = run(eval, {group({rect({0, 0}, {1, 1}), fill()}, false)});
    EXPECT_TRUE(hidden.paints.empty());
    EXPECT_TRUE(eval.paths.empty());

    const auto nested = [](int levels) {
        std::vector<ShapeItem> items{rect({0, 0}, {1, 1}), fill()};
        // Each pass wraps the whole list in one more group, so the rectangle and fill end up at
        // depth `levels`.
        for (int i = 0; i < levels; ++i) items = {group(std::move(items))};
        return items;
    };
    ShapeEval deepest;
    EXPECT_EQ(run(deepest, nested(32)).paints.size(), 1u);  // items at depth 32
    ShapeEval too_deep;
    EXPECT_TRUE(run(too_deep, nested(33)).paints.empty());
}

TEST(ShapeItems, StrokeSettings) {
    std::vector<model::AnimNumber> twenty(20, model::AnimNumber{1.0});
    // Dashes that are far too short in sum are dropped along with their offset, and a list of 20
    // is cut to 16. NaN and negative entries keep their place, so the dash and gap order holds,
    // but become at least 0. The miter limit is held to 1 to 100, and NaN gives 4.
    const struct {
        ShapeItem item;
        std::size_t dashes;
        double dash_offset;
        double miter;
    } cases[] = {
        {stroke(1, {0.004, 0.004}), 0, 0, 4}, {stroke(1, twenty), 16, 3, 4},   {stroke(1, {2.0, NAN, -1.0}), 3, 3, 4},
        {stroke(1, {}, 0.5), 0, 0, 1},        {stroke(1, {}, 500), 0, 0, 100}, {stroke(1, {}, NAN), 0, 0, 4},
    };
    for (const auto& c : cases) {
        ShapeEval eval;
        const ShapeGroupResult r = run(eval, {c.item});
        ASSERT_EQ(r.paints.size(), 1u);
        const model::vector::Stroke& s = stroke_of(r.paints[0]);
        EXPECT_EQ(s.dashes.size(), c.dashes);
        EXPECT_EQ(s.dash_offset, c.dash_offset);
        EXPECT_EQ(s.miter_limit, c.miter);
        for (const double d : s.dashes) EXPECT_GE(d, 0);
    }
    // Such a width has nothing to draw, so the stroke leaves no paint record at all.
    for (const double width : {0.0, -2.0, double(NAN)}) {
        ShapeEval eval;
        EXPECT_TRUE(run(eval, {stroke(width)}).paints.empty()) << width;
    }
}

TEST(ShapeItems, PathLimits) {
    // The limit itself is refused: 9999999 still fits and 10000000 does not, on either side of
    // zero.
    const struct {
        double x;
        bool added;
    } cases[] = {{9999999, true}, {10000000, false}, {-10000000, false}, {INFINITY, false}, {NAN, false}};
    for (const auto& c : cases) {
        ShapeEval eval;
        PendingPaths pending;
        EXPECT_EQ(admit_path(eval, Path{MoveTo{{0, 0}}, LineTo{{c.x, 1}}}, pending), c.added) << c.x;
    }
    ShapeEval full;
    // A full table refuses even a path that would otherwise pass; freeing one slot lets it in, and
    // its index is that last slot.
    full.paths.resize(kMaxShapePaths);
    PendingPaths pending;
    EXPECT_FALSE(admit_path(full, Path{}, pending));
    full.paths.pop_back();
    EXPECT_TRUE(admit_path(full, Path{}, pending));  // an empty path needs no bounds
    EXPECT_EQ(pending, (std::vector<std::size_t>{kMaxShapePaths - 1}));
}

}  // namespace
}  // namespace render
