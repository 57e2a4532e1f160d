/*
 * Checks how a vector document is drawn through a viewport into a placed picture. The viewport is
 * given by its two corners in layer units, and the scale turns units into pixels. The tests cover
 * where the result is placed, how an oversized request lowers the scale, and which viewports or
 * scales give no picture.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "compositor/mask_paths.hpp"
#include "compositor/shape_drawing.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

namespace mv = model::vector;
using mv::Rect;

// A document of one red square.
mv::Document red_square(double x0, double y0, double x1, double y1) {
    const animation::Vertex corners[] = {
        {{x0, y0}, {}, {}}, {{x1, y0}, {}, {}}, {{x1, y1}, {}, {}}, {{x0, y1}, {}, {}}};
    mv::Fill fill;
    fill.paint = mv::Paint{mv::Paint::Solid{mv::Color{1, 0, 0, 1}}};
    mv::Node node;
    node.kind = mv::PathObject{path_from_vertices(corners, true), mv::Appearance{{fill}}, mv::FillRule::NonZero};
    mv::Document doc;
    doc.layers.push_back(std::make_shared<mv::Node>(std::move(node)));
    return doc;
}

TEST(ShapeDrawing, TheViewportCornerLandsOnTheFirstPixel) {
    // A red square over layer units 10..20 × 10..20, drawn from a viewport at (10, 5).
    const mv::Document doc = red_square(10, 10, 20, 20);
    // The viewport is 20 × 20 units, so scale 2 gives 40 × 40 pixels. The centre of pixel (5, 15)
    // is at 10 + 5.5 / 2 = 12.75 and 5 + 15.5 / 2 = 12.75, inside the square. Pixel (5, 5) lies
    // above it at y = 7.75, and pixel (25, 15) to its right at x = 22.75.
    const auto placed = draw_shape_node(doc, Rect{10, 5, 30, 25}, 2);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->x, 10);
    EXPECT_EQ(placed->y, 5);
    EXPECT_EQ(placed->scale, 2);
    ASSERT_EQ(placed->image->width, 40u);
    ASSERT_EQ(placed->image->height, 40u);
    testing::expect_px(*placed->image, 5, 15, {1, 0, 0, 1});
    testing::expect_px(*placed->image, 5, 5, {0, 0, 0, 0});
    testing::expect_px(*placed->image, 25, 15, {0, 0, 0, 0});
}

TEST(ShapeDrawing, LargeViewportsLowerTheScale) {
    const model::vector::Document empty;
    const auto placed = draw_shape_node(empty, Rect{0, 0, 100, 50}, 1000);
    ASSERT_TRUE(placed);
    // Fitting 100 units into 16384 pixels gives 163.84. That picture would hold 16384 × 8192
    // pixels, twice 8192 × 8192, so sqrt(0.5) halves the area. The sides of 11585.2 and 5792.6 are
    // then rounded up.
    EXPECT_DOUBLE_EQ(placed->scale, std::sqrt(0.5) * 163.84);
    EXPECT_EQ(placed->image->width, 11586u);
    EXPECT_EQ(placed->image->height, 5793u);
}

TEST(ShapeDrawing, DegenerateViewportsDrawNothing) {
    // An empty document does give a picture for a valid viewport, as the test above shows, so the
    // refusals here come from the viewport or the scale.
    const model::vector::Document empty;
    const struct {
        Rect viewport;
        double scale;
    } cases[] = {
        {{0, 0, 0, 10}, 1},   {{0, 0, 10, 10}, 0}, {{0, 0, 10, 10}, NAN},
        {{0, 0, NAN, 10}, 1}, {{5, 0, 0, 10}, 1},  {{0, 0, INFINITY, 10}, 1},
    };
    for (const auto& c : cases) EXPECT_FALSE(draw_shape_node(empty, c.viewport, c.scale)) << c.viewport.x1;
}

}  // namespace
}  // namespace compositor
