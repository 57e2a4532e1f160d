/*
 * Checks the repeater first, then the evaluation of paints, then the finished shape layer. The
 * repeater tests read both halves of a result: the paint records with their transforms and
 * opacities, and the path indexes that lead into ShapeEval::paths. The layer tests go one step
 * further and follow the same items into a vector document, whose origin and viewport come from
 * the box of what is painted.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "render/shapes/shape_items.hpp"
#include "render/shapes/shape_layer.hpp"
#include "render/shapes/shape_paint.hpp"

namespace render {
namespace {

using model::ShapeItem;
using model::Vec2;
namespace vec = model::vector;

ShapeItem rect(Vec2 centre, Vec2 size) { return ShapeItem{model::shape::Rect{centre, size, 0.0}}; }
ShapeItem fill(double opacity = 1) {
    return ShapeItem{model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}, opacity}};
}
model::Repeater repeater(double copies) {
    model::Repeater r;
    r.copies = copies;
    return r;
}

ShapeGroupResult run(ShapeEval& eval, std::vector<ShapeItem> items) { return evaluate_shape_items(eval, items, 0); }

// For a plain rectangle the first element is the move-to at its top-left corner; another kind of
// element would make std::get throw.
double left_edge(const ShapeEval& eval, std::size_t path) {
    return std::get<platform::geometry::MoveTo>(eval.paths[path][0]).p.x;
}

TEST(ShapeRepeater, CopiesMoveAndStackByBelow) {
    for (const bool below : {true, false}) {
        model::Repeater r = repeater(3);
        r.position = Vec2{10, 0};
        r.below = below;
        ShapeEval eval;
        const ShapeGroupResult out = run(eval, {rect({0, 0}, {2, 2}), fill(), ShapeItem{r}});
        ASSERT_EQ(out.paths.size(), 3u);
        // The rectangle starts at x = -1, so the copies begin at -1, 9 and 19. The path order is
        // the same for both settings of `below`.
        for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(left_edge(eval, out.paths[j]), -1 + 10.0 * j);
        ASSERT_EQ(out.paints.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // `below` changes only the order of the paints: copies 0, 1, 2 when it is set and 2,
            // 1, 0 when it is not.
            const std::size_t copy = below ? i : 2 - i;
            EXPECT_EQ(out.paints[i].paths, (std::vector<std::size_t>{out.paths[copy]})) << below;
            // A copied paint carries its copy's shift in its own transform as well, so a gradient
            // can move along with the path it fills.
            EXPECT_DOUBLE_EQ(out.paints[i].transform.e, 10.0 * static_cast<double>(copy)) << below;
        }
    }
}

TEST(ShapeRepeater, OpacityRamp) {
    // The factor runs evenly from the first copy to the last: with five copies from 1 to 0, copy 1
    // gets 1 − 1/4 = 0.75. A single copy takes the start value, and a NaN start counts as 1.
    const struct {
        double copies, start, end;
        std::vector<double> factors;
    } cases[] = {
        {5, 1, 0, {1, 0.75, 0.5, 0.25, 0}},
        {1, 0.3, 0.9, {0.3}},
        {2, NAN, 0.5, {1, 0.5}},
        {2.5, 0, 1, {0, 0.5, 1}},  // copies round half away from zero
    };
    for (const auto& c : cases) {
        model::Repeater r = repeater(c.copies);
        r.start_opacity = c.start;
        r.end_opacity = c.end;
        // This keeps the paints in copy order, so that index j below is copy j.
        r.below = true;
        ShapeEval eval;
        const ShapeGroupResult out = run(eval, {rect({0, 0}, {2, 2}), fill(0.8), ShapeItem{r}});
        ASSERT_EQ(out.paints.size(), c.factors.size()) << c.copies;
        for (std::size_t j = 0; j < c.factors.size(); ++j) {
            // The factor multiplies the fill's own 0.8. A copy whose factor is 0 still has its
            // paint record here; it is not skipped.
            EXPECT_NEAR(out.paints[j].opacity, 0.8 * c.factors[j], 1e-12) << c.copies << " copy " << j;
        }
    }
}

TEST(ShapeRepeater, CountsAndPowers) {
    ShapeEval none;
    EXPECT_TRUE(run(none, {rect({0, 0}, {2, 2}), fill(), ShapeItem{repeater(0)}}).paints.empty());

    ShapeEval many;
    // The number of copies is cut to 1000.
    EXPECT_EQ(run(many, {rect({0, 0}, {2, 2}), ShapeItem{repeater(2000)}}).paths.size(), 1000u);

    model::Repeater half = repeater(1);
    // The offset counts in steps of the transform, so even copy 0 is scaled by 0.5 to the power
    // 1.5, about 0.354.
    half.offset = 1.5;
    half.scale = Vec2{0.5, 0.5};
    ShapeEval scaled;
    const ShapeGroupResult s = run(scaled, {rect({0, 0}, {2, 2}), fill(), ShapeItem{half}});
    EXPECT_NEAR(s.paints[0].transform.a, std::pow(0.5, 1.5), 1e-15);

    model::Repeater flat = repeater(1);
    // Raising the scale 0 to the power -1 gives infinity, which would spread into every point of
    // the path.
    flat.offset = -1;
    flat.scale = Vec2{0, 1};
    ShapeEval zero;
    const ShapeGroupResult z = run(zero, {rect({0, 0}, {2, 2}), fill(), ShapeItem{flat}});
    EXPECT_EQ(z.paints[0].transform.a, 0);  // 0^−1 is replaced by 0
}

TEST(ShapeRepeater, EmptyFillsAndAFullTable) {
    ShapeEval eval;
    // The fill comes before the rectangle and has no paths. It is still copied, once for each of
    // the two copies.
    const ShapeGroupResult empty = run(eval, {fill(), rect({0, 0}, {2, 2}), ShapeItem{repeater(2)}});
    ASSERT_EQ(empty.paints.size(), 2u);
    EXPECT_TRUE(empty.paints[0].paths.empty());

    ShapeEval nearly_full;
    // The resize fills the table with empty paths and leaves three free slots, two of which go to
    // the rectangles themselves.
    nearly_full.paths.resize(kMaxShapePaths - 3);
    const ShapeGroupResult out =
        run(nearly_full, {rect({0, 0}, {2, 2}), rect({5, 0}, {2, 2}), fill(), ShapeItem{repeater(3)}});
    // One slot is left after the two originals: copy 0 keeps its first path, and the
    // full table stops the later copies.
    EXPECT_EQ(out.paths.size(), 1u);
    ASSERT_EQ(out.paints.size(), 1u);
    EXPECT_EQ(out.paints[0].paths.size(), 1u);
}

TEST(ShapePaints, SolidAndGradient) {
    // Channels are held to 0 to 1, and NaN becomes 0.
    const vec::Paint solid = evaluate_paint(model::SolidPaint{model::Color{1.5, -0.2, NAN, 0.5}}, 0);
    EXPECT_EQ(std::get<vec::Paint::Solid>(solid.v).color, (vec::Color{1, 0, 0, 0.5f}));

    model::Gradient g;
    g.kind = model::GradientKind::Radial;
    g.start = Vec2{0, 0};
    // A radial gradient keeps only its radius: the distance from (0, 0) to (3, 4) is 5, laid along
    // the x axis.
    g.end = Vec2{3, 4};
    // Of the 300 stops 256 are kept. The NaN offset becomes 0 and the offset 2 is held to 1.
    for (int i = 0; i < 300; ++i) g.stops.push_back({i == 0 ? NAN : 2.0, model::Color{0.5, 0.5, 0.5, 1}});
    const vec::Paint evaluated = evaluate_paint(g, 0);
    const auto& radial = std::get<vec::Gradient>(evaluated.v);
    EXPECT_EQ(radial.end, (Point{5, 0}));
    EXPECT_EQ(radial.stops.size(), 256u);
    EXPECT_EQ(radial.stops[0].offset, 0);
    EXPECT_EQ(radial.stops[1].offset, 1);
    EXPECT_EQ(radial.stops[1].midpoint, 0.5f);

    const Affine shift = Affine::translate(4, 5);
    const auto moved = paint_with_transform(evaluated, shift);
    EXPECT_EQ(std::get<vec::Gradient>(moved.v).transform, shift);
    // A plain colour has no place in space, so the transform leaves it as it is.
    EXPECT_EQ(paint_with_transform(solid, shift), solid);
}

TEST(ShapeLayer, ViewportAndNodes) {
    // The rectangle covers (10, 20) to (110, 70), and the box adds 1 on each side, which gives 102
    // × 52.
    const std::vector<ShapeItem> items{rect({60, 45}, {100, 50}), fill()};
    const auto source = evaluate_shape_layer(items, 0);
    ASSERT_TRUE(source);
    // The box (9, 19)–(111, 71), drawn in content coordinates from its corner.
    EXPECT_EQ(source->origin, (Vec2{9, 19}));
    EXPECT_EQ(source->source.viewport, (Rect{0, 0, 102, 52}));
    ASSERT_EQ(source->source.doc->layers.size(), 1u);
    EXPECT_EQ(source->source.doc->layers[0]->transform, Affine::translate(-9, -19));
    const auto& layer = std::get<vec::Layer>(source->source.doc->layers[0]->kind);
    ASSERT_EQ(layer.children.size(), 1u);
    EXPECT_EQ(layer.children[0]->id, 2u);
    // Equal drawings share their digest; the same drawing elsewhere does not.
    EXPECT_EQ(evaluate_shape_layer(items, 0)->source.id, source->source.id);
    EXPECT_NE(evaluate_shape_layer(std::vector<ShapeItem>{rect({61, 45}, {100, 50}), fill()}, 0)->source.id,
              source->source.id);

    EXPECT_FALSE(evaluate_shape_layer(std::vector<ShapeItem>{rect({0, 0}, {10, 10}), fill(0)}, 0));
    EXPECT_FALSE(evaluate_shape_layer(std::vector<ShapeItem>{fill()}, 0));
    // The path ends at ±1500000, well inside the limit for single paths, so it is the layer's box
    // that is too large here.
    EXPECT_FALSE(evaluate_shape_layer(std::vector<ShapeItem>{rect({0, 0}, {3000000, 10}), fill()}, 0));
}

TEST(ShapeLayer, StrokesScaleWithTheirGroupAndGrowTheBox) {
    model::StrokeItem s;
    s.paint = model::SolidPaint{model::Color{0, 0, 0, 1}};
    s.width = 2.0;
    s.join = model::LineJoin::Round;
    s.dashes = {model::AnimNumber{1.0}, model::AnimNumber{2.0}};
    model::Group g;
    g.items = {rect({0, 0}, {10, 10}), ShapeItem{s}};
    g.transform.scale = Vec2{2, 3};
    const auto source = evaluate_shape_layer(std::vector<ShapeItem>{ShapeItem{g}}, 0);
    ASSERT_TRUE(source);
    const auto& layer = std::get<vec::Layer>(source->source.doc->layers[0]->kind);
    const auto& object = std::get<vec::PathObject>(layer.children[0]->kind);
    const auto& stroke = std::get<vec::Stroke>(object.appearance.items[0]);
    // The width grows by the square root of the scaled area, √(2 · 3) ≈ 2.449, one factor for both
    // directions, and the dashes grow with it.
    EXPECT_NEAR(stroke.width, 2 * std::sqrt(6.0), 1e-12);
    EXPECT_NEAR(stroke.dashes[1], 2 * std::sqrt(6.0), 1e-12);
    // Box of the 20 × 30 rectangle grown by width/2 · 1.5, then rounded out and widened by 1.
    const double outset = std::sqrt(6.0) * 1.5;
    // √6 · 1.5 ≈ 3.674, so the left edge is -13.674, rounded down to -14 and widened to -15.
    EXPECT_EQ(source->origin.x, std::floor(-10 - outset) - 1);
    // The viewport starts at 0, so origin plus y1 is the bottom edge: 18.674 goes up to 19 and
    // then to 20.
    EXPECT_EQ(source->origin.y + source->source.viewport.y1, std::ceil(15 + outset) + 1);
}

}  // namespace
}  // namespace render
