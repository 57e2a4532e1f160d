/*
 * Checks operations that draw their own content (paint looks, particles, timecode) by comparing
 * single pixels with values worked out by hand. Each test hands a small picture and an
 * EffectContext to applied and reads the result. Expected numbers rely on a pixel being sampled at
 * its centre, x + 0.5, shifted by the context's origin. Looks give their colours sRGB-encoded
 * while pictures hold linear premultiplied samples, so results go back through encoded before a
 * ramp is judged. Particles and timecode are also checked one step earlier, through emit_particles
 * and timecode_params.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "color_steps.hpp"
#include "compositor/effect_op.hpp"
#include "compositor/effect_params.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::applied;
using testing::plain_context;
using testing::Px;

const Px kOpaque{0.2f, 0.2f, 0.2f, 1};

float encoded(float linear) { return color_core::srgb_encode(linear); }

TEST(Paint, KeepsCoverageAndClampsColour) {
    const FloatImage picture = testing::painted(4, 3, [](std::size_t x, std::size_t) {
        return x == 0   ? Px{0.3f, 0.2f, 0.1f, 0.000001f}
               : x == 1 ? Px{0.5f, 0.5f, 0.5f, 1.5f}
                        : Px{0.1f, 0.1f, 0.1f, 0.5f};
    });
    // Both ends of the ramp coincide, so the first colour fills the picture, with its parts 2 and
    // -1 held to 1 and 0.
    const FloatImage out =
        applied(Paint{RampLook{false, {0, 0}, {0, 0}, {2, -1, 0.5f}, {0, 0, 0}}}, picture, plain_context(4, 3));
    // At an alpha of 0.000001 the pixel passes through unchanged, hence the tolerance of 0.
    testing::expect_px(out, 0, 1, testing::at(picture, 0, 1), 0);
    // Coverage of 1.5 comes back as 1.
    testing::expect_px(out, 1, 1, {1, 0, color_core::srgb_decode(0.5f), 1}, 1e-6f);
    testing::expect_px(out, 2, 1, {0.5f, 0, color_core::srgb_decode(0.5f) * 0.5f, 0.5f}, 1e-6f);
}

TEST(Paint, Ramps) {
    const FloatImage picture = testing::solid(10, 3, kOpaque);
    const Rgb black{0, 0, 0}, white{1, 1, 1};
    const FloatImage linear =
        applied(Paint{RampLook{false, {2, 0}, {8, 0}, black, white}}, picture, plain_context(10, 3));
    EXPECT_EQ(linear.pixel(0, 1)[0], 0.0f);
    EXPECT_EQ(linear.pixel(9, 1)[0], 1.0f);
    // Pixel 4 has its centre at 4.5, which is 2.5 of the 6 units between x = 2 and x = 8. The ramp
    // is even in encoded values, not in linear ones.
    EXPECT_NEAR(encoded(linear.pixel(4, 1)[0]), 2.5f / 6, 1e-5f);
    EXPECT_EQ(linear.pixel(4, 0)[0], linear.pixel(4, 2)[0]);
    // Start on the end: the linear ramp is `from` everywhere, the radial one `to`.
    const FloatImage flat =
        applied(Paint{RampLook{false, {3, 1}, {3, 1}, black, white}}, picture, plain_context(10, 3));
    for (std::size_t i = 0; i < flat.samples.size(); i += 4) EXPECT_EQ(flat.samples[i], 0.0f);
    const FloatImage round =
        applied(Paint{RampLook{true, {3.5f, 1.5f}, {3.5f, 1.5f}, black, white}}, picture, plain_context(10, 3));
    // The centre of pixel (3, 1) is (3.5, 1.5), the start itself; at distance 0 even a ramp
    // without radius shows its first colour.
    EXPECT_EQ(round.pixel(3, 1)[0], 0.0f);
    EXPECT_EQ(round.pixel(4, 1)[0], 1.0f);
    const FloatImage radial =
        applied(Paint{RampLook{true, {0.5f, 1.5f}, {4.5f, 1.5f}, black, white}}, picture, plain_context(10, 3));
    // The centre at 2.5 is 2 away from the start, half of the radius 4.
    EXPECT_NEAR(encoded(radial.pixel(2, 1)[0]), 0.5f, 1e-5f);
}

TEST(Paint, FourCornersNoiseAndCheckers) {
    const FloatImage picture = testing::solid(8, 8, kOpaque);
    const Rgb tl{1, 0, 0}, tr{0, 1, 0}, bl{0, 0, 1}, br{1, 1, 1};
    // With the origin at (-2, -2), pixel (0, 0) has its centre at layer (-1.5, -1.5) and pixel (7,
    // 7) at (5.5, 5.5), both off the 4 x 4 box.
    const FloatImage corners =
        applied(Paint{FourCornersLook{{tl, tr, bl, br}}}, picture, EffectContext{{0, 0, 4, 4}, {-2, -2}, 1});
    testing::expect_px(corners, 0, 0, {1, 0, 0, 1}, 0);  // outside the box the nearest edge continues
    testing::expect_px(corners, 7, 7, {1, 1, 1, 1}, 0);
    const FloatImage grey = applied(Paint{NoiseLook{3, 0, 0.1f, 2, 0, 4}}, picture, plain_context(8, 8));
    // With the second value at 0 the noise has no variation left and the grey is flat, 0.1 above
    // the middle.
    for (std::size_t i = 0; i < grey.samples.size(); i += 4) EXPECT_NEAR(encoded(grey.samples[i]), 0.6f, 1e-5f);
    // The fourth value counts as at least 1, so 0 and 1 must give identical bits.
    EXPECT_TRUE(testing::same_bits(applied(Paint{NoiseLook{3, 1, 0, 0, 0.5f, 4}}, picture, plain_context(8, 8)),
                                   applied(Paint{NoiseLook{3, 1, 0, 1, 0.5f, 4}}, picture, plain_context(8, 8))));
    // Squares anchored at the layer point (0, 0), also on a padded picture.
    const FloatImage squares =
        applied(Paint{CheckersLook{2, {1, 1, 1}, {0, 0, 0}}}, picture, EffectContext{{0, 0, 4, 4}, {-1, -1}, 1});
    EXPECT_EQ(squares.pixel(1, 1)[0], 1.0f);  // layer (0, 0)
    EXPECT_EQ(squares.pixel(3, 1)[0], 0.0f);  // layer (2, 0)
    EXPECT_EQ(squares.pixel(0, 0)[0], 1.0f);  // layer (-1, -1): i + j = -2
    // Layer (-1, 0) gives i = -1 and j = 0, an odd sum. Rounding toward zero instead of down would
    // put it in square 0 with the other colour.
    EXPECT_EQ(squares.pixel(0, 1)[0], 0.0f);
    const FloatImage fine = applied(Paint{CheckersLook{0.1f, {1, 1, 1}, {0, 0, 0}}}, picture, plain_context(8, 8));
    // Squares of 0.1 would put the centres 0.5 and 1.5 in squares 5 and 15, both odd and so alike;
    // a lower limit on the size keeps neighbours different.
    EXPECT_NE(fine.pixel(0, 0)[0], fine.pixel(1, 0)[0]);
}

// Base for the particle tests, which copy it and change a few fields: time 0, ten births a second,
// a life of 2 seconds.
Particles stream() { return Particles{{1, 0.5f, 0, 1}, {0, 0, 1, 1}, {10, 10}, 0.0, 10, 2, 4, 0, 0, 0, 2, 7}; }

TEST(Particles, NothingAliveLeavesThePicture) {
    const FloatImage picture = testing::varied(20, 20);
    // Before the start, or at a time that is not finite, nothing may be emitted and the picture
    // stays bit for bit.
    for (const double time : {-1.0, double(INFINITY), double(NAN)}) {
        Particles p = stream();
        p.time = time;
        EXPECT_TRUE(testing::same_bits(applied(p, picture, plain_context(20, 20)), picture));
    }
    Particles idle = stream();
    idle.time = 1, idle.rate = 0;
    EXPECT_TRUE(testing::same_bits(applied(idle, picture, plain_context(20, 20)), picture));
}

TEST(Particles, EmissionFollowsTimeAndIndexOnly) {
    const EffectContext context = plain_context(20, 20);
    // At time 0 the particle of index 0 has just been born, so it sits on the emitter in the
    // unfaded start colour.
    const std::vector<ParticleDisc> born = emit_particles(stream(), context);
    ASSERT_EQ(born.size(), 1u);
    EXPECT_EQ(born[0].x, 10.0f);
    EXPECT_EQ(born[0].y, 10.0f);
    EXPECT_EQ(born[0].color, (Rgba{1, 0.5f, 0, 1}));
    // Rising straight up without spread or gravity.
    Particles up = stream();
    // The y axis points down, so rising means a y of at most 10.
    up.time = 0.55;
    for (const ParticleDisc& d : emit_particles(up, context)) {
        EXPECT_FLOAT_EQ(d.x, 10);
        EXPECT_LE(d.y, 10.0f);
    }
    Particles crowd = stream();
    crowd.rate = 1000, crowd.life = 30, crowd.time = 100;
    const std::vector<ParticleDisc> newest = emit_particles(crowd, context);
    // At 1000 births a second and a life of 30 seconds 30000 would be alive; the newest 2000 are
    // kept, the oldest of them first.
    EXPECT_EQ(newest.size(), 2000u);
    crowd.rate = 5000;
    EXPECT_EQ(emit_particles(crowd, context).size(), 2000u);
    // The oldest of them is 1.999 s old: its colour has faded by that share of its life.
    EXPECT_NEAR(newest.front().color.a, 1 - 1.999f / 30, 1e-5f);
    Particles brief = stream();
    brief.life = 0.001f, brief.time = 0.005;
    EXPECT_EQ(emit_particles(brief, context).size(), 1u);  // life counts as 0.01: index 0 is gone
    Particles tiny = stream();
    // A size of 0 still leaves a disc of radius 0.5.
    tiny.size = 0, tiny.time = 0.5;
    for (const ParticleDisc& d : emit_particles(tiny, context)) EXPECT_EQ(d.radius, 0.5f);
    Particles dying = stream();
    dying.time = 1.99;
    // The first disc is 1.99 of its 2 seconds old, so its alpha is down to about 0.005.
    EXPECT_LT(emit_particles(dying, context).front().color.a, 0.01f);
    EXPECT_TRUE(testing::same_bits(applied(dying, testing::varied(20, 20), context),
                                   applied(dying, testing::varied(20, 20), context)));
}

TEST(Particles, DiscsAreLaidOverThePicture) {
    const FloatImage out = applied(stream(), pictures::new_float_image(20, 20, 4, 0.0f), plain_context(20, 20));
    // One disc around (10, 10), anti-aliased at its rim.
    const float r = emit_particles(stream(), plain_context(20, 20)).front().radius;
    // The centre of pixel (9, 9) is sqrt(0.5) away from (10, 10). Coverage is radius minus
    // distance plus a half, at most 1.
    const float k = std::fmin(r - std::sqrt(0.5f) + 0.5f, 1.0f);
    testing::expect_px(out, 9, 9, {k, 0.5f * k, 0, k}, 1e-6f);
    testing::expect_px(out, 0, 0, {}, 0);
    // This centre lies about 3.5 from the disc's middle, past its soft rim.
    testing::expect_px(out, 10, 13, {}, 0);
}

TEST(Timecode, PlateAndDigits) {
    const FloatImage picture = pictures::new_float_image(60, 20, 4, 0.0f);
    const Timecode zero{{1, 1, 1, 1}, {30, 10}, 0, 10, 25};
    const FloatImage out = applied(zero, picture, plain_context(60, 20));
    // Box 9.5 × 6 = 57 wide, 10 high, at (1.5 → 2, 5); the plate reaches 1.5 further.
    const auto rows = timecode_params(zero, plain_context(60, 20));
    EXPECT_EQ(rows[0][0], 2.0f);
    EXPECT_EQ(rows[0][1], 5.0f);
    // The plate's top edge is at 5 - 1.5 = 3.5, so row 1 is clear and row 4 is covered.
    testing::expect_px(out, 30, 1, {}, 0);  // above the plate
    testing::expect_px(out, 30, 4, {0, 0, 0, 0.6f}, 1e-6f);  // plate, no ink
    // The first digit's cell: its top bar is lit, its middle (segment g of a 0) is not.
    testing::expect_px(out, 5, 5, {1, 1, 1, 1}, 1e-6f);
    testing::expect_px(out, 5, 9, {0, 0, 0, 0.6f}, 1e-6f);
    // An 8 lights its middle bar, 1.2 pixels thick about y = 10.
    const FloatImage eight =
        applied(Timecode{{1, 1, 1, 1}, {30, 10}, 8.0 * 3600, 10, 25}, picture, plain_context(60, 20));
    // The bar spans y 9.4 to 10.6 and covers 0.6 of row 9. White ink at 0.6 over the plate's 0.6
    // leaves an alpha of 0.6 + 0.6 * 0.4 = 0.84.
    testing::expect_px(eight, 11, 9, {0.6f, 0.6f, 0.6f, 0.6f + 0.6f * 0.4f}, 1e-6f);
    testing::expect_px(out, 11, 9, {0, 0, 0, 0.6f}, 1e-6f);
    // Digits never fall below 4 pixels, bars below 1.
    EXPECT_EQ(timecode_params(Timecode{{}, {0, 0}, 0, 0.5f, 25}, plain_context(60, 20))[0][2], 4.0f);
}

}  // namespace
}  // namespace compositor
