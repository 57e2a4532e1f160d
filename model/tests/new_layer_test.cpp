/*
 * Checks the transforms given to a new layer and the choice of the text that a text layer shows at
 * a given time.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/new_layer.hpp"

namespace {

using namespace model;

TEST(NewLayerTransforms, PlaceOrCentre) {
    EXPECT_EQ(transform_at(0, 0), Transform3{});
    const Transform3 at = transform_at(12.5, -3);
    EXPECT_EQ(at.position.value, animation::Animated<Vec3>(Vec3{12.5, -3, 0}));
    EXPECT_EQ(at.anchor.value, animation::Animated<Vec3>(Vec3{0, 0, 0}));

    const Transform3 full = transform_centered(1920, 1080, 1920, 1080);
    EXPECT_EQ(full.anchor.value, animation::Animated<Vec3>(Vec3{960, 540, 0}));
    EXPECT_EQ(full.position.value, animation::Animated<Vec3>(Vec3{960, 540, 0}));
    // The anchor is half the layer, 100 / 2 and 50 / 2, and the position half the frame, so the
    // layer's middle lands on 960, 540.
    const Transform3 small = transform_centered(100, 50, 1920, 1080);
    EXPECT_EQ(small.anchor.value, animation::Animated<Vec3>(Vec3{50, 25, 0}));
    EXPECT_EQ(small.position.value, animation::Animated<Vec3>(Vec3{960, 540, 0}));
    EXPECT_EQ(small.scale.value, animation::Animated<Vec3>(Vec3{1, 1, 1}));
    EXPECT_EQ(small.opacity.value, animation::Animated<double>(1.0));
    EXPECT_FALSE(small.position.expr || small.opacity.expr);
}

TEST(TextAtTime, TakesTheLatestKeyNotAfterTheTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TextLayer text{.text = "own"};
    EXPECT_EQ(text_at_time(text, 5), "own");

    // The keys stand out of time order: at 100 the key at 2 wins although it comes first. A key at
    // NaN is never chosen, and a NaN time falls back to the layer's own text.
    text.keys = {{2, "B"}, {1, "A"}, {nan, "never"}};
    struct Case {
        double t;
        const char* shown;
    };
    for (const auto& c :
         {Case{0.5, "own"}, Case{1, "A"}, Case{1.5, "A"}, Case{2, "B"}, Case{100, "B"}, Case{nan, "own"}}) {
        EXPECT_EQ(text_at_time(text, c.t), c.shown) << c.t;
    }

    // Among equal times the later entry wins.
    TextLayer ties{.text = "own", .keys = {{1, "first"}, {1, "second"}, {0.0, "+0"}, {-0.0, "-0"}}};
    EXPECT_EQ(text_at_time(ties, 1), "second");
    EXPECT_EQ(text_at_time(ties, 0), "+0");  // -0 lies below +0 although it comes later
}

}  // namespace
