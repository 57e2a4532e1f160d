#include <cmath>

#include <gtest/gtest.h>

#include "pattern_sampler.hpp"
#include "raster-core/fill.hpp"
#include "raster_builders.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using raster_core::GradientFill;
using raster_core::GradientStyle;

// Black at 0 to white at 1, one grey channel: the colour is the gradient position.
GradientFill ramp(float angle, GradientStyle style = GradientStyle::Linear, float scale = 100) {
    return GradientFill{.color_stops = {{{0}, 0}, {{1}, 1}}, .angle = angle, .scale = scale, .style = style};
}

float at(const pictures::FloatImage& image, std::size_t x, std::size_t y) { return image.pixel(x, y)[0]; }

TEST(Fill, LinearGradients) {
    const pictures::FloatImage across = render_fill(ramp(0), {0, 0, 100, 1}, 1, 100, 1).value();
    EXPECT_NEAR(at(across, 0, 0), 0.005f, 1e-6f);
    EXPECT_NEAR(at(across, 99, 0), 0.995f, 1e-6f);
    EXPECT_EQ(across.pixel(0, 0)[1], 1.0f);  // no opacity stops: opaque
    const pictures::FloatImage up = render_fill(ramp(90), {0, 0, 1, 50}, 1, 1, 50).value();
    EXPECT_NEAR(at(up, 0, 0), 1 - 0.5f / 50, 1e-5f);
    EXPECT_NEAR(at(up, 0, 49), 0.5f / 50, 1e-5f);
}

TEST(Fill, GradientStyles) {
    // Over 100 × 100 at angle 0 the length is 100: position by distance from the centre.
    const struct {
        GradientStyle style;
        float scale;
        std::size_t x, y;
        float t;
    } cases[] = {
        {GradientStyle::Radial, 100, 74, 49, 0.5f},    {GradientStyle::Radial, 200, 74, 49, 0.25f},  // twice the radius
        {GradientStyle::Reflected, 100, 24, 10, 0.5f}, {GradientStyle::Diamond, 100, 62, 62, 0.5f},
        {GradientStyle::Angle, 100, 49, 10, 0.25f},  // straight up from the centre
        {GradientStyle::Angle, 100, 10, 49, 0.5f},
    };
    for (const auto& c : cases) {
        const pictures::FloatImage image =
            render_fill(ramp(0, c.style, c.scale), {0, 0, 100, 100}, 1, 100, 100).value();
        EXPECT_NEAR(at(image, c.x, c.y), c.t, 0.011f) << int(c.style) << " at " << c.x << "," << c.y;
    }
}

TEST(Fill, StopsInAnyOrderAndReverse) {
    GradientFill shuffled{.color_stops = {{{1}, 1}, {{0}, 0}, {{0.2f}, 0.5f}}, .angle = 0};
    GradientFill sorted{.color_stops = {{{0}, 0}, {{0.2f}, 0.5f}, {{1}, 1}}, .angle = 0};
    EXPECT_EQ(render_fill(shuffled, {0, 0, 100, 1}, 1, 100, 1).value(),
              render_fill(sorted, {0, 0, 100, 1}, 1, 100, 1).value());
    GradientFill single{.color_stops = {{{0.3f, 0.6f, 0.9f}, 0.4f}}, .opacity_stops = {{0.5f, 0.25f}}, .reverse = true};
    const pictures::FloatImage one = render_fill(single, {0, 0, 4, 4}, 3, 4, 4).value();
    EXPECT_EQ(std::vector<float>(one.pixel(3, 3), one.pixel(3, 3) + 4), (std::vector<float>{0.3f, 0.6f, 0.9f, 0.25f}));
    GradientFill fade{.color_stops = {{{1}, 0}}, .opacity_stops = {{1, 0}, {0, 1}}, .angle = 0};
    EXPECT_NEAR(render_fill(fade, {0, 0, 100, 1}, 1, 100, 1).value().pixel(99, 0)[1], 0.005f, 1e-5f);
}

TEST(Fill, SolidAndEmpty) {
    const pictures::FloatImage image = render_fill(raster_core::SolidFill{{0.5f}}, {-5, -5, -3, -4}, 3, 10, 10).value();
    EXPECT_EQ(image.samples, (std::vector<float>{0.5f, 0, 0, 1, 0.5f, 0, 0, 1}));
    EXPECT_EQ(render_fill(raster_core::SolidFill{{1}}, {7, 0, 7, 9}, 1, 10, 10).value().samples.size(), 0u);
}

TEST(Fill, PatternsRepeatFromTheCanvasOrigin) {
    auto store = unlimited_store();
    pictures::FloatImage stripes = pictures::new_float_image(10, 1, 4, 1.0f);
    for (std::size_t x = 0; x < 10; ++x) stripes.pixel(x, 0)[0] = float(x) / 10;
    const raster_core::PatternFill fill{rgba_picture(store, 0, 0, stripes), 10, 1, 1};
    for (const PixelRect rect :
         {PixelRect{0, 0, 30, 2}, PixelRect{-25, 3, 5, 4}, PixelRect{1 << 20, 9, (1 << 20) + 30, 10}}) {
        const pictures::FloatImage image = render_fill(fill, rect, 3, 1, 1).value();
        for (std::size_t x = 0; x < image.width; ++x) {
            const std::int64_t canvas = std::int64_t(rect.x0) + std::int64_t(x);
            EXPECT_FLOAT_EQ(image.pixel(x, 0)[0], float(((canvas % 10) + 10) % 10) / 10) << canvas;
            EXPECT_EQ(image.pixel(x, 0)[3], 1.0f);
        }
    }
    // A pattern larger than its picture reads the picture's fill beyond it.
    const raster_core::PatternFill large{rgba_picture(store, 0, 0, stripes), 1u << 30, 1u << 30, 1};
    EXPECT_EQ(render_fill(large, {300, 0, 301, 1}, 3, 1, 1).value().samples, (std::vector<float>{0, 0, 0, 0}));
}

TEST(Fill, PatternsLargerThanATile) {
    // Each pattern pixel holds its own coordinates; a small scale makes neighbouring
    // canvas pixels land in different tiles of the pattern.
    auto store = unlimited_store();
    pictures::FloatImage picture = pictures::new_float_image(600, 300, 4, 1.0f);
    for (std::size_t y = 0; y < 300; ++y) {
        for (std::size_t x = 0; x < 600; ++x) {
            picture.pixel(x, y)[0] = float(x);
            picture.pixel(x, y)[1] = float(y);
        }
    }
    const raster_core::PatternFill fill{rgba_picture(store, 0, 0, picture), 600, 300, 0.3f};
    const PixelRect rect{-50, -40, 50, 40};
    const pictures::FloatImage image = render_fill(fill, rect, 3, 1, 1).value();
    const auto wrapped = [](std::int64_t v, double period) {
        const double r = std::fmod(double(v) / double(0.3f), period);
        return std::floor(r < 0 ? r + period : r);
    };
    for (std::size_t y = 0; y < image.height; ++y) {
        for (std::size_t x = 0; x < image.width; ++x) {
            ASSERT_EQ(image.pixel(x, y)[0], wrapped(rect.x0 + std::int64_t(x), 600)) << x << "," << y;
            ASSERT_EQ(image.pixel(x, y)[1], wrapped(rect.y0 + std::int64_t(y), 300)) << x << "," << y;
        }
    }
}

TEST(Fill, APatternHoldsOnlyItsLastTiles) {
    // One row of pattern pixels across more tiles than a sampler holds, each holding its column.
    auto store = unlimited_store();
    constexpr std::int32_t tiles = std::int32_t(kPatternTilesHeld) + 4;
    pictures::FloatImage row = pictures::new_float_image(std::size_t(tiles) * kTileSize, 1, 4, 1.0f);
    for (std::size_t x = 0; x < row.width; ++x) row.pixel(x, 0)[0] = float(x);
    const TiledImage picture = rgba_picture(store, 0, 0, row);
    PatternSampler sampler(picture, std::uint32_t(row.width), 1);
    // Through every tile and back, so that the tiles first held must be read again.
    for (const std::int32_t step : {1, -1}) {
        for (std::int32_t i = 0; i < tiles; ++i) {
            const std::int32_t t = step > 0 ? i : tiles - 1 - i;
            for (const std::int32_t x : {t * kTileSize + 7, t * kTileSize + 200, t * kTileSize + 7}) {
                ASSERT_EQ(sampler.pixel(x, 0)[0], float(x)) << x;
                ASSERT_EQ(sampler.pixel(x, 0)[3], 1.0f) << x;
            }
        }
    }
    // Held samples are shared with the tile and with the sampler: count the tiles whose
    // samples have a third owner besides the tile and this read.
    std::size_t held = 0;
    for (std::int32_t t = 0; t < tiles; ++t) held += read_tile(*picture.tile({t, 0})).use_count() > 2 ? 1 : 0;
    EXPECT_EQ(held, kPatternTilesHeld);
}

}  // namespace
