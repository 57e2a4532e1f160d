/*
 * Warps a flat picture by 3x3 matrices and checks sampling, time lookup and reuse of the rendered
 * frame. Warped calls its render function for the flat picture and derives the frames from it, one
 * matrix per index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/warped.hpp"

namespace {

using namespace render;

constexpr Mat3 kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

FloatImage ramp(std::size_t w, std::size_t h) {
    FloatImage p = pictures::new_float_image(w, h, 4, 0.0f);
    // All four channels of a pixel hold its number plus one, so a 0 in a result means that nothing
    // was drawn there.
    for (std::size_t i = 0; i < w * h; ++i) {
        for (std::size_t c = 0; c < 4; ++c) p.samples[i * 4 + c] = float(i + 1);
    }
    return p;
}

TEST(Warped, IndexOfATime) {
    struct Case {
        double t;
        std::size_t want;
    };
    // Times round to the nearest index, 2.5 going up to 3, and are held within 0 to 4. NaN gives
    // 0, and 1e300 must be limited before it becomes an integer.
    const Case cases[] = {{2.5, 3}, {-0.4, 0}, {-0.0, 0}, {99, 4}, {std::nan(""), 0}, {1e300, 4}};
    for (const Case& c : cases) EXPECT_EQ(warp_index(c.t, 5), c.want) << c.t;
}

TEST(Warped, IdentityReproducesThePicture) {
    const FloatImage p = ramp(3, 2);
    EXPECT_EQ(warp_picture(p, kIdentity, 3, 2).samples, p.samples);
}

TEST(Warped, HalfPixelShiftBlendsNeighbours) {
    const FloatImage p = ramp(3, 1);
    // The picture moves right by half a pixel, so an output pixel averages two neighbours: (1 + 2)
    // / 2 = 1.5.
    const FloatImage out = warp_picture(p, {1, 0, 0.5, 0, 1, 0, 0, 0, 1}, 3, 1);
    EXPECT_FLOAT_EQ(out.samples[0], 0.5f);  // the first column half transparent black
    EXPECT_FLOAT_EQ(out.samples[4], 1.5f);
    EXPECT_FLOAT_EQ(out.samples[8], 2.5f);
}

TEST(Warped, SingularAndBehind) {
    const FloatImage p = ramp(2, 2);
    // All rows are equal, so the matrix has no inverse and the result stays blank.
    const FloatImage singular = warp_picture(p, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 2, 2);
    for (float v : singular.samples) EXPECT_EQ(v, 0.0f);
    // One corner behind the camera: every pixel is tried, the visible part still drawn.
    const FloatImage tilted = warp_picture(ramp(4, 4), {2, 0, 0, 0, 2, 0, -0.4, 0, 2}, 4, 4);
    EXPECT_GT(tilted.samples[0], 0.0f);
}

TEST(Warped, RendersTheFlatFrameOnce) {
    int calls = 0;
    const auto render = [&](const EvaluatedFrame&, double at) -> std::optional<FloatImage> {
        ++calls;
        EXPECT_EQ(at, 1.5);
        return ramp(2, 2);
    };
    const Warped w(std::make_shared<EvaluatedFrame>(), 1.5, {2, 2}, {kIdentity, {1, 0, 1, 0, 1, 0, 0, 0, 1}}, render);
    const auto first = w.frame_at(0), second = w.frame_at(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first->buffer->samples, ramp(2, 2).samples);
    // The flat picture is shared, but the frames differ by their matrix and so need ids of their
    // own.
    EXPECT_NE(first->id, second->id);
    const Warped empty(std::make_shared<EvaluatedFrame>(), 1.5, {0, 0}, {kIdentity}, render);
    EXPECT_FALSE(empty.frame_at(0));  // no frame of zero size
}

}  // namespace
