// Shape layers' vector documents drawn into placed pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "compositor/shape_drawing.hpp"
#include "document_builders.hpp"
#include "draw/raster_scale.hpp"

namespace compositor {
namespace {

using namespace raster::test;

TEST(ShapeDrawing, PlacesTheViewportCornerOnTheFirstPixel) {
    const mv::Document doc = document({filled_rect(10, 10, 30, 20, kRed)});
    const auto drawn = draw_shape_node(doc, {5, 5, 45, 45}, 2);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->x, 5);
    EXPECT_EQ(drawn->y, 5);
    EXPECT_EQ(drawn->scale, 2);
    const FloatImage& p = *drawn->image;
    ASSERT_EQ(p.width, 80u);
    ASSERT_EQ(p.height, 80u);
    // Layer point (20, 15) lies at pixel (30, 20); (8, 8) is outside the rectangle.
    const float* inside = p.pixel(30, 20);
    EXPECT_FLOAT_EQ(inside[0], 1);
    EXPECT_FLOAT_EQ(inside[1], 0);
    EXPECT_FLOAT_EQ(inside[3], 1);
    EXPECT_FLOAT_EQ(p.pixel(6, 6)[3], 0);
}

TEST(ShapeDrawing, ViewportsWithoutAreaDrawNothing) {
    const mv::Document doc = document({filled_rect(0, 0, 10, 10, kRed)});
    EXPECT_FALSE(draw_shape_node(doc, {0, 0, 0, 10}, 1));
    EXPECT_FALSE(draw_shape_node(doc, {0, 0, 10, 10}, 0));
    EXPECT_FALSE(draw_shape_node(doc, {0, 0, 10, 10}, std::nan("")));
}

TEST(ShapeDrawing, LargeViewportsLowerTheScale) {
    // 100 × 50 at 1000: first 163.84 for the side, then √0.5 of that for the area.
    const double s = limit_raster_scale(100, 50, 1000);
    EXPECT_DOUBLE_EQ(s, std::sqrt(67108864 / (16384.0 * 8192.0)) * 163.84);
    EXPECT_EQ(std::ceil(100 * s), 11586);
    EXPECT_EQ(std::ceil(50 * s), 5793);

    const mv::Document doc = document({filled_rect(0, 0, 4000, 10, kRed)});
    const auto drawn = draw_shape_node(doc, {0, 0, 4000, 10}, 8);
    ASSERT_TRUE(drawn) << "a layer beyond the largest side is drawn smaller, not dropped";
    EXPECT_EQ(drawn->image->width, 16384u);
    EXPECT_DOUBLE_EQ(drawn->scale, 16384.0 / 4000);
}

}  // namespace
}  // namespace compositor
