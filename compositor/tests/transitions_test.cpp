/*
 * Checks the mixing of two pictures of equal size for each kind of transition as progress runs
 * from 0 to 1. The from and to pictures carry their pixel positions in their colours, so a shifted
 * or scaled result can be traced to the pixel it came from. One shared list of kinds drives the
 * rules that hold for all of them, such as the end points, bad progress values and mismatched
 * sizes, and separate tests work out the halfway picture of each kind.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "compositor/transitions.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using model::scene::Direction;
using T = Transition;

constexpr std::size_t kW = 8, kH = 6;

// Opaque pictures, different at every pixel.
FloatImage from_picture() {
    // Red gives the column and green the row, and the divisors keep both below 1.
    return testing::painted(kW, kH, [](std::size_t x, std::size_t y) {
        return testing::Px{float(x) / 8, float(y) / 6, 0.25f, 1};
    });
}
FloatImage to_picture() {
    // Green grows by 1 / 14 with each step right or down, so a shift along either axis changes the
    // value.
    return testing::painted(kW, kH, [](std::size_t x, std::size_t y) {
        return testing::Px{0.5f, float(x + y) / 14, 0.75f, 1};
    });
}

// Holds one entry per kind, identified in failure messages by its variant index. The cross
// dissolve stays first, as the test with empty pictures takes element 0.
const Transition kKinds[] = {
    {T::CrossDissolve{}},
    {T::DipToColor{{0.5, 0.2, 0.1, 1}}},
    {T::Wipe{30, 2}},
    {T::Push{Direction::Left}},
    {T::Slide{Direction::Down}},
    {T::Iris{1.5}},
    {T::Zoom{}},
};

TEST(Transitions, EveryKindStartsAtFromAndEndsAtTo) {
    const FloatImage a = from_picture(), b = to_picture();
    for (const Transition& t : kKinds) {
        SCOPED_TRACE(t.v.index());
        testing::expect_near_pictures(mix_transition(t, a, b, 0), a, 1e-6f);
        testing::expect_near_pictures(mix_transition(t, a, b, 1), b, 1e-6f);
        // Progress above 1 is held at 1, but NaN and both infinities give the from picture
        // exactly. Positive infinity is therefore caught before the clamp, which would turn it
        // into 1.
        testing::expect_near_pictures(mix_transition(t, a, b, 1.7f), b, 1e-6f);
        for (float p : {NAN, INFINITY, -INFINITY}) testing::expect_near_pictures(mix_transition(t, a, b, p), a, 0);
        FloatImage serial;
        // An arena of one thread mixes the picture serially. Equal bits show that the result does
        // not depend on how the work is split among threads.
        tbb::task_arena(1).execute([&] { serial = mix_transition(t, a, b, 0.3f); });
        EXPECT_TRUE(testing::same_bits(mix_transition(t, a, b, 0.3f), serial));
    }
}

TEST(Transitions, PicturesOfAnotherSizeGiveTheFromPicture) {
    const FloatImage a = from_picture();
    // A single extra row is enough: the pictures are not stretched or cropped to fit, and the from
    // picture comes back as it is.
    const FloatImage b = testing::solid(kW, kH + 1, {1, 1, 1, 1});
    for (const Transition& t : kKinds) EXPECT_TRUE(testing::same_bits(mix_transition(t, a, b, 0.5f), a));
    const FloatImage empty{{}, 0, 0, 4};
    EXPECT_TRUE(testing::same_bits(mix_transition(kKinds[0], empty, empty, 0.5f), empty));
}

TEST(Transitions, HalfwayPictures) {
    const FloatImage a = from_picture(), b = to_picture();
    const auto pixel = [](const FloatImage& p, std::size_t x, std::size_t y) { return testing::at(p, x, y); };
    const auto mid = [](testing::Px p, testing::Px q) {
        return testing::Px{p.r + 0.5f * (q.r - p.r), p.g + 0.5f * (q.g - p.g), p.b + 0.5f * (q.b - p.b),
                           p.a + 0.5f * (q.a - p.a)};
    };

    const FloatImage cross = mix_transition({T::CrossDissolve{}}, a, b, 0.5f);
    testing::expect_px(cross, 3, 2, mid(pixel(a, 3, 2), pixel(b, 3, 2)));

    // Half way the dip shows the opaque colour; a colour without alpha dips to opaque black.
    const FloatImage dip = mix_transition({T::DipToColor{{1, 0, 0, 1}}}, a, b, 0.5f);
    testing::expect_px(dip, 5, 4, {1, 0, 0, 1});
    const FloatImage black = mix_transition({T::DipToColor{{1, 1, 1, 0}}}, a, b, 0.5f);
    testing::expect_px(black, 0, 0, {0, 0, 0, 1});

    const FloatImage wipe = mix_transition({T::Wipe{0, 0}}, a, b, 0.5f);
    // Half way a hard wipe at angle 0 has passed 4 of the 8 columns, so columns 0 to 3 show the to
    // picture.
    for (std::size_t x = 0; x < kW; ++x) testing::expect_px(wipe, x, 1, pixel(x < kW / 2 ? b : a, x, 1));

    // Push left: both move left by half the width; the to picture enters from the right.
    const FloatImage push = mix_transition({T::Push{Direction::Left}}, a, b, 0.5f);
    testing::expect_px(push, 0, 3, pixel(a, 4, 3));
    testing::expect_px(push, 4, 3, pixel(b, 0, 3));
    const FloatImage slide = mix_transition({T::Slide{Direction::Left}}, a, b, 0.5f);
    // A slide moves the incoming picture alone: column 0 still shows the from picture in place,
    // while column 7 shows column 7 − 4 = 3 of the to picture.
    testing::expect_px(slide, 0, 3, pixel(a, 0, 3));
    testing::expect_px(slide, 7, 3, pixel(b, 3, 3));
    // Half of the 6 rows is 3, so row 0 shows row 3 of the to picture and row 3 is the first one
    // it has not reached.
    const FloatImage down = mix_transition({T::Slide{Direction::Down}}, a, b, 0.5f);
    // Down: the to picture comes in from the top.
    testing::expect_px(down, 2, 0, pixel(b, 2, 3));
    testing::expect_px(down, 2, 3, pixel(a, 2, 3));

    // The middle is (4, 3). The centre of pixel (3, 2) lies about 0.71 from it and that of the
    // corner pixel about 4.3, on either side of a radius of 2.5, half of the half diagonal.
    const FloatImage iris = mix_transition({T::Iris{0}}, a, b, 0.5f);
    testing::expect_px(iris, 3, 2, pixel(b, 3, 2));
    testing::expect_px(iris, 0, 0, pixel(a, 0, 0));

    const FloatImage zoom = mix_transition({T::Zoom{}}, a, b, 0.5f);
    // Half way the from picture is enlarged 1.5 times about the middle, so the centre of pixel (0,
    // 0) reads from (1.667, 1.333). The to picture keeps its size and is blended in at one half.
    const Sample4 s = sample_bilinear(a, 4 + (0.5 - 4) / 1.5, 3 + (0.5 - 3) / 1.5);
    testing::expect_px(zoom, 0, 0, mid({s.r, s.g, s.b, s.a}, pixel(b, 0, 0)));
}

// The decode's threshold is compared in double: just above it as a double, but not as a
// float, the curve applies.
TEST(Transitions, TheDipColourComparesItsThresholdInDouble) {
    const FloatImage a = from_picture(), b = to_picture();
    const double c = 0.0404500011;
    // Confirms the premise first: as a float the value is the threshold itself, so a comparison in
    // float would choose the linear segment.
    ASSERT_EQ(static_cast<float>(c), 0.04045f);
    const FloatImage dip = mix_transition({T::DipToColor{{c, 0, 0, 1}}}, a, b, 0.5f);
    const float v = static_cast<float>(c);
    EXPECT_EQ(testing::at(dip, 0, 0).r, std::pow((v + 0.055f) / 1.055f, 2.4f));
    // The two segments give slightly different floats at this point, and without that difference
    // the check above could not tell them apart.
    EXPECT_NE(testing::at(dip, 0, 0).r, v / 12.92f);
}

TEST(Transitions, AnIrisEdgeShowsTheFromPicture) {
    // A 2 × 2 picture: its pixel centres lie sqrt(0.5) from the middle, the radius half way.
    const FloatImage a = testing::solid(2, 2, {1, 0, 0, 1}), b = testing::solid(2, 2, {0, 0, 1, 1});
    // The four pixels are equally far from the middle, and a distance equal to the radius counts
    // as outside, so the from picture's red remains.
    const FloatImage iris = mix_transition({T::Iris{0}}, a, b, 0.5f);
    testing::expect_px(iris, 0, 0, {1, 0, 0, 1});
}

TEST(Transitions, ParametersThatAreNotNumbersKeepThePicturesFinite) {
    const FloatImage a = from_picture(), b = to_picture();
    // The mix has no fixed meaning for such parameters, so just finite samples are required. A
    // quarter of the way in, both pictures or the dip colour take part in the result.
    const Transition odd[] = {
        {T::DipToColor{{NAN, INFINITY, -1, NAN}}}, {T::Wipe{NAN, 2}}, {T::Wipe{30, NAN}}, {T::Iris{NAN}}};
    for (const Transition& t : odd) {
        const FloatImage mixed = mix_transition(t, a, b, 0.25f);
        for (float v : mixed.samples) ASSERT_TRUE(std::isfinite(v)) << t.v.index();
    }
}

TEST(Transitions, BilinearSamplesReadZeroOutside) {
    const FloatImage p = testing::solid(2, 2, {1, 1, 1, 1});
    // Pixel centres sit at half units, so (1, 1) weighs four pixels equally. At (0, 1) half of the
    // weight falls on the clear column outside, and at (0, 0) three quarters of it does.
    EXPECT_FLOAT_EQ(sample_bilinear(p, 1, 1).a, 1);
    EXPECT_FLOAT_EQ(sample_bilinear(p, 0, 1).a, 0.5f);
    EXPECT_FLOAT_EQ(sample_bilinear(p, 0, 0).a, 0.25f);
    // This coordinate is far beyond the range of integer indices, so it has to be rejected before
    // it is converted to one.
    EXPECT_FLOAT_EQ(sample_bilinear(p, 1e30, 1).a, 0.0f);
}

}  // namespace
}  // namespace compositor
