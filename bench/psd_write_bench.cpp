// Writing the 4096 × 4096, 20-layer, 16-bit document of the reading benchmark back as a file.
// BM_WritePsd times the whole writer (compositing the merged picture, flattening, encoding
// every channel on every core) against a plain write of the same bytes: copying the file the
// writer made into fresh memory, as the writer fills its own. That copy runs on one thread
// while the writer runs on every core, so the ratio falls as cores are added and is no
// measure of the writer's work per byte. BM_WritePsd32 writes the same document in 32 bits,
// its layer channels deflated and its merged picture raw, against the plain write of its own
// bytes. At 16 bits every channel is stored with PackBits, so BM_LayerInfo compares against
// PackBits alone on the same layer channels' rows, channels spread over the same worker pool;
// the inverse of the ratio is the share of the time spent in compression. The writer picks
// PSB only for canvases beyond 30000 pixels and has no way to force it, so PSB (u64 lengths
// and row tables) is timed on the layer information alone, beside PSD, in BM_LayerInfo.

#include <benchmark/benchmark.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "psd/channel_encode.hpp"
#include "psd/layer_flatten.hpp"
#include "psd/layer_info_writer.hpp"
#include "psd/layer_tree_reader.hpp"
#include "psd/psd_writer.hpp"
#include "raster-core/tiled_region.hpp"
#include "support/paired.hpp"
#include "support/psd_bench_file.hpp"

namespace {

using namespace bench::psd_file;

struct BenchDocument {
    BenchFile file;
    raster_core::PsdDocument document;
    std::vector<Buffer> raw_channels;  // layer by layer, channel by channel, big-endian rows
};

const BenchDocument& bench_document() {
    static const BenchDocument built = [] {
        BenchDocument b{build_file(), {}, {}};
        auto psd = pictures::psd::read_psd_file(b.file.bytes, pictures::default_picture_limits);
        b.document.store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
        b.document.width = b.document.height = kCanvas;
        b.document.sample_kind = pictures::SampleKind::U16;
        std::vector<psd::PsdTreeEntry> entries;
        for (std::size_t i = 0; i < kLayers; ++i) entries.push_back({i});
        b.document.layers = std::move(*psd::read_psd(*psd, entries, b.document));
        Buffer row(kSide * 2);
        for (std::size_t l = 0; l < kLayers; ++l) {
            psd::RowBand band;
            const auto& picture = std::get<raster_core::content::Pixels>(b.document.layers[l].content).picture;
            const psd::ChannelSource source{picture, raster_core::content_bounds(picture)};
            for (std::size_t c = 0; c < kChannels; ++c) {
                Buffer channel;
                for (std::int32_t y = source.rect.y0; y < source.rect.y1; ++y) {
                    if (!psd::read_channel_row(band, source, c, y, 2, row)) std::abort();
                    channel.insert(channel.end(), row.begin(), row.end());
                }
                b.raw_channels.push_back(std::move(channel));
            }
        }
        return b;
    }();
    return built;
}

// PackBits over every layer channel's rows, channels spread over the worker pool as the
// writer spreads its work.
void packbits_alone(const std::vector<Buffer>& channels, tbb::enumerable_thread_specific<Buffer>& scratch) {
    tbb::parallel_for(std::size_t(0), channels.size(), [&](std::size_t c) {
        Buffer& out = scratch.local();
        out.clear();
        for (std::size_t at = 0; at < channels[c].size(); at += kSide * 2) {
            psd::packbits_encode({channels[c].data() + at, kSide * 2}, out);
        }
        benchmark::DoNotOptimize(out.data());
    });
}

// `document` written whole, against a plain write of the same bytes.
void write_paired(benchmark::State& state, const raster_core::PsdDocument& document) {
    const auto written = psd::write_psd(document);
    if (!written) return state.SkipWithError(written.error().display().c_str());
    bench::run_paired(
        state, "plain_write",
        [&] {
            auto bytes = psd::write_psd(document);
            if (!bytes) return state.SkipWithError(bytes.error().display().c_str());
            benchmark::DoNotOptimize(bytes->data());
        },
        [&] {
            const Buffer copy(written->begin(), written->end());
            benchmark::DoNotOptimize(copy.data());
        });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(written->size()));
}

void BM_WritePsd(benchmark::State& state) { write_paired(state, bench_document().document); }

void BM_WritePsd32(benchmark::State& state) {
    static const raster_core::PsdDocument deep = [] {
        raster_core::PsdDocument d = bench_document().document;
        d.sample_kind = pictures::SampleKind::F32;
        return d;
    }();
    write_paired(state, deep);
}

void BM_LayerInfo(benchmark::State& state) {
    const BenchDocument& b = bench_document();
    const bool psb = state.range(0) != 0;
    psd::FlatLayers flat;
    if (!psd::flatten_psd_layers(b.document, b.document.layers, flat)) {
        return state.SkipWithError("flattening failed");
    }
    tbb::enumerable_thread_specific<Buffer> scratch;
    bench::run_paired(
        state, "packbits_alone",
        [&] {
            auto info = psd::encode_layer_info(flat, pictures::ColorSpaceKind::Rgb, 2, psb);
            if (!info) return state.SkipWithError(info.error().display().c_str());
            Buffer out;
            out.reserve(info->size());
            info->append_to(out);
            benchmark::DoNotOptimize(out.data());
        },
        [&] { packbits_alone(b.raw_channels, scratch); });
    state.SetLabel(psb ? "psb" : "psd");
}

}  // namespace

BENCHMARK(BM_WritePsd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WritePsd32)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayerInfo)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
