// Animated effect parameters as operation values.
#include <gtest/gtest.h>

#include <cmath>

#include "compositor/effect_values.hpp"

namespace compositor {
namespace {

// The first argument is the parameter's value and the last two are its bounds, so 1.5 within 0 to
// 1 comes back as 1.
TEST(EffectValues, NumbersAndPointsAreClamped) {
    EXPECT_EQ(effect_number_at(1.5, 0, 0, 1), 1.0f);
    EXPECT_EQ(effect_number_at(std::nan(""), 0, 0, 1), 0.0f);
    // A value that is not a number becomes the lower bound, here 0.1 and not 0.
    EXPECT_EQ(effect_number_at(std::nan(""), 0, 0.1, 10), 0.1f);
    // An infinite coordinate goes to 0, while a finite one beyond the limit is held at 1e6.
    EXPECT_EQ(effect_vec2_at(animation::Vec2{2e6, INFINITY}, 0), (Point{1e6f, 0}));
}

TEST(EffectValues, Colours) {
    const Rgba grey = effect_color_at(animation::Color{0.5, 0.5, 0.5, 1}, 0);
    EXPECT_NEAR(grey.r, 0.214, 1e-3);
    EXPECT_EQ(grey.a, 1);
    // The result is premultiplied: red 1 at alpha 0.5 gives 0.5.
    EXPECT_EQ(effect_color_at(animation::Color{1, 0, 0, 0.5}, 0), (Rgba{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(effect_color_at(animation::Color{2, 0, 0, 1}, 0).r, 1.0f);
    // Here 0.5 stays 0.5 and does not become 0.214, because this form keeps the encoded value and
    // drops alpha.
    EXPECT_EQ(effect_rgb_at(animation::Color{0.5, 2, NAN, 0}, 0), (Rgb{0.5f, 1, 0}));
}

TEST(EffectValues, PuppetPinsUpToTheCount) {
    const std::vector<model::PuppetPin> pins = {{{1, 2}, animation::Vec2{3, 4}}, {{5, 6}, animation::Vec2{7, 8}}};
    const auto one = puppet_pins_at(pins, 1, 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].rest, (Point{1, 2}));
    EXPECT_EQ(one[0].current, (Point{3, 4}));
}

TEST(EffectValues, CurvePoints) {
    using animation::PointList;
    using animation::Vec2;
    const CurvePoints identity = {{0, 0}, {1, 1}};
    // The point with a NaN is dropped, (1.5, 2) is clamped to (1, 1), the rest is sorted by x, and
    // of the two points at x = 0.5 the earlier one stays.
    EXPECT_EQ(curve_points_at(PointList{{{0.5, 0.5}, {NAN, 1}, {0, 0}, {1.5, 2}, {0.5, 0.7}}}, 0),
              (CurvePoints{{0, 0}, {0.5f, 0.5f}, {1, 1}}));
    EXPECT_EQ(curve_points_at(PointList{{{0.3, 0.3}}}, 0), identity);
    EXPECT_EQ(curve_points_at(PointList{}, 0), identity);
    // Points sharing an x count once, which leaves too few for a curve.
    EXPECT_EQ(curve_points_at(PointList{{{0.4, 0.1}, {0.4, 0.9}}}, 0), identity);
    PointList many;
    for (int i = 0; i < 64; ++i) many.points.push_back(Vec2{0.5 + i / 200.0, 0.5});
    // If these six counted, sorting would bring x = 0 to the front.
    for (int i = 0; i < 6; ++i) many.points.push_back(Vec2{0.01 * i, 0});
    const CurvePoints kept = curve_points_at(many, 0);
    EXPECT_EQ(kept.size(), 64u);
    EXPECT_EQ(kept.front().x, 0.5f) << "points past the 64th are ignored before sorting";
}

}  // namespace
}  // namespace compositor
