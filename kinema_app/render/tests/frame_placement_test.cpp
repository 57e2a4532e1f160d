// Frames cropped to a region, scaled down and fitted into an output.
#include "render/frame_placement.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace render {
namespace {

EvaluatedFrame frame_sized(std::uint32_t w, std::uint32_t h) {
    EvaluatedFrame f;
    f.width = w;
    f.height = h;
    return f;
}

model::Vec2 constant(const model::AnimVec2& v) { return *v.constant(); }

TEST(FramePlacement, RegionsCoverAtLeastOnePixelOfTheComposition) {
    struct Case {
        FrameRect region, covered;
    };
    const Case cases[] = {
        {{10.5, 20.2, 30.1, 40}, {10, 20, 31, 30}},
        {{100, 50, 8, 8}, {99, 49, 1, 1}},
        {{200, -5, 0, 0}, {99, 0, 1, 1}},
        {{90, 40, 50, 50}, {90, 40, 10, 10}},
    };
    for (const Case& c : cases) {
        const auto [frame, covered] = crop_and_scale_comp(frame_sized(100, 50), c.region, 1);
        EXPECT_EQ(covered, c.covered) << c.region.x << "," << c.region.y;
        EXPECT_EQ(frame.width, std::uint32_t(c.covered.width));
        EXPECT_EQ(frame.height, std::uint32_t(c.covered.height));
    }
}

TEST(FramePlacement, FittedFramesSitOnWholePixels) {
    const EvaluatedFrame fitted = fit_frame(frame_sized(1920, 1080), 1920, 1081);
    ASSERT_EQ(fitted.layers.size(), 1u);
    EXPECT_EQ(constant(fitted.layers[0].transform.scale).x, 1);
    const model::Vec2 at = constant(fitted.layers[0].transform.position);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, std::round(at.y));

    const EvaluatedFrame halved = fit_frame(frame_sized(200, 100), 101, 100);
    const model::Vec2 centred = constant(halved.layers[0].transform.position);
    EXPECT_EQ(centred.x, 0);
    EXPECT_EQ(centred.y, std::round(centred.y));
    EXPECT_NEAR(centred.y, 25, 0.5);
}

}  // namespace
}  // namespace render
