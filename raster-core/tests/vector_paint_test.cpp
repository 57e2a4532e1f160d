/*
 * Tests how paints become pixels: gradient stops are normalised first, then solids, gradients,
 * freeform gradients and patterns are rendered on small surfaces and single pixels compared. Most
 * checks go through a whole document, while those on return values and counters build a
 * RenderContext and call set_node_paint or render_node directly. Contexts keep their tile cache
 * and budgets in a shared part, which has to be read before finish_render_context takes the
 * context over.
 */
#include <gtest/gtest.h>

#include "document_builders.hpp"
#include "gradient_stops.hpp"
#include "raster-core/vector_paint.hpp"
#include "render_shared.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;

// A midpoint of 0.5 is plain linear blending, so stops made with the default add no extra stop.
mv::GradientStop stop(float offset, mv::Color c, float midpoint = 0.5f) { return {offset, c, midpoint}; }

TEST(GradientStops, ClampSortAndMidpoints) {
    const mv::Color grey{0.5f, 0.5f, 0.5f, 1};
    // The input is out of order on purpose. Black's midpoint of 0.25 places the half-way colour a
    // quarter of the way to white, which needs a third stop at offset 0.25.
    const std::vector<CanvasStop> three = gradient_stops({stop(1, kWhite), stop(0, kBlack, 0.25f)}, 1);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].offset, 0);
    EXPECT_EQ(three[1].offset, 0.25f);
    EXPECT_EQ(three[1].color, grey);
    EXPECT_EQ(three[2].color, kWhite);
    // A midpoint this close to 0.5 counts as centred and adds nothing. One near the end is limited
    // to 0.95.
    EXPECT_EQ(gradient_stops({stop(0, kBlack, 0.5005f), stop(1, kWhite)}, 1).size(), 2u);
    EXPECT_FLOAT_EQ(gradient_stops({stop(0, kBlack, 0.99f), stop(1, kWhite)}, 1)[1].offset, 0.95f);

    const std::vector<CanvasStop> sorted =
        gradient_stops({stop(-0.2f, kRed), stop(0.5f, kGreen), stop(0.5f, kBlue)}, 1);
    EXPECT_EQ(sorted[0].offset, 0);
    EXPECT_EQ(sorted[1].color, kGreen);  // equal offsets keep their order
    EXPECT_EQ(sorted[2].color, kBlue);

    // An empty list still gives one black stop, so a caller has a colour to paint with. The second
    // argument is an opacity that multiplies each alpha, and the product is capped: 0.8 * 2 gives
    // 1.
    const std::vector<CanvasStop> none = gradient_stops({}, 0.5f);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].color, (mv::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(gradient_stops({stop(0, kRed)}, 0.5f)[0].color.a, 0.5f);
    EXPECT_EQ(gradient_stops({stop(0, {1, 0, 0, 0.8f})}, 2)[0].color.a, 1);
}

mv::Node square_with(mv::Paint paint, float opacity = 1) {
    return path_node(rect_path(0, 0, 10, 10), appearance({fill(std::move(paint), opacity)}));
}

TEST(SetNodePaint, SolidsAndGradients) {
    // Colours in the surface are premultiplied, so half-opaque red reads 128 in both red and
    // alpha.
    EXPECT_EQ(pixel(render(document({square_with(solid(kRed), 0.5f)}), 10, 10), 5, 5), rgba(128, 0, 0, 128));
    EXPECT_EQ(pixel(render(document({square_with(solid(kRed), 0)}), 10, 10), 5, 5), rgba(0, 0, 0, 0));

    mv::Gradient linear;
    linear.start = {0, 0};
    linear.end = {10, 0};
    // A gradient without stops paints opaque black instead of leaving the shape empty.
    const VectorPicture black = render(document({square_with({linear})}), 10, 10);
    EXPECT_EQ(pixel(black, 8, 5), rgba(0, 0, 0, 255));

    linear.stops = {stop(0, kBlack), stop(1, kWhite)};
    const VectorPicture ramp = render(document({square_with({linear})}), 10, 10);
    // Sampling happens at pixel centres: pixel 1 sits at 1.5 / 10 = 0.15 of the ramp, about 38 of
    // 255, and pixel 8 at 0.85, about 217.
    EXPECT_LT(pixel(ramp, 1, 5)[0], 40);
    EXPECT_GT(pixel(ramp, 8, 5)[0], 200);

    // Without a focus the radial gradient starts at its centre.
    mv::Gradient radial;
    radial.kind = mv::GradientKind::Radial;
    radial.start = {5, 5};
    radial.end = {10, 5};
    radial.stops = {stop(0, kRed), stop(1, kBlue)};
    const VectorPicture round = render(document({square_with({radial})}), 10, 10);
    EXPECT_GT(pixel(round, 5, 5)[0], 200);
    // The corner pixel is about 6.4 units from the centre, beyond the radius of 5, and takes the
    // colour of the last stop.
    EXPECT_GT(pixel(round, 0, 0)[2], 200);
    // The gradient's transform moves it.
    linear.transform = mv::Affine::translate(5, 0);
    // Moved by 5, the ramp is only 0.05 along at pixel 5. Without the transform it would be 0.55,
    // about 140.
    EXPECT_LT(pixel(render(document({square_with({linear})}), 10, 10), 5, 5)[0], 40);
}

TEST(SetNodePaint, FreeformGradients) {
    // A 2 × 2 grid over a 2-unit square; the samples on the points take their colours.
    mv::FreeformGradient g{{{{0.5, 0.5}, kRed, 0}, {{1.5, 1.5}, kBlue, 0}}};
    const VectorPicture p = render(document({path_node(rect_path(0, 0, 2, 2), appearance({fill({g})}))}), 2, 2);
    EXPECT_EQ(pixel(p, 0, 0), rgba(255, 0, 0, 255));
    EXPECT_EQ(pixel(p, 1, 1), rgba(0, 0, 255, 255));
    // This centre is equally far from both points, so it takes half of each colour.
    EXPECT_EQ(pixel(p, 1, 0), rgba(128, 0, 128, 255));

    const mv::Document doc;
    RenderContext c = std::move(new_render_context(doc, 4, 4, {}).value());
    // False means that no paint could be set, here because there are no points to take a colour
    // from.
    EXPECT_FALSE(set_node_paint(c, {mv::FreeformGradient{}}, rect_path(0, 0, 2, 2), {}, 1));
    EXPECT_FALSE(set_node_paint(c, {g}, {MoveTo{{0, 0}}, LineTo{{5, 0}}}, {}, 1));  // no height
    // Many points still give a picture, at a coarser grid.
    mv::FreeformGradient many;
    for (int i = 0; i < 100000; ++i) many.points.push_back({{i * 1e-3, 0.5}, kGreen, 1});
    EXPECT_TRUE(set_node_paint(c, {many}, rect_path(0, 0, 100, 100), {}, 1));
}

mv::PatternDef pattern(mv::PatternId id, std::vector<mv::Node> children) {
    mv::PatternDef def;
    def.id = id;
    def.tile = {0, 0, 2, 2};
    for (mv::Node& n : children) def.children.push_back(share(std::move(n)));
    return def;
}

TEST(SetNodePaint, PatternsRenderEachTileOnce) {
    mv::Document doc = document({});
    // The red covers the left half of a 2 by 2 tile, so even columns come out red and odd ones
    // clear as the tile repeats.
    doc.patterns.push_back(std::make_shared<mv::PatternDef>(pattern(1, {filled_rect(0, 0, 1, 2, kRed)})));
    RenderContext c = std::move(new_render_context(doc, 8, 8, {}).value());
    const mv::Node filled = square_with({mv::PatternPaint{1}});
    render_node(c, filled, {}, 0);
    // The second draw must find the tile of the first in the shared cache. The counters below
    // therefore show one child and 2 * 2 = 4 pixels, not twice that.
    render_node(c, filled, {}, 0);
    EXPECT_EQ(c.shared->tiles.size(), 1u);
    EXPECT_EQ(c.shared->children, 1u);
    EXPECT_EQ(c.shared->pattern_pixels, 4u);
    // No pattern has id 2, so the paint is refused.
    EXPECT_FALSE(set_node_paint(c, {mv::PatternPaint{2}}, rect_path(0, 0, 1, 1), {}, 1));
    const VectorPicture p = finish_render_context(std::move(c));
    EXPECT_EQ(pixel(p, 0, 3), rgba(255, 0, 0, 255));
    EXPECT_EQ(pixel(p, 1, 3)[3], 0);
    EXPECT_EQ(pixel(p, 6, 3), rgba(255, 0, 0, 255));

    // Patterns that fill each other stop at the nesting limit: four nested tiles, and a
    // fifth that is counted and then refused.
    mv::Document loop = document({square_with({mv::PatternPaint{1}})});
    loop.patterns.push_back(std::make_shared<mv::PatternDef>(pattern(1, {square_with({mv::PatternPaint{2}})})));
    loop.patterns.push_back(std::make_shared<mv::PatternDef>(pattern(2, {square_with({mv::PatternPaint{1}})})));
    RenderContext l = std::move(new_render_context(loop, 8, 8, {}).value());
    // Rendering through a context rather than with render() keeps the child counter within reach.
    // Without a limit, patterns 1 and 2 would recurse for ever.
    render_node(l, *loop.layers[0], {}, 0);
    EXPECT_EQ(l.shared->children, 5u);
}

}  // namespace
