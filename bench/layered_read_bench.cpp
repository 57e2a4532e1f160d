// Reading a layered file from disk into a document of tiles: the 4096 × 4096 16-bit PSD
// of 20 PackBits layers that the PSD benchmarks share, read by the import's reader (a
// private copy of the file, mapped), against the same reader over the file first read
// whole into memory. Only how the bytes reach the reader differs. Budgets: the import's
// own, and 64 MiB, below the layers' tiles, so that the store spills to its scratch file.
// Each side's peak resident memory over one read is measured in a child process of its
// own, from what the child held when it started: in all, and of anonymous memory, which
// the kernel cannot drop the way it drops the mapped copy's clean pages.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "import/layered_document.hpp"
#include "import/read_file_limited.hpp"
#include "platform/private_folder.hpp"
#include "support/paired.hpp"
#include "support/psd_bench_file.hpp"

namespace {

using namespace bench::psd_file;

constexpr double kMiB = 1048576.0;

bool mapped_read(const std::filesystem::path& path, std::uint64_t budget) {
    const auto document = importing::read_layered_document(path, budget);
    benchmark::DoNotOptimize(document);
    return document.has_value();
}

// The reference: the whole file in memory first.
bool copy_first_read(const std::filesystem::path& path, std::uint64_t budget) {
    const auto bytes = importing::read_file_limited(path, std::uint64_t{1} << 32);
    if (!bytes) return false;
    const auto document = importing::read_layered_bytes(*bytes, budget);
    benchmark::DoNotOptimize(document);
    return document.has_value();
}

// Resident bytes in all, and those of anonymous memory (not pages of mapped files).
struct Resident {
    std::uint64_t all = 0, anonymous = 0;
};

Resident resident() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0, resident_pages = 0, file_pages = 0;
    statm >> pages >> resident_pages >> file_pages;
    const std::uint64_t page = std::uint64_t(::sysconf(_SC_PAGESIZE));
    return {resident_pages * page, (resident_pages - file_pages) * page};
}

// How far a child's resident memory rose over one `read`: the peak in all (from the
// kernel) and of anonymous memory (sampled every millisecond); nothing when the read or
// the child failed. Measured before the benchmarks run, while this process has started
// no threads and freed no memory a read could take back.
struct Rise {
    double all = -1, anonymous = -1;
};

template <class Read>
Rise rise_in_child(Read&& read) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        const Resident before = resident();
        std::atomic<bool> done{false};
        std::uint64_t peak_anonymous = before.anonymous;
        std::thread sampler([&] {
            while (!done.load()) {
                peak_anonymous = std::max(peak_anonymous, resident().anonymous);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const bool read_well = read();
        done = true;
        sampler.join();
        Rise rise;
        if (read_well) {
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            rise = {double(std::uint64_t(usage.ru_maxrss) * 1024 - before.all),
                    double(peak_anonymous - before.anonymous)};
        }
        const bool sent = ::write(pipe_ends[1], &rise, sizeof rise) == ssize_t(sizeof rise);
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    Rise rise;
    if (child < 0 || ::read(pipe_ends[0], &rise, sizeof rise) != ssize_t(sizeof rise)) rise = {};
    ::close(pipe_ends[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    return rise;
}

constexpr std::int64_t kBudgetsMiB[] = {512, 64};

struct Measured {
    Rise ours, peer;
};

std::filesystem::path g_path;
std::map<std::int64_t, Measured> g_rises;

void BM_ReadLayeredFile(benchmark::State& state) {
    const std::uint64_t budget = std::uint64_t(state.range(0)) << 20;
    // The file in the page cache and the allocator warmed for both.
    bool all_read = mapped_read(g_path, budget) && copy_first_read(g_path, budget);
    bench::run_paired(
        state, "copy_first", [&] { all_read = mapped_read(g_path, budget) && all_read; },
        [&] { all_read = copy_first_read(g_path, budget) && all_read; });
    const Measured& m = g_rises[state.range(0)];
    if (!all_read || m.ours.all < 0 || m.peer.all < 0) return state.SkipWithError("the file did not read");
    state.counters["rss_rise_MiB"] = m.ours.all / kMiB;
    state.counters["rss_rise_copy_first_MiB"] = m.peer.all / kMiB;
    state.counters["anon_rise_MiB"] = m.ours.anonymous / kMiB;
    state.counters["anon_rise_copy_first_MiB"] = m.peer.anonymous / kMiB;
    state.counters["file_MiB"] = double(std::filesystem::file_size(g_path)) / kMiB;
}

}  // namespace

BENCHMARK(BM_ReadLayeredFile)
    ->ArgName("budget_MiB")
    ->Arg(kBudgetsMiB[0])
    ->Arg(kBudgetsMiB[1])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const platform::PrivateFolder folder = platform::PrivateFolder::create("layered-read-bench").value();
    g_path = folder / "layers.psd";
    {
        const Buffer bytes = build_file().bytes;
        std::ofstream(g_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    for (const std::int64_t mib : kBudgetsMiB) {
        const std::uint64_t budget = std::uint64_t(mib) << 20;
        g_rises[mib] = {rise_in_child([&] { return mapped_read(g_path, budget); }),
                        rise_in_child([&] { return copy_first_read(g_path, budget); })};
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
