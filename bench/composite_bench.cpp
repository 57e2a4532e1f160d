// Compositing a 20-layer tree over a 4096 × 4096 RGB canvas, tile by tile on every core:
// 16 picture layers in several blend modes (one dissolving, two in a pass-through group,
// one clipped), a fill, a levels adjustment and a hue/saturation adjustment. Against a
// bare loop that lays 20 straight layers over each other with the normal formula on the
// same threads.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "raster-core/composite.hpp"
#include "raster-core/tiled_region.hpp"
#include "support/paired.hpp"

namespace {

using model::BlendMode;
using raster_core::PsdLayer;

// The side must stay a multiple of 256, since pictures are painted and composited in whole
// 256-pixel tiles: 4096 / 256 gives 16 tiles a side, 256 in all. The division would drop a
// remainder that Mpx/s still counts.
constexpr std::int32_t kSide = 4096;
constexpr std::int32_t kTiles = kSide / 256;
// Sets the passes of the bare loop and the blue step in layer_picture, but not the tree:
// document() reaches 20 by hand with 14 pictures, the group and its two children, the fill and two
// adjustments.
constexpr int kLayers = 20;

raster_core::TiledImage layer_picture(const std::shared_ptr<raster_core::TileStore>& store, int n) {
    raster_core::TiledImage picture(store, 0.0f, true, raster_core::ColorMode::Rgb, pictures::SampleKind::U8);
    std::vector<float> tile(picture.tile_samples());
    for (std::size_t i = 0; i < tile.size(); i += 4) {
        const std::size_t x = (i / 4) % 256, y = (i / 4) / 256;
        // Shifting by n makes the pictures differ, and the modulo keeps values within 0 to 1: for
        // n = 2 and x = 250, 276 wraps to 20, giving 20 / 255.
        tile[i] = float((x + std::size_t(n) * 13) % 256) / 255;
        tile[i + 1] = float((y + std::size_t(n) * 29) % 256) / 255;
        tile[i + 2] = float(n) / kLayers;
        tile[i + 3] = 0.4f + 0.5f * float((x ^ y) % 64) / 64;
    }
    for (std::int32_t ty = 0; ty < kTiles; ++ty) {
        for (std::int32_t tx = 0; tx < kTiles; ++tx) (void)raster_core::write_tile(picture, {tx, ty}, tile);
    }
    return picture;
}

raster_core::PsdDocument document() {
    raster_core::PsdDocument doc{.store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget),
                                 .width = kSide,
                                 .height = kSide};
    const BlendMode modes[] = {BlendMode::Normal,    BlendMode::Multiply, BlendMode::Screen,     BlendMode::Overlay,
                               BlendMode::SoftLight, BlendMode::Color,    BlendMode::Luminosity, BlendMode::Difference};
    for (int n = 0; n < 16; ++n) {
        PsdLayer layer{.content = raster_core::content::Pixels{layer_picture(doc.store, n)}, .opacity = 0.8f};
        layer.blend = n == 5 ? BlendMode::Dissolve : modes[n % 8];
        layer.clipping = n == 9;
        doc.layers.push_back(std::move(layer));
    }
    // The group takes copies of layers 14 and 15, so it must be built before the erase below
    // removes them from the top level.
    PsdLayer group{.content = raster_core::content::Group{{doc.layers[14], doc.layers[15]}}};
    group.blend = BlendMode::PassThrough;
    doc.layers.erase(doc.layers.begin() + 14, doc.layers.end());
    doc.layers.push_back(std::move(group));
    doc.layers.push_back(PsdLayer{.content = raster_core::PsdFill{raster_core::GradientFill{
                                      .color_stops = {{{1, 0, 0}, 0}, {{0, 0, 1}, 1}}, .angle = 30}},
                                  .opacity = 0.3f});
    doc.layers.push_back(
        PsdLayer{.content = raster_core::Adjustment{raster_core::adjust::Levels{{{0.1f, 0.9f, 1.2f, 0, 1}}}}});
    doc.layers.push_back(PsdLayer{.content = raster_core::Adjustment{raster_core::adjust::HueSaturation{20, 10, 0}}});
    return doc;
}

// Runs body(tile index) for every tile on every core.
template <class Body>
void every_tile(const Body& body) {
    // The threads share this counter. Each next++ hands out a different index, so no tile runs
    // twice and a slow tile holds up only its own thread.
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    // hardware_concurrency() may return 0 when the count is unknown; the max still leaves one
    // worker.
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) {
        threads.emplace_back([&] {
            for (int i = next++; i < kTiles * kTiles; i = next++) body(i);
        });
    }
    // The workers hold references to next and body, so they must end before this function returns.
    for (auto& thread : threads) thread.join();
}

void BM_CompositeLayerTree(benchmark::State& state) {
    static const raster_core::PsdDocument doc = document();
    const raster_core::BackdropSource transparent = raster_core::transparent_source(doc);
    // The bare loop's layers: straight RGBA floats of one tile, laid over each other.
    std::vector<std::vector<float>> bare_layers;
    // The tree has 16 different pictures, so passes 16 to 19 reuse pictures 0 to 3. One tile is
    // enough, as a picture repeats the same tile everywhere.
    for (int n = 0; n < kLayers; ++n) {
        bare_layers.push_back(
            raster_core::read_region(layer_picture(doc.store, n % 16), {0, 0, 256, 256}).value().samples);
    }
    bench::run_paired(
        state, "bare_over",
        [&] {
            every_tile([&](int i) {
                // Tile indices run row by row: i = 18 is column 2, row 1, so x spans 512 to 768
                // and y 256 to 512.
                const raster_core::PixelRect rect{(i % kTiles) * 256, (i / kTiles) * 256, (i % kTiles) * 256 + 256,
                                                  (i / kTiles) * 256 + 256};
                pictures::FloatImage out = raster_core::transparent_backdrop(doc, rect).value();
                benchmark::DoNotOptimize(raster_core::composite_layers(doc, doc.layers, rect, out, transparent));
                benchmark::DoNotOptimize(out.samples.data());
            });
        },
        [&] {
            // The index goes unused: the same 20 source tiles serve all 256 calls, which keeps the
            // work per tile equal without reading a full canvas.
            every_tile([&](int) {
                std::vector<float> out(256 * 256 * 4, 0.0f);
                for (const auto& layer : bare_layers) {
                    for (std::size_t p = 0; p < out.size(); p += 4) {
                        const float a = layer[p + 3];
                        // The sum starts at zero and gathers colour already weighted by alpha, so
                        // no division is needed. Two layers of alpha 0.5 give 0.5, then 0.75.
                        for (std::size_t k = 0; k < 3; ++k) out[p + k] = out[p + k] * (1 - a) + layer[p + k] * a;
                        out[p + 3] = out[p + 3] * (1 - a) + a;
                    }
                }
                benchmark::DoNotOptimize(out.data());
            });
        });
    state.counters["Mpx/s"] =
        benchmark::Counter(double(kSide) * kSide * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_CompositeLayerTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
