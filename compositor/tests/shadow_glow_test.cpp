/*
 * Checks the drop shadow and glow effects on tiny pictures whose results can be worked out by
 * hand. Each test builds an effect value, runs it through applied with a plain context of the
 * picture's size, and compares single pixels, or whole pictures bit by bit where the effect must
 * leave its input alone. Colours are premultiplied by alpha, which the expected numbers rely on.
 * The last two tests feed both effects parameters that are not finite or are close to the float
 * limit.
 */
#include <gtest/gtest.h>

#include "color_steps.hpp"
#include "compositor/effect_op.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using namespace ops;
using testing::applied;
using testing::plain_context;

// A single opaque white pixel on a clear picture, so whatever else appears in the output comes
// from the effect.
FloatImage opaque_dot(std::size_t side, std::size_t x, std::size_t y) {
    FloatImage image = pictures::new_float_image(side, side, 4, 0.0f);
    std::fill_n(image.pixel(x, y), 4, 1.0f);
    return image;
}

TEST(DropShadow, FallsTowardsItsDirection) {
    // Directions are degrees clockwise from straight up, with y growing downwards. From the dot at
    // (5, 5) and a distance of 3, 90 lands on (8, 5), 0 on (5, 2), 180 on (5, 8) and 270 on (2,
    // 5).
    const struct {
        float direction;
        std::size_t x, y;
    } cases[] = {{90, 8, 5}, {0, 5, 2}, {180, 5, 8}, {270, 2, 5}};
    for (const auto& c : cases) {
        const DropShadow shadow{{0.2f, 0.1f, 0, 1}, 1, c.direction, 3, 0};
        const FloatImage out = applied(shadow, opaque_dot(11, 5, 5), plain_context(11, 11));
        testing::expect_px(out, c.x, c.y, {0.2f, 0.1f, 0, 1}, 1e-5f);
        testing::expect_px(out, 5, 5, {1, 1, 1, 1}, 0);  // the opaque layer hides its own shadow
        // The pixel mirrored through the dot stays clear, which catches a flipped sign: for 90
        // degrees that is (2, 5).
        EXPECT_NEAR(out.pixel(10 - c.x, 10 - c.y)[3], 0.0f, 1e-6f) << c.direction;
    }
}

TEST(DropShadow, AHalfPixelOffsetAveragesNeighbours) {
    // At x = 5 the alphas at 4 and 5 average to 0.5, and the opacity of 0.5 brings that to 0.25.
    // At x = 3 both alphas are 0, so nothing leaks to the side away from the direction.
    const DropShadow shadow{{0, 0, 0, 1}, 0.5f, 90, 0.5f, 0};
    const FloatImage out = applied(shadow, opaque_dot(9, 4, 4), plain_context(9, 9));
    // k × v where the layer is clear: v is the mean of the alphas at x − 1 and x.
    testing::expect_px(out, 5, 4, {0, 0, 0, 0.25f}, 1e-6f);
    testing::expect_px(out, 3, 4, {0, 0, 0, 0}, 1e-6f);
    testing::expect_px(out, 4, 4, {1, 1, 1, 1}, 0);
}

TEST(DropShadow, ShowsOnlyWhereTheLayerIsNotOpaque) {
    const FloatImage opaque = testing::solid(6, 6, {0.4f, 0.3f, 0.2f, 1});
    // Offset and softness are both set, so the bits would change if the shadow were laid over the
    // opaque layer or the layer were recomputed with rounding.
    const DropShadow shadow{{0, 0, 1, 1}, 1, 45, 2, 2};
    EXPECT_TRUE(testing::same_bits(applied(shadow, opaque, plain_context(6, 6)), opaque));
    // Half-covered pixels take half of the shadow colour under them.
    const FloatImage half = testing::solid(6, 6, {0.2f, 0.1f, 0, 0.5f});
    // With no offset the shadow has the layer's own alpha, 0.5, and shows through the remaining
    // half: 0.5 × 0.5 = 0.25 is added to blue and to alpha.
    const FloatImage out = applied(DropShadow{{0, 0, 1, 1}, 1, 0, 0, 0}, half, plain_context(6, 6));
    testing::expect_px(out, 2, 2, {0.2f, 0.1f, 0.25f, 0.75f}, 1e-6f);
}

// An opaque grey whose encoded luminance is e.
testing::Px grey(float e) {
    const float l = color_core::srgb_decode(e);
    return {l, l, l, 1};
}

TEST(Glow, TheThresholdRampsOverATenthOfEncodedLuminance) {
    // Around the threshold of 0.5 the weight rises from 0 at 0.45 to 1 at 0.55, so a luminance
    // equal to the threshold gets half.
    const struct { float encoded, weight; } cases[] = {{0.4f, 0}, {0.45f, 0}, {0.5f, 0.5f}, {0.55f, 1}, {0.9f, 1}};
    for (const auto& c : cases) {
        const testing::Px p = grey(c.encoded);
        const FloatImage out = applied(Glow{std::nullopt, 0.5f, 0, 1}, testing::solid(3, 3, p), plain_context(3, 3));
        // Without a colour of its own the glow adds the picture's colour, scaled by the weight.
        // Radius 0 and intensity 1 leave that sum unblurred and unscaled.
        const float added = p.r * c.weight;
        testing::expect_px(out, 1, 1, {p.r + added, p.g + added, p.b + added, 1}, 1e-4f);
    }
}

TEST(Glow, TakesItsColourWeightedByCoverage) {
    // Red gains 1 × 0.5 × 1 × 2 = 1, while alpha becomes 0.5 × 0.5 × 2 + 0.5 = 1.
    const Glow glow{Rgba{1, 0, 0, 1}, 0.1f, 0, 2};
    const FloatImage out = applied(glow, testing::solid(2, 2, {0.5f, 0.5f, 0.5f, 0.5f}), plain_context(2, 2));
    // glow = colour × a × m with m = 1; alpha = min((1 − a) × glow alpha × I + a, 1).
    testing::expect_px(out, 0, 0, {0.5f + 1.0f, 0.5f, 0.5f, 1}, 1e-6f);
    const FloatImage clear = pictures::new_float_image(4, 4, 4, 0.0f);
    EXPECT_TRUE(testing::same_bits(applied(glow, clear, plain_context(4, 4)), clear));
}

TEST(Glow, AlphaStaysWithinOneWhileColourMayNot) {
    const FloatImage picture = testing::varied(16, 12);
    const FloatImage out = applied(Glow{std::nullopt, 0, 1.5f, 3}, picture, plain_context(16, 12));
    // Alpha is capped but the added light is not, so with an intensity of 3 at least one red
    // sample has to exceed its alpha. A clamp on colour would leave this false.
    bool over = false;
    for (std::size_t i = 0; i < out.samples.size(); i += 4) {
        EXPECT_LE(out.samples[i + 3], 1.0f);
        over = over || out.samples[i] > out.samples[i + 3];
    }
    EXPECT_TRUE(over);
}

TEST(Glow, NoIntensityChangesNothing) {
    const FloatImage picture = testing::varied(8, 8);
    // NaN fails every ordered comparison, so it needs the same outcome as zero and negative
    // intensities: the input, bit for bit.
    for (const float intensity : {0.0f, -1.0f, NAN}) {
        EXPECT_TRUE(
            testing::same_bits(applied(Glow{std::nullopt, 0, 2, intensity}, picture, plain_context(8, 8)), picture));
    }
}

TEST(ShadowAndGlow, NonFiniteParametersChangeNothing) {
    std::vector<EffectOp> cases;
    for (const float bad : {NAN, INFINITY, -INFINITY}) {
        // The base shadow and the base glow below are both visible effects. Each case spoils a
        // single parameter, so an unchanged picture can be put down to that one value.
        const DropShadow shadow{{0, 0, 0, 1}, 1, 90, 3, 2};
        for (float DropShadow::*field :
             {&DropShadow::opacity, &DropShadow::direction, &DropShadow::distance, &DropShadow::softness}) {
            DropShadow s = shadow;
            s.*field = bad;
            cases.push_back(s);
        }
        const Glow glow{Rgba{1, 0.5f, 0, 1}, 0.1f, 1, 1};
        for (float Glow::*field : {&Glow::threshold, &Glow::radius, &Glow::intensity}) {
            Glow g = glow;
            g.*field = bad;
            cases.push_back(g);
        }
        // Colour channels count as parameters too: one bad channel switches the whole effect off
        // instead of spreading NaN through the picture.
        for (float Rgba::*channel : {&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a}) {
            DropShadow s = shadow;
            s.color.*channel = bad;
            cases.push_back(s);
            Glow g = glow;
            (*g.color).*channel = bad;
            cases.push_back(g);
        }
    }
    const FloatImage picture = testing::varied(8, 8);
    for (const EffectOp& op : cases) {
        // The margin must be 0 as well, so a disabled effect does not ask for a larger picture.
        EXPECT_EQ(effect_kernel(op).margin(plain_context(8, 8)), 0u) << effect_kernel(op).name();
        EXPECT_TRUE(testing::same_bits(applied(op, picture, plain_context(8, 8)), picture)) << effect_kernel(op).name();
    }
}

TEST(ShadowAndGlow, HugeSoftnessAndRadiusStayFinite) {
    // The largest float is about 3.4e38. Squaring 1e19 gives 1e38, which barely fits, while
    // doubling or squaring 3e38 overflows to infinity, from which NaN can follow.
    const EffectOp cases[] = {DropShadow{{0, 0, 0, 1}, 1, 90, 3, 1e19f}, DropShadow{{0, 0, 0, 1}, 1, 90, 3, 3e38f},
                              Glow{std::nullopt, 0, 1e19f, 1}, Glow{std::nullopt, 0, 3e38f, 1}};
    for (const EffectOp& op : cases) {
        const FloatImage out = applied(op, testing::varied(8, 8), plain_context(8, 8));
        for (const float v : out.samples) ASSERT_TRUE(std::isfinite(v)) << effect_kernel(op).name();
    }
}

}  // namespace
}  // namespace compositor
