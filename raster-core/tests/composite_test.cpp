/*
 * Composites small hand-built documents over a canvas rectangle and checks the pixels that come
 * out. Most tests go through `flatten`, which starts from a transparent backdrop, lets
 * `composite_layers` draw into it in place and returns it. Layers are listed from the bottom up,
 * take straight colours and yield colours premultiplied by alpha, so expected values are already
 * scaled by it. Where a picture is rendered in parts or by another route, the comparison is exact,
 * because a pixel must not depend on the rectangle it was rendered with.
 */
#include <thread>

#include <gtest/gtest.h>

#include "raster-core/composite.hpp"
#include "raster_builders.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using model::BlendMode;
using raster_core::PsdLayer;

// Answers for whatever rectangle it is asked about with the same transparency that `flatten`
// starts from. It has four channels to match the RGB documents used here.
const BackdropSource kTransparent = [](const PixelRect& r) {
    return pictures::new_float_image(r.width(), r.height(), 4, 0);
};

// The document's layers composited over `rect` onto transparency.
pictures::FloatImage flatten(const raster_core::PsdDocument& doc, const PixelRect& rect) {
    pictures::FloatImage out = transparent_backdrop(doc, rect).value();
    // A failure is recorded without leaving the function, so the caller still receives a picture
    // to compare.
    EXPECT_TRUE(composite_layers(doc, doc.layers, rect, out, kTransparent));
    return out;
}

// Copies the pixel out, so the result stays valid when `image` is a temporary, as in
// at(flatten(...), 1, 1).
std::vector<float> at(const pictures::FloatImage& image, std::size_t x, std::size_t y) {
    return {image.pixel(x, y), image.pixel(x, y) + image.channels};
}

void expect_near(const std::vector<float>& got, const std::vector<float>& want) {
    // The loop indexes `want` by the length of `got`, so the lengths must agree first. The
    // assertion only returns from this helper; the calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
}

// The 4 × 4 picture at the origin covers the small canvases completely, so any pixel can be
// checked. Its tiles go into the store of `doc`.
PsdLayer colour_layer(const raster_core::PsdDocument& doc, std::vector<float> straight,
                      BlendMode blend = BlendMode::Normal, float opacity = 1) {
    return pixel_layer(rgba_picture(doc.store, 0, 0, solid(4, 4, std::move(straight))), blend, opacity);
}

TEST(Composite, EmptyListLeavesTheBackdrop) {
    const auto doc = rgb_document(4, 4);
    pictures::FloatImage backdrop = solid(4, 4, {0.1f, 0.2f, 0.3f, 0.5f});
    const pictures::FloatImage before = backdrop;
    EXPECT_TRUE(composite_layers(doc, {}, {0, 0, 4, 4}, backdrop, kTransparent));
    EXPECT_EQ(backdrop, before);
}

TEST(Composite, OpacityAndBlendModes) {
    auto doc = rgb_document(4, 4);
    doc.layers = {colour_layer(doc, {0, 0, 0, 1}), colour_layer(doc, {1, 1, 1, 1}, BlendMode::Normal, 0.5f)};
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 1, 1), {0.5f, 0.5f, 0.5f, 1});
    // Multiply works per channel over the opaque grey: 0.5 · 0.5 = 0.25, 0.5 · 0.2 = 0.1 and 0.5 ·
    // 1 = 0.5.
    doc.layers = {colour_layer(doc, {0.5f, 0.5f, 0.5f, 1}), colour_layer(doc, {0.5f, 0.2f, 1, 1}, BlendMode::Multiply)};
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 0, 0), {0.25f, 0.1f, 0.5f, 1});
    // Over transparency a blend mode draws the source as it is.
    doc.layers = {colour_layer(doc, {0.5f, 0.2f, 1, 0.5f}, BlendMode::Multiply)};
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 0, 0), {0.25f, 0.1f, 0.5f, 0.5f});
}

TEST(Composite, ClippingRuns) {
    auto doc = rgb_document(4, 4);
    PsdLayer clipped = colour_layer(doc, {1, 0, 0, 1});
    clipped.clipping = true;
    PsdLayer base = colour_layer(doc, {0, 0, 1, 0.25f});
    doc.layers = {base, clipped};
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 2, 2), {0.25f, 0, 0, 0.25f});  // colour changes, alpha stays
    doc.layers[0].visible = false;
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 2, 2), {0, 0, 0, 0});  // a hidden base hides its clipped layers
    // Inverting green gives magenta, {1, 0, 1}. Had the clipped red been drawn over it, blue would
    // be 0.
    doc.layers = {colour_layer(doc, {0, 1, 0, 1}), PsdLayer{.content = raster_core::Adjustment{adjust::Invert{}}},
                  clipped};
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 2, 2), {1, 0, 1, 1});  // not drawn over an adjustment base
}

TEST(Composite, DissolveIsStableAcrossTiles) {
    auto doc = rgb_document(512, 512);
    doc.layers = {pixel_layer(rgba_picture(doc.store, 0, 0, solid(512, 512, {1, 1, 1, 1})), BlendMode::Dissolve, 0.5f)};
    const pictures::FloatImage whole = flatten(doc, {0, 0, 512, 512});
    std::size_t drawn = 0;
    // Dissolve draws a pixel whole or leaves it out, so at opacity 0.5 about half of the 262144
    // pixels should have an alpha of exactly 1.
    for (std::size_t p = 0; p < whole.pixels(); ++p) drawn += whole.samples[p * 4 + 3] == 1.0f;
    EXPECT_NEAR(double(drawn) / double(whole.pixels()), 0.5, 0.01);
    for (const PixelRect tile :
         {PixelRect{0, 0, 256, 256}, PixelRect{256, 256, 512, 512}, PixelRect{100, 300, 140, 317}}) {
        // The third rectangle starts away from any multiple of 256, so the choice of pixels has to
        // follow canvas coordinates, not positions within the rectangle.
        const pictures::FloatImage part = flatten(doc, tile);
        EXPECT_EQ(part, pictures::crop_float_image(whole, std::size_t(tile.x0), std::size_t(tile.y0), tile.width(),
                                                   tile.height()));
    }
    doc.layers[0].opacity = 1;
    const pictures::FloatImage full = flatten(doc, {0, 0, 64, 64});
    // At full opacity no pixel may drop out, whatever threshold it is given.
    for (std::size_t p = 0; p < full.pixels(); ++p) ASSERT_EQ(full.samples[p * 4 + 3], 1.0f);
}

TEST(Composite, Groups) {
    auto doc = rgb_document(4, 4);
    const PsdLayer below = colour_layer(doc, {0.4f, 0.4f, 0.4f, 1});
    const PsdLayer screen = colour_layer(doc, {0.5f, 0.5f, 0.5f, 1}, BlendMode::Screen);
    doc.layers = {below, screen};
    // Screening 0.5 onto 0.4 gives 0.4 + 0.5 - 0.2 = 0.7, which tells this result apart from the
    // isolated 0.5 below.
    const pictures::FloatImage direct = flatten(doc, {0, 0, 4, 4});
    PsdLayer group{.content = raster_core::content::Group{{screen}}};
    group.blend = BlendMode::PassThrough;
    doc.layers = {below, group};
    EXPECT_EQ(flatten(doc, {0, 0, 4, 4}), direct);  // pass-through: the children see the backdrop
    doc.layers[1].blend = BlendMode::Normal;
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 0, 0), {0.5f, 0.5f, 0.5f, 1});  // isolated: screen onto nothing
    // At opacity 0 the clipped layer adds no colour itself, so the change from 0.7 to 0.5 comes
    // only from the group being isolated.
    PsdLayer clipped = colour_layer(doc, {1, 0, 0, 1}, BlendMode::Normal, 0.0f);
    clipped.clipping = true;
    doc.layers = {below, group, clipped};
    doc.layers[1].blend = BlendMode::PassThrough;
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 0, 0), {0.5f, 0.5f, 0.5f, 1});  // with a clipped layer: isolated
}

TEST(Composite, AdjustmentLayers) {
    auto doc = rgb_document(4, 4);
    PsdLayer invert{.content = raster_core::Adjustment{adjust::Invert{}}, .opacity = 0.5f};
    doc.layers = {colour_layer(doc, {0.2f, 0.4f, 1, 1}), invert};
    // Half of each inverted value mixes with half of the original: (0.2 + 0.8) / 2, (0.4 + 0.6) /
    // 2 and (1 + 0) / 2 all give 0.5.
    expect_near(at(flatten(doc, {0, 0, 4, 4}), 0, 0), {0.5f, 0.5f, 0.5f, 1});
}

TEST(Composite, ShadowsHighlightsReadsBeyondTheCanvasEdge) {
    auto doc = rgb_document(256, 256);
    // Dark pixels only beyond the canvas, to the left of it.
    pictures::FloatImage outside = solid(200, 256, {0, 0, 0, 1});
    doc.layers = {pixel_layer(rgba_picture(doc.store, -200, 0, outside)),
                  pixel_layer(rgba_picture(doc.store, 0, 0, solid(256, 256, {0.5f, 0.5f, 0.5f, 1}))),
                  PsdLayer{.content = raster_core::Adjustment{adjust::ShadowsHighlights{100, 0}}}};
    doc.layers[1].opacity = 1;
    const pictures::FloatImage image = flatten(doc, {0, 0, 256, 256});
    // The border beyond the left edge darkens the surround there, so shadows lift more.
    EXPECT_GT(at(image, 0, 128)[0], at(image, 255, 128)[0] + 0.01f);
    // The margin is how far beyond a rectangle pixels are needed. Margins of stacked adjustments
    // add up, since the upper one reads pixels that the lower one must first compute from its own
    // surround: 5 + 91 + 91 = 187.
    EXPECT_EQ(layer_margin(0, doc.layers[2]), 91);
    PsdLayer group{.content = raster_core::content::Group{{doc.layers[2], doc.layers[2]}}};
    group.blend = BlendMode::PassThrough;
    EXPECT_EQ(layer_margin(5, group), 187);
}

TEST(Composite, ShadowsHighlightsAgainstTheLargestCoordinate) {
    // The same picture and rectangle once near the origin and once against the largest
    // coordinate: nothing lies beyond either picture's right edge, so both read alike.
    const auto shadows_lifted = [](std::int32_t right) {
        auto doc = rgb_document(256, 256);
        pictures::FloatImage pixels = solid(300, 300, {0.5f, 0.5f, 0.5f, 1});
        for (std::size_t y = 0; y < 300; ++y) {
            for (std::size_t x = 0; x < 100; ++x) std::fill_n(pixels.pixel(x, y), 3, 0.0f);
        }
        doc.layers = {pixel_layer(rgba_picture(doc.store, right - 300, 0, pixels)),
                      PsdLayer{.content = raster_core::Adjustment{adjust::ShadowsHighlights{100, 0}}}};
        // The right edge is exclusive, so INT32_MAX is the largest it can be. Widening this
        // rectangle by the margin must stop there, as adding 91 would overflow.
        return flatten(doc, {right - 4, 100, right, 104});
    };
    const pictures::FloatImage near = shadows_lifted(4);
    // Shows that the adjustment really lifts the grey, so that the equality below does not merely
    // compare two untouched pictures.
    EXPECT_GT(at(near, 3, 0)[0], 0.5f);
    EXPECT_EQ(shadows_lifted(INT32_MAX), near);
}

// Rectangles composited on threads of their own share the tile store and the masks'
// prepared outlines; run it under ThreadSanitizer.
TEST(Composite, RectanglesOnSeveralThreads) {
    auto doc = rgb_document(512, 512);
    // The limit is the bytes of four 256 × 256 tiles of four floats, while the two large layers
    // cover eight. The store is replaced before any layer is built because their pictures are
    // placed in it.
    doc.store = TileStore::make(std::nullopt, 4 * 256 * 256 * 16);  // small enough to spill
    PsdLayer masked = pixel_layer(rgba_picture(doc.store, 0, 0, solid(512, 512, {0.2f, 0.6f, 0.9f, 1})));
    // The triangle reaches into all four quadrants, so each thread needs part of the same outline.
    masked.vector_mask =
        raster_core::LayerVectorMask{{model::vector::MoveTo{{10, 10}}, model::vector::LineTo{{500, 40}},
                                      model::vector::LineTo{{300, 480}}, model::vector::ClosePath{}}};
    doc.layers = {pixel_layer(rgba_picture(doc.store, 0, 0, solid(512, 512, {0.5f, 0.5f, 0.5f, 1}))), masked,
                  colour_layer(doc, {1, 0, 0, 0.5f}, BlendMode::Multiply)};
    const pictures::FloatImage whole = flatten(doc, {0, 0, 512, 512});
    std::vector<pictures::FloatImage> parts(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < parts.size(); ++t) {
        // `t` is captured by value because the loop moves on while the thread runs. Each thread
        // writes only its own element of `parts`, which is sized beforehand and never grows.
        threads.emplace_back([&, t] {
            const auto x = std::int32_t(t % 2) * 256, y = std::int32_t(t / 2) * 256;
            parts[t] = flatten(doc, {x, y, x + 256, y + 256});
        });
    }
    // All threads must finish before `parts` is read, and a std::thread destroyed while still
    // joinable would end the program.
    for (auto& thread : threads) thread.join();
    for (std::size_t t = 0; t < parts.size(); ++t) {
        EXPECT_EQ(parts[t], pictures::crop_float_image(whole, t % 2 * 256, t / 2 * 256, 256, 256)) << t;
    }
}

TEST(Composite, EmptyRectangles) {
    auto doc = rgb_document(4, 4);
    PsdLayer masked = colour_layer(doc, {1, 1, 1, 1});
    masked.vector_mask = raster_core::LayerVectorMask{{model::vector::MoveTo{{0, 0}}, model::vector::LineTo{{4, 4}}}};
    // This adjustment reads a surround, so an empty rectangle must stay empty even though a margin
    // would widen it.
    doc.layers = {masked, PsdLayer{.content = raster_core::Adjustment{adjust::ShadowsHighlights{50, 50}}},
                  PsdLayer{.content = raster_core::PsdFill{raster_core::SolidFill{{1, 0, 0}}}}};
    for (const PixelRect rect : {PixelRect{2, 2, 2, 6}, PixelRect{INT32_MAX, 0, INT32_MAX, 1}}) {
        EXPECT_EQ(flatten(doc, rect).samples.size(), 0u);
    }
}

}  // namespace
