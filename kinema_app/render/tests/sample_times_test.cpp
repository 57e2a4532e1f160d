/*
 * Checks the times at which a layer is sampled and the echo copies it gets. layer_sample_times
 * takes composition times, the composition with its shutter settings and the layer, and returns a
 * list of times and a list of echoes, each a time with a weight. Shutter samples and echoes are
 * tested apart; posterized time is tested with dizore_blur on, to show that it replaces the
 * shutter samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eval_fixtures.hpp"
#include "render/sample_times.hpp"

namespace {

using render::layer_sample_times;

model::EffectNode echo(double count, double time, double decay, bool enabled = true) {
    model::effects::Echo e;
    e.count = count;
    e.time = time;
    e.decay = decay;
    return {enabled, e};
}

model::EffectNode posterize(double rate) {
    model::effects::PosterizeTime p;
    p.rate = rate;
    return {true, p};
}

TEST(SampleTimes, ShutterSamples) {
    auto c = render::testing::comp();
    auto layer = render::testing::solid_layer(1);
    layer.dizore_blur = true;
    const double t0[] = {1};

    auto st = layer_sample_times(t0, c, layer);
    ASSERT_EQ(st.times.size(), 16u);
    // The shutter is open for half a frame, starting a quarter frame early, and each sample sits
    // in the middle of its slice. At 30 frames a second the first one falls at 0.9921875.
    EXPECT_DOUBLE_EQ(st.times[0], 1 + (0.5 / 16 * 0.5 - 0.25) / 30);
    EXPECT_NEAR(st.times[1] - st.times[0], 0.5 / 16 / 30, 1e-15);

    struct Case {
        const char* name;
        std::uint32_t samples;
        double angle;
        std::uint32_t den;
        std::size_t want;
    };
    // Sample counts are held between 2 and 64, while a zero rate denominator or a closed shutter
    // leaves a single time.
    const Case cases[] = {
        {"no samples", 0, 180, 1, 2},  {"one sample", 1, 180, 1, 2},    {"many", 1000, 180, 1, 64},
        {"rate den 0", 16, 180, 0, 1}, {"closed shutter", 16, 0, 1, 1},
    };
    for (const Case& k : cases) {
        c.dizore_blur.samples = k.samples;
        c.dizore_blur.shutter_angle = k.angle;
        c.rate.den = k.den;
        EXPECT_EQ(layer_sample_times(t0, c, layer).times.size(), k.want) << k.name;
    }

    // Starts afresh, since the last case left the shutter closed.
    c = render::testing::comp();
    c.dizore_blur.shutter_angle = 1000;
    c.dizore_blur.samples = 2;
    c.dizore_blur.shutter_phase = 0;
    st = layer_sample_times(t0, c, layer);
    // 720 degrees are two frames, so two samples lie one frame apart and the second falls at 1.5
    // frames, or 1.05 seconds.
    EXPECT_DOUBLE_EQ(st.times[1], 1 + (1.5 * 2 / 2) / 30);  // the angle is used as 720

    const double nested[] = {1, 2, 3, 4, 5};
    // Several incoming times pass through unchanged, although dizore_blur is on.
    EXPECT_EQ(layer_sample_times(nested, c, layer).times, std::vector<double>(nested, nested + 5));
}

TEST(SampleTimes, Echoes) {
    const auto c = render::testing::comp();
    const double t0[] = {2};
    struct Case {
        const char* name;
        std::vector<model::EffectNode> effects;
        std::vector<std::pair<double, double>> want;
    };
    // Echo i lies i times the spacing from time 2 and weighs decay to the power i. A count of 2.5
    // becomes 3, and a negative spacing looks back, from 2 to 1.
    const Case cases[] = {
        {"count rounds half up", {echo(2.5, 0.1, 0.5)}, {{2.1, 0.5}, {2.2, 0.25}, {2.3, 0.125}}},
        {"decay 0", {echo(3, 0.1, 0)}, {}},
        {"time 0 keeps the earlier list", {echo(1, 0.5, 0.5), echo(3, 0, 0.5)}, {{2.5, 0.5}}},
        {"the last wins", {echo(1, 0.5, 0.5), echo(1, -1, 0.5)}, {{1, 0.5}}},
        {"disabled", {echo(1, 0.5, 0.5, false)}, {}},
    };
    for (const Case& k : cases) {
        auto layer = render::testing::solid_layer(1);
        layer.effects = k.effects;
        const auto st = layer_sample_times(t0, c, layer);
        ASSERT_EQ(st.echoes.size(), k.want.size()) << k.name;
        for (std::size_t i = 0; i < k.want.size(); ++i) {
            EXPECT_NEAR(st.echoes[i].first, k.want[i].first, 1e-12) << k.name;
            EXPECT_DOUBLE_EQ(st.echoes[i].second, k.want[i].second) << k.name;
        }
    }

    auto layer = render::testing::solid_layer(1);
    layer.effects = {echo(16, 0.1, 0.7)};
    // The 15th echo, at about 0.0047, is still above 1/255, about 0.0039; the 16th, at about
    // 0.0033, is dropped.
    EXPECT_EQ(layer_sample_times(t0, c, layer).echoes.size(), 15u);  // 0.7^16 < 1/255
    layer.effects_on = false;
    EXPECT_TRUE(layer_sample_times(t0, c, layer).echoes.empty());
}

TEST(SampleTimes, PosterizeHoldsTheStep) {
    const auto c = render::testing::comp();
    struct Case {
        const char* name;
        double rate, lt, want_lt;
    };
    // Times are rounded down to a step: 0.49 * 12 = 5.88 gives step 5. With the cap, 0.0049 * 240
    // = 1.176 gives step 1; a rate of 1000 would have given 0.004.
    const Case cases[] = {
        {"on a step", 12, 0.5, 0.5},
        {"between steps", 12, 0.49, 5.0 / 12},
        {"rate too low is ignored", 0.05, 0.49, 0.49},
        {"rate capped at 240", 1000, 0.0049, 1.0 / 240},
    };
    for (const Case& k : cases) {
        auto layer = render::testing::solid_layer(1);
        layer.start = 1;
        layer.dizore_blur = true;
        layer.effects = {posterize(k.rate)};
        const double t0[] = {k.lt + 1};
        const auto st = layer_sample_times(t0, c, layer);
        // An ignored posterize leaves the 16 shutter samples in place, so there is no single held
        // time to compare.
        if (k.rate < 0.1) {
            EXPECT_EQ(st.times.size(), 16u) << k.name;
            continue;
        }
        ASSERT_EQ(st.times.size(), 1u) << k.name;
        EXPECT_NEAR(st.times[0], k.want_lt + 1, 1e-12) << k.name;
    }
}

}  // namespace
