// Writing an 8192 × 8192 RGBA picture of 16-bit samples (512 MiB) into a tile store with a
// 256 MiB budget, so that it spills to the scratch file, and reading every tile back.
// Against a bare loop that converts the same samples into one buffer and back.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "raster-core/tiled_region.hpp"
#include "support/paired.hpp"

namespace {

constexpr std::int32_t kSide = 8192;
// 32 tiles a side at the 256-pixel tile size that the sample count and the read rectangles spell
// out; the three must agree.
constexpr std::int32_t kTiles = kSide / raster_core::kTileSize;
constexpr std::size_t kTileSamples = 256 * 256 * 4;

// A smooth picture with a little grain, so that tiles compress as photographs do.
std::vector<float> tile_samples(std::int32_t tx, std::int32_t ty) {
    std::vector<float> samples(kTileSamples);
    // Seeding from the tile position makes the grain repeatable from one run to the next.
    std::uint32_t grain = std::uint32_t(tx * 7919 + ty * 104729);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        grain = grain * 1664525u + 1013904223u;
        const std::size_t pixel = i / 4;
        // A left-to-right ramp, the same in every row: for tx = 3 it climbs from 768 / 8192 =
        // 0.09375 to 1023 / 8192, about 0.125.
        const float base = float((pixel % 256) + std::size_t(tx) * 256) / float(kSide);
        // Every fourth sample is opaque alpha. The others add the generator's top four bits, 0 to
        // 15, over 4096, so at most about 0.0037.
        samples[i] = i % 4 == 3 ? 1.0f : base + float(grain >> 28) / 4096.0f;
    }
    return samples;
}

void BM_TileStoreWriteRead(benchmark::State& state) {
    // One tile is made before timing and written at all 1024 positions, which keeps the cost of
    // generating samples out of both sides.
    const std::vector<float> samples = tile_samples(3, 5);
    std::vector<std::uint16_t> bare(std::size_t(kSide) * kSide * 4);
    std::vector<float> back(kTileSamples);
    // Lives outside the lambda because the store does not outlast an iteration; it ends up holding
    // the last iteration's figure.
    std::uint64_t spilled = 0;
    bench::run_paired(
        state, "bare_copy",
        [&] {
            // A new store per iteration means no tiles carry over from the previous one; making
            // and releasing it counts in our time.
            auto store = raster_core::TileStore::make(std::nullopt, 256u << 20);
            raster_core::TiledImage picture(store, 0.0f, true, raster_core::ColorMode::Rgb, pictures::SampleKind::U16);
            for (std::int32_t ty = 0; ty < kTiles; ++ty) {
                for (std::int32_t tx = 0; tx < kTiles; ++tx) {
                    if (!raster_core::write_tile(picture, {tx, ty}, samples)) state.SkipWithError("write failed");
                }
            }
            // Reading waits until the whole picture is written, so the first tiles read are the
            // ones written longest ago.
            for (std::int32_t ty = 0; ty < kTiles; ++ty) {
                for (std::int32_t tx = 0; tx < kTiles; ++tx) {
                    // Tile (1, 2) gives x from 256 to 512 and y from 512 to 768.
                    const raster_core::PixelRect rect{tx * 256, ty * 256, tx * 256 + 256, ty * 256 + 256};
                    benchmark::DoNotOptimize(raster_core::read_region(picture, rect).value().samples.data());
                }
            }
            spilled = store->scratch_length();
        },
        [&] {
            for (std::size_t t = 0; t < std::size_t(kTiles) * kTiles; ++t) {
                std::uint16_t* to = bare.data() + t * kTileSamples;
                for (std::size_t i = 0; i < kTileSamples; ++i) {
                    // Adding 0.5 before truncation rounds to nearest. Samples must stay within 0
                    // to 1: 1.0 gives 65535.5, which still truncates to 65535.
                    to[i] = static_cast<std::uint16_t>(samples[i] * 65535.0f + 0.5f);
                }
            }
            for (std::size_t t = 0; t < std::size_t(kTiles) * kTiles; ++t) {
                const std::uint16_t* from = bare.data() + t * kTileSamples;
                // The factor is 1 / 65535, undoing the scaling above. Each tile overwrites the
                // same small buffer, as only the conversion matters.
                for (std::size_t i = 0; i < kTileSamples; ++i) back[i] = float(from[i]) * 1.5259022e-5f;
                benchmark::DoNotOptimize(back.data());
            }
        });
    // Counts about 67.1 Mpx per iteration once, although each pixel is both written and read in
    // that time.
    state.counters["Mpx/s"] =
        benchmark::Counter(double(kSide) * kSide * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
    state.counters["scratch_MiB"] = double(spilled) / double(1 << 20);
}

}  // namespace

BENCHMARK(BM_TileStoreWriteRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
