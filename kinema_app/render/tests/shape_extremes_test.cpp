/*
 * Feeds not-finite, huge, tiny, zero and negative numbers, and then far too many path elements, to
 * evaluate_shape_layer. every_item spreads one number over a list of shapes, modifiers and paints,
 * and the first test evaluates that list at ordinary and absurd times. A missing result is
 * accepted there; a result that does come back must have a usable origin and viewport. The second
 * test counts document ids to see how many paints were kept.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "render/shapes/shape_items.hpp"
#include "render/shapes/shape_layer.hpp"

namespace render {
namespace {

using model::ShapeItem;
using model::Vec2;

// Every item kind with every number set to `v`, followed by a fill and a stroke.
std::vector<ShapeItem> every_item(double v) {
    model::shape::Star star;
    star.position = Vec2{v, v};
    star.points = v;
    star.outer_radius = v;
    star.inner_radius = v;
    star.outer_roundness = v;
    star.inner_roundness = v;
    star.rotation = model::Angle{v};
    animation::Path path;
    path.vertices = {{{v, 0}, {v, v}, {0, v}}, {{1, 2}, {}, {}}, {{3, v}, {}, {}}};
    path.closed = true;
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{model::Color{v, v, v, v}};
    stroke.opacity = v;
    // The width stays ordinary because a stroke whose width is zero, negative or NaN gives no
    // paint, and then the other stroke settings would not reach the drawing.
    stroke.width = 2.0;
    stroke.miter_limit = v;
    stroke.dashes = {model::AnimNumber{v}, model::AnimNumber{1.0}};
    stroke.dash_offset = v;
    model::Repeater repeater;
    // Three copies keep the repeater at work for every `v`; with `v` as the count, 0 would remove
    // the paints it repeats.
    repeater.copies = 3.0;
    repeater.offset = v;
    repeater.anchor = Vec2{v, v};
    repeater.position = Vec2{v, 1};
    repeater.scale = Vec2{v, 0.5};
    repeater.rotation = model::Angle{v};
    repeater.start_opacity = v;
    repeater.end_opacity = v;
    model::Group group;
    group.items = {ShapeItem{model::shape::Rect{Vec2{v, 0}, Vec2{10, v}, v}}, ShapeItem{star}};
    group.transform.scale = Vec2{v, 1};
    group.transform.rotation = model::Angle{v};
    group.transform.opacity = v;
    model::Gradient gradient;
    gradient.kind = model::GradientKind::Radial;
    gradient.start = Vec2{v, 0};
    gradient.end = Vec2{0, v};
    gradient.stops = {{v, model::Color{v, 0, 0, 1}}};
    // The order matters: the modifiers act on the shapes listed before them, the paints take the
    // paths made so far, and the repeater copies what precedes it.
    return {
        ShapeItem{model::shape::Rect{Vec2{0, 0}, Vec2{20, 20}, v}},
        ShapeItem{model::shape::Ellipse{Vec2{v, 0}, Vec2{v, 4}}},
        ShapeItem{star},
        ShapeItem{model::shape::Path{path}},
        ShapeItem{group},
        ShapeItem{model::shape::Trim{v, 0.5, model::Angle{v}, false}},
        ShapeItem{model::shape::Trim{0.1, v, model::Angle{v}, true}},
        ShapeItem{model::shape::RoundCorners{v}},
        ShapeItem{model::shape::Wiggle{v, v, v, 0xFFFFFFFFu}},
        ShapeItem{model::shape::Offset{v, model::LineJoin::Round, v}},
        ShapeItem{model::FillItem{gradient, v}},
        ShapeItem{stroke},
        ShapeItem{repeater},
    };
}

TEST(ShapeExtremes, AbsurdNumbersNeverBreakTheEvaluation) {
    // 1e308 lies just below the largest double, so doubling or squaring it gives infinity, while
    // 1e-308 is already a subnormal number.
    for (const double v : {double(NAN), double(INFINITY), -double(INFINITY), 1e308, -1e308, 1e-308, 0.0, -3.0}) {
        const std::vector<ShapeItem> items = every_item(v);
        for (const double t : {0.0, 1e300, double(NAN)}) {
            const auto source = evaluate_shape_layer(items, t);
            // Giving no drawing at all is a valid answer to such input, so only a returned source
            // is checked.
            if (!source) continue;
            const Rect& viewport = source->source.viewport;
            EXPECT_TRUE(std::isfinite(source->origin.x) && std::isfinite(viewport.y1)) << v << " at " << t;
            // A NaN edge fails here too, since a comparison with NaN is false.
            EXPECT_LE(viewport.x1, 1e6) << v << " at " << t;
        }
    }
}

TEST(ShapeExtremes, PaintsStopAtTheLayersElementLimit) {
    // One path of 100000 elements under 30 fills: the drawing keeps the paints that fit
    // within the layer's limit, from the bottom up.
    animation::Path zigzag;
    // Rows of 100 points: i = 250 gives (50, 2), and the last point is (99, 999). The open path is
    // one move-to and 99999 line-tos.
    for (int i = 0; i < 100000; ++i) zigzag.vertices.push_back({{double(i % 100), double(i / 100)}, {}, {}});
    std::vector<ShapeItem> items = {ShapeItem{model::shape::Path{zigzag}}};
    const ShapeItem fill{model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}}};
    items.insert(items.end(), 30, fill);
    const auto source = evaluate_shape_layer(items, 0);
    ASSERT_TRUE(source);
    // A new document already starts at some next id, so the difference counts the ids given out
    // for this drawing, one for each paint that was kept.
    const std::uint64_t nodes = source->source.doc->next_id - model::vector::Document::new_().next_id;
    EXPECT_EQ(nodes, kMaxLayerElements / 100000);
    // The points span (0, 0) to (99, 999). One unit of margin on each side makes that (-1, -1) to
    // (100, 1000), which is 101 × 1001.
    EXPECT_EQ(source->origin, (animation::Vec2{-1, -1}));
    EXPECT_EQ(source->source.viewport, (Rect{0, 0, 101, 1001}));
}

}  // namespace
}  // namespace render
