// Saving and opening a package of the 10000-layer project (bench/support/big_project.hpp)
// with 50 embedded pictures of 4 MiB of incompressible bytes each (200 MiB; the project's
// writer stores them as chunks of kind "bin", which go through zstd at level 3). Each is
// paired in the same iteration with the bare steps on the same payloads (the document's
// compact text and every picture): saving against ZSTD_compress at level 3 of each payload,
// written with write(2) into one file and flushed as the package is; opening against that
// file read with read(2) and each payload decompressed with ZSTD_decompress. Ours does what
// the peer does not: the document's JSON printed and parsed and the project read from it,
// the document deflated, the CRC-32 of every entry and the BLAKE3 check of every chunk.
// Both report their peak heap over the package's size. The files lie in /dev/shm where it
// exists, so that the disk does not set the pace.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "document/package_reader.hpp"
#include "document/package_writer.hpp"
#include "platform/json.hpp"
#include "platform/temporary_folder.hpp"
#include "support/alloc_meter.hpp"
#include "support/big_project.hpp"
#include "support/paired.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kLayers = 10000;
constexpr std::size_t kPictures = 50;
constexpr std::size_t kPictureBytes = std::size_t{4} << 20;
constexpr int kZstdLevel = 3;

Bytes incompressible(std::size_t length, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    Bytes out(length);
    for (std::size_t i = 0; i + 8 <= length; i += 8) {
        const std::uint64_t word = random();
        for (int b = 0; b < 8; ++b) out[i + b] = std::uint8_t(word >> (8 * b));
    }
    return out;
}

fs::path bench_folder() {
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : platform::temporary_folder();
}

struct Fixture {
    model::LoadedProject loaded;
    document::PackageContents contents;
    std::string document_text;
    std::vector<std::span<const std::uint8_t>> payloads;  // the document text, then the pictures
    fs::path package = bench_folder() / ("package_bench_" + std::to_string(::getpid()) + ".bkinema");
    fs::path peer_file = bench_folder() / ("package_bench_" + std::to_string(::getpid()) + ".peer");

    Fixture() : loaded(bench::big_project(kLayers)) {
        for (std::size_t i = 0; i < kPictures; ++i) {
            model::Asset asset;
            asset.id = i + 1;
            asset.name = "picture " + std::to_string(i);
            asset.embedded =
                model::Embedded{"image/png", std::make_shared<const Bytes>(incompressible(kPictureBytes, i))};
            loaded.project.assets.push_back(std::move(asset));
        }
        contents = document::contents_to_save(loaded, {}).value();
        document_text = platform::json::dump(contents.document);
        payloads.push_back({reinterpret_cast<const std::uint8_t*>(document_text.data()), document_text.size()});
        for (const auto& [id, chunk] : contents.chunks) payloads.push_back(*chunk.bytes);
    }
    ~Fixture() {
        std::error_code ignored;
        fs::remove(package, ignored);
        fs::remove(peer_file, ignored);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes = bytes.subspan(std::size_t(n));
    }
    return true;
}

// Each payload as its compressed length (8 bytes) and its zstd frame, into one flushed file.
bool peer_save(const fs::path& path, const std::vector<std::span<const std::uint8_t>>& payloads) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    Bytes packed;
    bool ok = true;
    for (const auto& payload : payloads) {
        packed.resize(ZSTD_compressBound(payload.size()) + 8);
        const std::size_t n =
            ZSTD_compress(packed.data() + 8, packed.size() - 8, payload.data(), payload.size(), kZstdLevel);
        if (ZSTD_isError(n)) ok = false;
        for (int b = 0; b < 8; ++b) packed[b] = std::uint8_t(std::uint64_t(n) >> (8 * b));
        ok = ok && write_all(fd, std::span(packed).first(n + 8));
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The payloads back from the peer's file.
std::vector<Bytes> peer_open(const fs::path& path) {
    std::vector<Bytes> payloads;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return payloads;
    Bytes file(std::size_t(info.st_size));
    std::size_t got = 0;
    while (got < file.size()) {
        const ssize_t n = ::read(fd, file.data() + got, file.size() - got);
        if (n <= 0) break;
        got += std::size_t(n);
    }
    ::close(fd);
    for (std::size_t at = 0; at + 8 <= got;) {
        std::uint64_t length = 0;
        for (int b = 0; b < 8; ++b) length |= std::uint64_t(file[at + b]) << (8 * b);
        const std::uint8_t* frame = file.data() + at + 8;
        Bytes out(std::size_t(ZSTD_getFrameContentSize(frame, length)));
        if (ZSTD_isError(ZSTD_decompress(out.data(), out.size(), frame, length))) return {};
        payloads.push_back(std::move(out));
        at += 8 + length;
    }
    return payloads;
}

void BM_SavePackage(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t peak = 0;
    bench::run_paired(
        state, "zstd_write",
        [&] {
            peak = bench::peak_of([&] {
                if (auto saved = document::write_project(f.package, f.contents, false); !saved) {
                    state.SkipWithError(saved.error().display().c_str());
                }
            });
        },
        [&] {
            if (!peer_save(f.peer_file, f.payloads)) state.SkipWithError("the peer could not save");
        });
    state.counters["package_MiB"] = double(fs::file_size(f.package)) / double(1 << 20);
    state.counters["document_MiB"] = double(f.document_text.size()) / double(1 << 20);
    state.counters["peak_over_package"] = double(peak) / double(fs::file_size(f.package));
}
BENCHMARK(BM_SavePackage)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OpenPackage(benchmark::State& state) {
    Fixture& f = fixture();
    if (!document::write_project(f.package, f.contents, false) || !peer_save(f.peer_file, f.payloads)) {
        return state.SkipWithError("the files could not be written");
    }
    std::size_t peak = 0;
    bench::run_paired(
        state, "read_zstd",
        [&] {
            peak = bench::peak_of([&] {
                auto opened = document::read_project(f.package);
                if (!opened) state.SkipWithError(document::open_error_message(opened.error()).c_str());
                benchmark::DoNotOptimize(opened);
            });
        },
        [&] {
            auto payloads = peer_open(f.peer_file);
            if (payloads.size() != f.payloads.size()) state.SkipWithError("the peer could not open");
            benchmark::DoNotOptimize(payloads);
        });
    state.counters["peak_over_package"] = double(peak) / double(fs::file_size(f.package));
}
BENCHMARK(BM_OpenPackage)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
