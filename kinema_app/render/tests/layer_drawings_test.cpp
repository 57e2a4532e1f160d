/*
 * Evaluates one-layer compositions at time 0 and checks what shape and text layers turn into: a
 * vector source cropped to the painted box, a nested frame of blurred pieces, or no layer when
 * nothing visible is painted. The tests build a layer, pass it through evaluate() and read the
 * variant held in the evaluated layer's source. A viewport starts at its own corner, so placement
 * is checked through the layer's position, and kept masks are expected to be shifted by that same
 * origin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "animation/kind_functions.hpp"
#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "render/evaluate.hpp"

using platform::testing::Succeeded;

namespace {

using namespace render;
using model::ShapeItem;

// The static is built on the first call and shared by later ones, so the fonts are loaded once per
// process although evaluate() makes a new context each time.
std::shared_ptr<text_engine::FontContext> system_fonts() {
    static const auto fonts = std::make_shared<text_engine::FontContext>(text_engine::load_system_fonts());
    return fonts;
}

// A failed evaluation is recorded as a non-fatal failure and gives an empty frame, so callers
// assert the number of layers before they index them.
EvaluatedFrame evaluate(std::vector<model::Layer> layers) {
    model::Project project;
    auto comp = render::testing::comp();
    comp.layers = std::move(layers);
    project.comps = {comp};
    auto context = render::new_render_context(system_fonts());
    auto frame = evaluate_frame(context, project, comp.id, 0);
    EXPECT_THAT(frame, Succeeded());
    return frame ? std::move(*frame) : EvaluatedFrame{};
}

model::Vec2 position_at_0(const EvaluatedLayer& l) { return animation::animated_value_at(l.transform.position, 0); }

// A square of side 4 with its top-left corner at (x, y).
model::Mask square_mask(double x, double y) {
    animation::Path path;
    for (const model::Vec2 p : {model::Vec2{x, y}, {x + 4, y}, {x + 4, y + 4}, {x, y + 4}}) {
        // The two zero vectors leave the corners without curve handles, which keeps the sides
        // straight.
        path.vertices.push_back({p, {0, 0}, {0, 0}});
    }
    path.closed = true;
    model::Mask m;
    m.path = path;
    return m;
}

// The rectangle is given by its centre (60, 45) and its size 100 × 50, so it covers (10, 20) to
// (110, 70). The painted box expected below is one unit larger on each side.
ShapeItem filled_rect(double opacity) {
    model::FillItem fill{model::SolidPaint{model::Color{1, 0, 0, 1}}};
    fill.opacity = opacity;
    model::Group g;
    g.items = {ShapeItem{model::shape::Rect{model::Vec2{60, 45}, model::Vec2{100, 50}, 0.0}},
               ShapeItem{std::move(fill)}};
    return ShapeItem{std::move(g)};
}

TEST(LayerDrawings, ShapeLayerShowsItsPaintedBoxAtItsContentOrigin) {
    auto shape = render::testing::layer_of(1, model::content::Shape{{filled_rect(1)}});
    shape.masks = {square_mask(20, 30)};
    const auto frame = evaluate({shape});
    ASSERT_EQ(frame.layers.size(), 1u);
    const auto& l = frame.layers[0];
    const auto* source = std::get_if<compositor::ShapeSource>(&l.source.v);
    ASSERT_TRUE(source);
    // The painted box (9, 19)–(111, 71), drawn from its corner.
    EXPECT_EQ(source->viewport, (platform::geometry::Rect{0, 0, 102, 52}));
    EXPECT_EQ(position_at_0(l), (model::Vec2{9, 19}));
    // Masks are frozen in content coordinates.
    ASSERT_EQ(l.masks.size(), 1u);
    // The first mask corner (20, 30) less the content origin (9, 19) gives (11, 11).
    EXPECT_EQ(animation::animated_value_at(l.masks[0].path, 0).vertices[0].point, (model::Vec2{11, 11}));

    // Nothing visible is painted: no layer.
    EXPECT_TRUE(evaluate({render::testing::layer_of(1, model::content::Shape{{filled_rect(0)}})}).layers.empty());
    EXPECT_TRUE(evaluate({render::testing::layer_of(1, model::content::Shape{})}).layers.empty());
}

model::TextLayer text(std::string content) {
    model::TextLayer t;
    t.text = std::move(content);
    t.style.family = "DejaVu Sans";
    t.style.size = 40.0;
    t.fill = model::Color{1, 1, 1, 1};
    return t;
}

TEST(LayerDrawings, UnblurredTextIsOneShapesSource) {
    const auto frame = evaluate({render::testing::layer_of(1, text("Hi"))});
    ASSERT_EQ(frame.layers.size(), 1u);
    const auto* source = std::get_if<compositor::ShapeSource>(&frame.layers[0].source.v);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->viewport.x0, 0);
    EXPECT_EQ(source->viewport.y0, 0);
    EXPECT_LT(position_at_0(frame.layers[0]).y, 0);  // glyphs stand above the baseline

    // Spaces have no outline to paint, so they are treated like the empty shape above.
    EXPECT_TRUE(evaluate({render::testing::layer_of(1, text("  "))}).layers.empty());
}

TEST(LayerDrawings, BlurredTextBecomesAPaddedFrameOfBlurredPieces) {
    auto blurred = text("ab");
    model::Animator a;
    // Half of a two-character text: "a" lies before the start and stays sharp, which is why the
    // first piece below has no effects.
    a.selector.start = 0.5;  // the second character only
    a.blur = 2.0;
    blurred.animators = {a};
    const auto frame = evaluate({render::testing::layer_of(1, blurred)});
    ASSERT_EQ(frame.layers.size(), 1u);
    const auto* nested = std::get_if<std::shared_ptr<const EvaluatedFrame>>(&frame.layers[0].source.v);
    ASSERT_TRUE(nested && *nested);
    const EvaluatedFrame& inner = **nested;
    EXPECT_EQ(inner.frame_rate, 30);
    EXPECT_EQ(inner.duration, 1e9);
    ASSERT_EQ(inner.layers.size(), 2u);
    EXPECT_TRUE(inner.layers[0].effects.empty());
    ASSERT_EQ(inner.layers[1].effects.size(), 1u);
    const auto* blur = std::get_if<model::effects::Blur>(&inner.layers[1].effects[0].effect);
    ASSERT_TRUE(blur);
    EXPECT_EQ(animation::animated_value_at(blur->radius, 0), 2.0);

    // Every piece sits inside the frame with the margin of 3 × blur around the union.
    double lo_x = INFINITY, hi_x = -INFINITY;
    for (const auto& piece : inner.layers) {
        const auto& box = std::get<compositor::ShapeSource>(piece.source.v).viewport;
        EXPECT_EQ(box.x0, 0);
        const double x = position_at_0(piece).x;
        lo_x = std::min(lo_x, x);
        hi_x = std::max(hi_x, x + box.x1);
        // With no start in time, a piece is not held back at whatever moment the nested frame is
        // drawn.
        EXPECT_EQ(piece.in_point, -INFINITY);
    }
    // The margin is 3 × 2.0 = 6, so the leftmost piece starts 6 in from the frame's edge.
    EXPECT_EQ(lo_x, 6.0);
    // The union's width gains 6 on both sides, 12 in all, and is rounded up so that a fractional
    // glyph width is not cut off.
    EXPECT_EQ(inner.width, std::uint32_t(std::ceil(hi_x - lo_x + 12)));
}

TEST(LayerDrawings, TextOnAPathLeavesThePathMaskOut) {
    model::Mask line;
    animation::Path path;
    path.vertices = {{{0, 100}, {0, 0}, {0, 0}}, {{1000, 100}, {0, 0}, {0, 0}}};
    line.path = path;
    auto on_path = text("Hi");
    // The 1 is a zero-based index into the layer's masks below: 0 is the square, 1 the line the
    // text is set on.
    on_path.path = model::TextOnPath{1, 0.0};
    auto layer = render::testing::layer_of(1, on_path);
    layer.masks = {square_mask(0, 0), line};
    const auto frame = evaluate({layer});
    ASSERT_EQ(frame.layers.size(), 1u);
    const auto& l = frame.layers[0];
    ASSERT_EQ(l.masks.size(), 1u);
    const auto& box = std::get<compositor::ShapeSource>(l.source.v).viewport;
    const model::Vec2 origin = position_at_0(l);
    // The sum is the text's bottom edge in composition coordinates. "Hi" has no descenders, so
    // that edge must lie close to the baseline; the range 90 to 102 leaves room for the box's own
    // margin.
    EXPECT_LT(origin.y + box.y1, 102);  // set on the path's baseline at y = 100
    EXPECT_GT(origin.y + box.y1, 90);
    // The kept mask is the square, moved by the content origin.
    EXPECT_EQ(animation::animated_value_at(l.masks[0].path, 0).vertices[0].point, (model::Vec2{-origin.x, -origin.y}));
}

}  // namespace
