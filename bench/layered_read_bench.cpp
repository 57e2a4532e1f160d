// Reading a layered file from disk into a document of tiles: the 4096 × 4096 16-bit PSD
// of 20 PackBits layers that the PSD benchmarks share, mapped and read by the import's
// reader, against the same structure read and layer decoding after the whole file is
// first copied into memory. The counters give both heap peaks: the mapped read should
// need the tiles only, the copying one the tiles and the file.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "import/layered_document.hpp"
#include "import/read_file_limited.hpp"
#include "platform/private_folder.hpp"
#include "psd/layer_tree_reader.hpp"
#include "support/alloc_meter.hpp"
#include "support/paired.hpp"
#include "support/psd_bench_file.hpp"

namespace {

using namespace bench::psd_file;

constexpr double kMiB = 1048576.0;

// The copying reference: the file read whole, then split and decoded as the reader does.
bool copy_first_read(const std::filesystem::path& path) {
    const auto bytes = importing::read_file_limited(path, std::uint64_t{1} << 32);
    if (!bytes) return false;
    const auto psd = pictures::psd::read_psd_file(*bytes, pictures::default_picture_limits);
    if (!psd) return false;
    const auto entries = psd::group_layer_records(*psd);
    if (!entries) return false;
    raster_core::PsdDocument document;
    document.store = raster_core::TileStore::make(std::nullopt, importing::kLayeredTileBudget);
    document.width = psd->width;
    document.height = psd->height;
    document.sample_kind = pictures::SampleKind::U16;
    const auto layers = psd::read_psd(*psd, *entries, document);
    benchmark::DoNotOptimize(layers);
    return layers.has_value();
}

void BM_ReadLayeredFile(benchmark::State& state) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("layered-read-bench").value();
    const std::filesystem::path path = folder / "layers.psd";
    {
        const Buffer bytes = build_file().bytes;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::size_t ours_peak = 0, peer_peak = 0;
    bool all_read = true;
    bench::run_paired(
        state, "copy_first",
        [&] {
            ours_peak = std::max(ours_peak, bench::peak_of([&] {
                                     const auto document = importing::read_layered_document(path);
                                     all_read = all_read && document.has_value();
                                 }));
        },
        [&] {
            peer_peak = std::max(peer_peak, bench::peak_of([&] { all_read = all_read && copy_first_read(path); }));
        });
    if (!all_read) return state.SkipWithError("the file did not read");
    state.counters["heap_MiB"] = double(ours_peak) / kMiB;
    state.counters["heap_copy_first_MiB"] = double(peer_peak) / kMiB;
    state.counters["file_MiB"] = double(std::filesystem::file_size(path)) / kMiB;
}

}  // namespace

BENCHMARK(BM_ReadLayeredFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
