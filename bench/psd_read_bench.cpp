// Reading a 4096 × 4096 RGB PSD of 16-bit samples with 20 layers of 1024 × 1024 pixels
// (PackBits channels, as layered files usually store them) into tiles of a document's
// tile store, against a bare loop that unpacks the same channel bytes into one float
// buffer per layer. The layer-tree reader runs on its caller's thread, so both use one core.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "psd/layer_tree_reader.hpp"
#include "support/paired.hpp"
#include "support/psd_bench_file.hpp"

namespace {

using namespace bench::psd_file;

// The reference: the same PackBits rows unpacked and converted, interleaved into one
// buffer per layer.
void bare_unpack(const BenchFile& f, std::vector<float>& pixels, std::vector<std::uint8_t>& row) {
    for (int l = 0; l < kLayers; ++l) {
        for (int c = 0; c < kChannels; ++c) {
            const Buffer& plane = f.planes[std::size_t(l * kChannels + c)];
            const std::uint8_t* table = plane.data() + 2;
            const std::uint8_t* in = table + kSide * 2;
            for (std::uint32_t y = 0; y < kSide; ++y) {
                const std::size_t count = std::size_t(table[2 * y]) << 8 | table[2 * y + 1];
                std::size_t i = 0, o = 0;
                while (i < count) {
                    const auto h = std::int8_t(in[i++]);
                    if (h < 0) {
                        const std::size_t n = std::size_t(1 - h);
                        std::fill_n(row.data() + o, n, in[i++]);
                        o += n;
                    } else {
                        std::copy_n(in + i, h + 1, row.data() + o);
                        i += std::size_t(h) + 1;
                        o += std::size_t(h) + 1;
                    }
                }
                in += count;
                float* out = pixels.data() + std::size_t(y) * kSide * kChannels + std::size_t(c);
                for (std::uint32_t x = 0; x < kSide; ++x) {
                    out[x * kChannels] = float(std::uint32_t(row[2 * x]) << 8 | row[2 * x + 1]) / 65535.0f;
                }
            }
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}

void BM_ReadPsdIntoTiles(benchmark::State& state) {
    const BenchFile file = build_file();
    std::vector<float> pixels(std::size_t(kSide) * kSide * kChannels);
    std::vector<std::uint8_t> row(kSide * 2);
    bench::run_paired(
        state, "bare_unpack",
        [&] {
            auto psd = pictures::psd::read_psd_file(file.bytes, pictures::default_picture_limits);
            if (!psd) return state.SkipWithError(psd.error().display().c_str());
            raster_core::PsdDocument doc;
            doc.store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
            doc.width = doc.height = kCanvas;
            doc.sample_kind = pictures::SampleKind::U16;
            std::vector<psd::PsdTreeEntry> entries;
            for (std::size_t i = 0; i < kLayers; ++i) entries.push_back({i});
            auto layers = psd::read_psd(*psd, entries, doc);
            if (!layers) return state.SkipWithError(layers.error().display().c_str());
            benchmark::DoNotOptimize(layers->data());
        },
        [&] { bare_unpack(file, pixels, row); });
    state.counters["Mpx/s"] = benchmark::Counter(double(kSide) * kSide * kLayers * double(state.iterations()) / 1e6,
                                                 benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_ReadPsdIntoTiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
