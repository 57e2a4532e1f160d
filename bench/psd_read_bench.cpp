// Reading a 4096 × 4096 RGB PSD of 16-bit samples with 20 layers of 1024 × 1024 pixels
// (PackBits channels, as layered files usually store them) into tiles of a document's
// tile store, against a bare loop that unpacks the same channel bytes into one float
// buffer per layer. The layer-tree reader runs on its caller's thread, so both use one core.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "pictures/psd/descriptor_writer.hpp"
#include "pictures/psd/layer_tree_reader.hpp"
#include "support/paired.hpp"

namespace {

using pictures::psd::Buffer;
using pictures::psd::push_u32_be;

constexpr std::uint32_t kCanvas = 4096;
constexpr std::uint32_t kSide = 1024;
constexpr int kLayers = 20;
constexpr int kChannels = 4;  // red, green, blue, transparency

void push_u16(Buffer& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v >> 8));
    b.push_back(std::uint8_t(v));
}

// PackBits: runs of three or more equal bytes repeated, the rest as literals.
void pack_row(const std::uint8_t* row, std::size_t n, Buffer& out) {
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
        if (run >= 3) {
            out.push_back(std::uint8_t(257 - run));
            out.push_back(row[i]);
            i += run;
            continue;
        }
        std::size_t lit = 0;
        while (i + lit < n && lit < 128 && !(i + lit + 2 < n && row[i + lit] == row[i + lit + 1] &&
                                             row[i + lit] == row[i + lit + 2])) {
            ++lit;
        }
        out.push_back(std::uint8_t(lit - 1));
        out.insert(out.end(), row + i, row + i + lit);
        i += lit;
    }
}

// One RLE channel plane: code 1, the u16 row counts, the packed rows. A smooth picture with
// grain in the low byte, as a photograph has.
Buffer channel_plane(int layer, int channel) {
    Buffer table, packed, row(kSide * 2);
    std::uint32_t grain = std::uint32_t(layer * 7919 + channel * 104729 + 1);
    for (std::uint32_t y = 0; y < kSide; ++y) {
        for (std::uint32_t x = 0; x < kSide; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const std::uint32_t v = channel == 3 ? 65535 : ((x + y + std::uint32_t(channel) * 300) * 30 + (grain >> 26)) & 0xFFFF;
            row[2 * x] = std::uint8_t(v >> 8);
            row[2 * x + 1] = std::uint8_t(v);
        }
        const std::size_t before = packed.size();
        pack_row(row.data(), row.size(), packed);
        push_u16(table, std::uint32_t(packed.size() - before));
    }
    Buffer plane;
    push_u16(plane, 1);
    plane.insert(plane.end(), table.begin(), table.end());
    plane.insert(plane.end(), packed.begin(), packed.end());
    return plane;
}

struct BenchFile {
    Buffer bytes;
    std::vector<Buffer> planes;  // layer by layer, channel by channel
};

BenchFile build_file() {
    BenchFile f;
    Buffer info;
    push_u16(info, kLayers);
    for (int l = 0; l < kLayers; ++l) {
        for (int c = 0; c < kChannels; ++c) f.planes.push_back(channel_plane(l, c));
        const std::uint32_t left = std::uint32_t(l % 4) * kSide, top = std::uint32_t(l / 4 % 4) * kSide;
        for (std::uint32_t v : {top, left, top + kSide, left + kSide}) push_u32_be(info, v);
        push_u16(info, kChannels);
        for (int c = 0; c < kChannels; ++c) {
            push_u16(info, c == 3 ? 0xFFFF : std::uint32_t(c));
            push_u32_be(info, std::uint32_t(f.planes[std::size_t(l * kChannels + c)].size()));
        }
        for (const char* s : {"8BIM", "norm"}) info.insert(info.end(), s, s + 4);
        info.insert(info.end(), {255, 0, 0, 0});
        push_u32_be(info, 4 + 4 + 4);  // no mask, no blending ranges, an empty padded name
        push_u32_be(info, 0);
        push_u32_be(info, 0);
        info.insert(info.end(), {0, 0, 0, 0});
    }
    for (const Buffer& p : f.planes) info.insert(info.end(), p.begin(), p.end());

    Buffer& b = f.bytes;
    for (const char* s : {"8BPS"}) b.insert(b.end(), s, s + 4);
    push_u16(b, 1);
    b.insert(b.end(), 6, 0);
    push_u16(b, 4);
    push_u32_be(b, kCanvas);
    push_u32_be(b, kCanvas);
    push_u16(b, 16);
    push_u16(b, 3);
    push_u32_be(b, 0);
    push_u32_be(b, 0);
    push_u32_be(b, std::uint32_t(4 + info.size() + 4));
    push_u32_be(b, std::uint32_t(info.size()));
    b.insert(b.end(), info.begin(), info.end());
    push_u32_be(b, 0);
    push_u16(b, 0);  // an empty raw merged picture is never read here
    return f;
}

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
            raster::PsdDocument doc;
            doc.store = raster::TileStore::make(std::nullopt, raster::kUnlimitedBudget);
            doc.width = doc.height = kCanvas;
            doc.sample_kind = pictures::SampleKind::U16;
            std::vector<pictures::psd::PsdTreeEntry> entries;
            for (std::size_t i = 0; i < kLayers; ++i) entries.push_back({i});
            auto layers = pictures::psd::read_psd(*psd, entries, doc);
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
