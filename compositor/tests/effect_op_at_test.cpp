/*
 * Checks how effect_op_at turns one model effect and a time into the operation the compositor
 * draws. Each test sets parameters on a model effect, converts it through op_of and compares the
 * fields that come out. Together they pin the cleaning of raw numbers (clamping, wrapping,
 * replacing what is not finite), the colour conversions, and which operation each effect kind
 * lands on. No picture is drawn here; the results are compared as plain values.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "compositor/effect_op.hpp"
#include "compositor/effect_op_at.hpp"
#include "model/effect.hpp"

namespace {

using namespace compositor;
namespace fx = model::effects;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A wrong alternative is recorded as a failure and a default Op is returned, so the caller's field
// checks still run instead of std::get throwing. ASSERT macros cannot serve here because they
// return void.
template <class Op>
Op op_of(const model::Effect& effect, double t = 0) {
    const EffectOp op = effect_op_at(effect, t);
    EXPECT_TRUE(std::holds_alternative<Op>(op)) << "operation " << op.index();
    return std::holds_alternative<Op>(op) ? std::get<Op>(op) : Op{};
}

// Infinity counts as no number, just like NaN: it becomes 0 and is then brought into the range,
// rather than being clamped to the upper end. So infinity gives blur 0, mosaic 1 and posterize 2,
// while the finite 5000 gives 1000, 1000 and 255.
TEST(EffectOpAt, NumbersAreClampedAndNaNIsZeroInRange) {
    // Exposure clamps at the 5 stops the kernel draws, so that one picture has one key.
    const struct {
        double in;
        float blur, mosaic, posterize, exposure;
    } cases[] = {
        {5000, 1000, 1000, 255, 5}, {-3, 0, 1, 2, -3}, {kNaN, 0, 1, 2, 0},
        {kInf, 0, 1, 2, 0},         {0, 0, 1, 2, 0},   {7.5, 7.5f, 7.5f, 7.5f, 5},
    };
    for (const auto& c : cases) {
        fx::Blur blur;
        blur.radius = c.in;
        EXPECT_EQ(op_of<ops::Blur>(blur).radius, c.blur) << c.in;
        fx::Mosaic mosaic;
        mosaic.size = c.in;
        EXPECT_EQ(op_of<ops::Mosaic>(mosaic).size, c.mosaic) << c.in;
        fx::Posterize posterize;
        posterize.levels = c.in;
        EXPECT_EQ(op_of<ops::Posterize>(posterize).levels, c.posterize) << c.in;
        fx::ColorCorrect correct;
        correct.exposure = c.in;
        EXPECT_EQ(op_of<ops::ColorCorrect>(correct).exposure, c.exposure) << c.in;
    }
}

// Hue wraps into one turn, while a twirl keeps its full turns and is only limited to 36000 degrees
// either way. 50000 is 138 turns (49680) and 320 degrees, so the hue is 320; -50000 leaves -320,
// which wraps to 40. Values that are not finite give 0 in both.
TEST(EffectOpAt, AnglesTurnOrClamp) {
    const struct {
        double in;
        float hue, twirl;
    } cases[] = {
        {-30, 330, -30}, {720, 0, 720}, {kInf, 0, 0}, {kNaN, 0, 0}, {50000, 320, 36000}, {-50000, 40, -36000},
    };
    for (const auto& c : cases) {
        fx::ColorCorrect correct;
        correct.hue = model::Angle{c.in};
        EXPECT_FLOAT_EQ(op_of<ops::ColorCorrect>(correct).hue, c.hue) << c.in;
        fx::Twirl twirl;
        twirl.angle = model::Angle{c.in};
        EXPECT_EQ(op_of<ops::Twirl>(twirl).angle, c.twirl) << c.in;
    }
}

TEST(EffectOpAt, WavePhaseAndTimecodeRate) {
    // The phase is speed times time, keeping only the fraction above the whole number below it. At
    // time 3, 0.25 gives 0.75, and -0.25 gives -0.75, which wraps to 0.25. The first entry spells
    // out std::pair because the braced ones after it take their type from it.
    for (const auto& [speed, phase] : {std::pair{0.25, 0.75f}, {-0.25, 0.25f}, {0.0, 0.0f}, {1e9, 0.0f}}) {
        fx::WaveWarp wave;
        wave.speed = speed;
        EXPECT_FLOAT_EQ(op_of<ops::WaveWarp>(wave, 3).phase, phase) << speed;
    }
    // The rate is held between 1 and 240, but NaN falls back to 30 instead of the lower bound. The
    // time is handed on unchanged.
    for (const auto& [fps, want] : {std::pair{0.0, 1.0f}, {kNaN, 30.0f}, {1000.0, 240.0f}, {25.0, 25.0f}}) {
        fx::Timecode timecode;
        timecode.fps = fps;
        const auto op = op_of<ops::Timecode>(timecode, 2.5);
        EXPECT_EQ(op.fps, want) << fps;
        EXPECT_EQ(op.time, 2.5);
    }
}

// The order is clamp, then sRGB to linear, then multiply by alpha. Green 0.5 becomes 0.2140411 in
// linear light and is halved by alpha 0.5; blue 2 is first cut to 1 and ends at 0.5.
TEST(EffectOpAt, ColoursPremultiplyLinearLight) {
    fx::DropShadow shadow;
    shadow.color = model::Color{1, 0.5, 2, 0.5};
    const Rgba c = op_of<ops::DropShadow>(shadow).color;
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_NEAR(c.g, 0.2140411f * 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);

    // The key colour is only clamped: 0.5 stays 0.5 instead of turning linear, and alpha 0 does
    // not blank it.
    fx::ChromaKey key;
    key.key = model::Color{0.5, kNaN, 1.5, 0};
    EXPECT_EQ(op_of<ops::ChromaKey>(key).key, (Rgb{0.5f, 0, 1}));

    // The colour reaches the operation only when use_color is set; otherwise the optional stays
    // empty even though the model holds a colour.
    fx::Glow glow;
    glow.color = model::Color{1, 1, 1, 1};
    EXPECT_FALSE(op_of<ops::Glow>(glow).color);
    glow.use_color = true;
    EXPECT_EQ(op_of<ops::Glow>(glow).color, (Rgba{1, 1, 1, 1}));
}

// Positions are limited to a million and sizes to between 0 and 100000, each axis on its own, so a
// NaN in y leaves x as it was clamped.
TEST(EffectOpAt, PointsSizesPinsAndCounts) {
    fx::BlurArea area;
    area.center = model::Vec2{2e6, kNaN};
    area.size = model::Vec2{-5, 2e5};
    const auto blur = op_of<ops::BlurArea>(area);
    EXPECT_EQ(blur.center, (Point{1000000, 0}));
    EXPECT_EQ(blur.size, (Point{0, 100000}));

    fx::Puppet puppet;
    // Of 20 pins the first 15 survive in their order, so index 14 is the last and must still hold
    // the values written for pin 14.
    puppet.pins.resize(20);
    for (std::size_t i = 0; i < puppet.pins.size(); ++i) {
        puppet.pins[i].from = {double(i), 0};
        puppet.pins[i].to = model::Vec2{double(i), 1};
    }
    const auto pins = op_of<ops::Puppet>(puppet).pins;
    ASSERT_EQ(pins.size(), 15u);
    EXPECT_EQ(pins[14].rest, (Point{14, 0}));
    EXPECT_EQ(pins[14].current, (Point{14, 1}));

    fx::FractalNoise noise;
    // Octaves are a whole number: 2.5 gives 3, where rounding halves to even would give 2.
    noise.complexity = 2.5;
    EXPECT_EQ(std::get<ops::NoiseLook>(op_of<ops::Paint>(noise).look).octaves, 3u);
}

// Every corner and colour gets a value of its own, so two swapped fields cannot pass unnoticed.
// The tritone values also show that these colours stay as given: 0.25 is not turned linear.
TEST(EffectOpAt, FieldsReadTheParametersTheyNameInTheirOrder) {
    fx::CornerPin pin;
    pin.top_left = model::Vec2{1, 2};
    pin.top_right = model::Vec2{3, 4};
    pin.bottom_left = model::Vec2{5, 6};
    pin.bottom_right = model::Vec2{7, 8};
    EXPECT_EQ(op_of<ops::CornerPin>(pin).corners, (std::array<Point, 4>{{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}));

    fx::Tritone tritone;
    tritone.shadows = model::Color{0.25, 0, 0, 1};
    tritone.midtones = model::Color{0, 0.5, 0, 1};
    tritone.highlights = model::Color{0, 0, 0.75, 1};
    EXPECT_EQ(op_of<ops::ToneMap>(tritone).colors, (std::vector<Rgb>{{0.25f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.75f}}));

    fx::GradientRamp ramp;
    ramp.start_color = model::Color{1, 0, 0, 1};
    ramp.end_color = model::Color{0, 0, 1, 1};
    const auto look = std::get<ops::RampLook>(op_of<ops::Paint>(ramp).look);
    EXPECT_EQ(look.from, (Rgb{1, 0, 0}));
    EXPECT_EQ(look.to, (Rgb{0, 0, 1}));

    fx::Checkerboard checkers;
    checkers.first = model::Color{0.5, 0.5, 0.5, 1};
    EXPECT_EQ(std::get<ops::CheckersLook>(op_of<ops::Paint>(checkers).look).a, (Rgb{0.5f, 0.5f, 0.5f}));

    fx::LensFlare flare;
    flare.color = model::Color{1, 1, 1, 0.5};
    EXPECT_EQ(op_of<ops::LensFlare>(flare).color, (Rgb{0.5f, 0.5f, 0.5f})) << "linear light, premultiplied";

    fx::Lut lut;
    // The table is compared by pointer, so the operation has to refer to the very table the model
    // holds, along with its id.
    lut.lut.lut = std::make_shared<const color_core::Lut>();
    lut.lut.id[0] = 5;
    const auto table = op_of<ops::Lut>(lut);
    EXPECT_EQ(table.lut, lut.lut.lut);
    EXPECT_EQ(table.id, lut.lut.id);
}

TEST(EffectOpAt, KindsShareAndPassThrough) {
    // The index is the position in the EffectOp variant. Adding an alternative ahead of one of
    // these shifts the numbers expected below.
    const auto pass = [](const model::Effect& e) { return effect_op_at(e, 0).index(); };
    EXPECT_EQ(pass(fx::Echo{}), 47u);
    EXPECT_EQ(pass(fx::PosterizeTime{}), 47u);
    EXPECT_EQ(pass(fx::Cutout{}), 47u);
    // Tint and Tritone share one operation and differ only in the number of colours, two or three.
    EXPECT_EQ(op_of<ops::ToneMap>(fx::Tint{}).colors.size(), 2u);
    EXPECT_EQ(op_of<ops::ToneMap>(fx::Tritone{}).colors.size(), 3u);
    EXPECT_EQ(op_of<ops::Paint>(fx::Checkerboard{}).look.index(), 3u);
    EXPECT_EQ(op_of<ops::Wipe>(fx::BlockDissolve{}).form.index(), 2u);
    EXPECT_EQ(pass(fx::Transform{}), 38u);
    EXPECT_EQ(pass(fx::CornerPin{}), 36u);
    EXPECT_EQ(pass(fx::Puppet{}), 37u);
}

}  // namespace
