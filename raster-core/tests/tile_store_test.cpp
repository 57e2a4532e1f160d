#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"
#include "raster-core/tile_store.hpp"
#include "raster-core/tiled_region.hpp"
#include "tile_codec.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace raster_core;
using pictures::SampleBuffer;
using pictures::SampleKind;

constexpr std::uint64_t kTileBytes = 256 * 256;  // one U8 gray tile

// Incompressible bytes, so that every tile costs its full size in the scratch file too.
SampleBuffer noise(std::size_t n, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return SampleBuffer{std::move(bytes)};
}

std::shared_ptr<Tile> admit(const std::shared_ptr<TileStore>& store, SampleBuffer samples) {
    auto tile = admit_tile(store, std::move(samples));
    EXPECT_THAT(tile, Succeeded());
    return tile ? *tile : nullptr;
}

// A folder of its own for one store's scratch file, so a test can find the file.
class ScratchFolder {
public:
    const std::filesystem::path& path() const { return folder_.path(); }

    // The open descriptor of the scratch file made in this folder, or -1.
    int scratch_fd() const {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
            if (!error && target.rfind(path().string() + "/", 0) == 0) return std::stoi(entry.path().filename());
        }
        return -1;
    }

private:
    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("raster-test").value();
};

// A file-size limit that stands in for a full disk while it lives: writes past it fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes) : previous_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
        rlimit small = old_;
        small.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        if (set_) ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
    void (*previous_signal_)(int);
};

TEST(TileStore, UnlimitedBudgetNeverSpills) {
    auto store = TileStore::make(std::nullopt, kUnlimitedBudget);
    std::vector<std::shared_ptr<Tile>> tiles;
    for (std::uint32_t i = 0; i < 8; ++i) tiles.push_back(admit(store, noise(kTileBytes, i)));
    EXPECT_EQ(store->resident(), 8 * kTileBytes);
    EXPECT_FALSE(store->has_scratch_file());
    tiles.pop_back();
    EXPECT_EQ(store->resident(), 7 * kTileBytes);
}

TEST(TileStore, SpillsOldestTilesDownToThreeQuartersAndReadsThemBackExactly) {
    ScratchFolder folder;
    auto store = TileStore::make(folder.path(), 8 * kTileBytes);
    std::vector<std::shared_ptr<Tile>> tiles;
    std::vector<SampleBuffer> originals;
    for (std::uint32_t i = 0; i < 9; ++i) {
        originals.push_back(noise(kTileBytes, i));
        tiles.push_back(admit(store, originals.back()));
    }
    // The ninth tile pushed use over the budget: the three oldest left memory.
    EXPECT_EQ(store->resident(), 6 * kTileBytes);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(tiles[i]->resident(), i >= 3) << i;
    EXPECT_TRUE(store->has_scratch_file());
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(*read_tile(*tiles[i]), originals[i]) << i;
        EXPECT_FALSE(tiles[i]->lost());
    }
    EXPECT_EQ(store->failed_reads(), 0u);
    EXPECT_LE(store->resident(), 8 * kTileBytes);
}

TEST(TileStore, EverySampleKindRoundTripsThroughTheScratchFile) {
    ScratchFolder folder;
    const std::vector<SampleBuffer> buffers = {
        noise(1000, 1),
        SampleBuffer{std::vector<std::uint16_t>{0, 1, 0x8000, 0xFFFF, 12345}},
        SampleBuffer{std::vector<pictures::Half>{{0x7C00}, {0xFE01}, {0x0001}, {0x3C00}}},
        SampleBuffer{std::vector<float>{-0.0f, 1e-40f, 3.5f, -1e30f}},
    };
    for (const SampleBuffer& original : buffers) {
        auto store = TileStore::make(folder.path(), 1);
        auto tile = admit(store, original);
        ASSERT_FALSE(tile->resident());
        EXPECT_EQ(*read_tile(*tile), original);
    }
}

TEST(TileStore, CleanTilesAreEvictedAgainWithoutAWrite) {
    ScratchFolder folder;
    auto store = TileStore::make(folder.path(), 2 * kTileBytes);
    auto first = admit(store, noise(kTileBytes, 1));
    auto second = admit(store, noise(kTileBytes, 2));
    auto third = admit(store, noise(kTileBytes, 3));
    ASSERT_FALSE(first->resident());
    const std::uint64_t length = store->scratch_length();
    read_tile(*first);
    read_tile(*second);  // over the budget: the third is written, the first leaves without a write
    read_tile(*first);
    EXPECT_EQ(store->scratch_length(), length + third->scratch_copy()->length);
    const auto copy = first->scratch_copy();
    read_tile(*third);
    EXPECT_EQ(first->scratch_copy(), copy);
    EXPECT_EQ(store->scratch_length(), length + third->scratch_copy()->length);
}

TEST(TileStore, ReleasingTilesFreesTheirRangesAndShrinksTheFile) {
    ScratchFolder folder;
    auto store = TileStore::make(folder.path(), 1);
    auto first = admit(store, noise(kTileBytes, 1));
    auto second = admit(store, noise(kTileBytes, 2));
    const std::uint64_t end = store->scratch_length();
    ASSERT_EQ(end, first->scratch_copy()->length + second->scratch_copy()->length);
    first.reset();
    EXPECT_EQ(store->scratch_length(), end);  // a hole before the last range
    auto small = admit(store, SampleBuffer{std::vector<std::uint8_t>(100, 7)});
    EXPECT_EQ(small->scratch_copy()->offset, 0u);  // best fit in the hole
    second.reset();
    small.reset();
    EXPECT_EQ(store->scratch_length(), 0u);
    EXPECT_EQ(store->resident(), 0u);
}

TEST(TileStore, AReadBackThatFailsGivesZerosAndMarksTheTileLost) {
    ScratchFolder folder;
    auto store = TileStore::make(folder.path(), 1);
    auto tile = admit(store, noise(kTileBytes, 5));
    const int fd = folder.scratch_fd();
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    const SampleBuffer zeros{std::vector<std::uint8_t>(kTileBytes)};
    EXPECT_EQ(*read_tile(*tile), zeros);
    EXPECT_TRUE(tile->lost());
    EXPECT_EQ(store->failed_reads(), 1u);
    EXPECT_TRUE(tile->scratch_copy());  // kept, so a later read tries the range again
}

TEST(TileStore, ABlockThatDecodesToAnotherSizeIsNotTakenForTheTile) {
    const SampleBuffer original = noise(4096, 9);
    const std::vector<char> block = compress_samples(original).value();
    EXPECT_EQ(decompress_samples(block, SampleKind::U8, 4096), original);
    EXPECT_FALSE(decompress_samples(block, SampleKind::U8, 4097));  // decodes short
    EXPECT_FALSE(decompress_samples(block, SampleKind::U16, 4096));
    EXPECT_FALSE(decompress_samples(std::span(block).first(block.size() / 2), SampleKind::U8, 4096));
}

TEST(TileStore, RefusesTilesOverTheBudgetWhenNoScratchFileCanBeMade) {
    auto store = TileStore::make("/nonexistent/raster-test", 4 * kTileBytes);
    std::vector<std::shared_ptr<Tile>> tiles;
    for (std::uint32_t i = 0; i < 4; ++i) tiles.push_back(admit(store, noise(kTileBytes, i)));
    const auto refused = admit_tile(store, noise(kTileBytes, 4));
    ASSERT_THAT(refused, FailsWith("the scratch file could not be written, and the tiles exceed the memory budget"));
    EXPECT_EQ(store->resident(), 4 * kTileBytes);
    EXPECT_EQ(store->failed_writes(), 1u);  // the pass stops at the first failed creation
    EXPECT_FALSE(admit_tile(store, noise(kTileBytes, 5)));
    EXPECT_EQ(store->failed_writes(), 2u);  // and the next pass tries once again
}

TEST(TileStore, RefusesTilesOverTheBudgetWhenTheDiskIsFull) {
    ScratchFolder folder;
    auto store = TileStore::make(folder.path(), 4 * kTileBytes);
    std::vector<std::shared_ptr<Tile>> tiles;
    std::vector<SampleBuffer> originals;
    bool refused = false;
    {
        const FileSizeLimit limit(3 * kTileBytes);
        ASSERT_TRUE(limit.set());
        for (std::uint32_t i = 0; i < 16 && !refused; ++i) {
            auto tile = admit_tile(store, noise(kTileBytes, i));
            refused = !tile;
            if (tile) {
                tiles.push_back(*tile);
                originals.push_back(noise(kTileBytes, i));
            }
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_GE(store->failed_writes(), 1u);
    EXPECT_LE(store->resident(), 4 * kTileBytes);
    for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(*read_tile(*tiles[i]), originals[i]) << i;
    EXPECT_EQ(store->failed_reads(), 0u);
}

TEST(TileStore, AWriteThatFailsDoesNotStopTheOthers) {
    ScratchFolder folder;
    auto store = TileStore::make(folder.path(), kTileBytes);
    std::shared_ptr<Tile> first, second;
    tl::expected<std::shared_ptr<Tile>, RasterError> zeros;
    {
        const FileSizeLimit limit(kTileBytes * 3 / 2);  // room for one incompressible tile and a little more
        ASSERT_TRUE(limit.set());
        first = admit(store, noise(kTileBytes, 1));
        second = admit(store, noise(kTileBytes, 2));  // the first is written, the second does not fit
        zeros = admit_tile(store, SampleBuffer{std::vector<std::uint8_t>(kTileBytes)});
    }
    // The second still does not fit, but the zeros after it compress to a few bytes that do.
    ASSERT_THAT(zeros, Succeeded());
    EXPECT_FALSE(first->resident());
    EXPECT_TRUE(second->resident());
    EXPECT_FALSE((*zeros)->resident());
    EXPECT_EQ(store->resident(), kTileBytes);
}

TEST(TileStore, AFullDiskStopsAPassAfterAFewFailedWrites) {
    ScratchFolder folder;
    auto store = TileStore::make(folder.path(), 4 * kTileBytes);
    std::vector<std::shared_ptr<Tile>> tiles;
    for (std::uint32_t i = 0; i < 8; ++i) tiles.push_back(admit(store, noise(kTileBytes, i)));
    const FileSizeLimit limit(store->scratch_length());  // nothing more fits
    ASSERT_TRUE(limit.set());
    const std::uint64_t failed = store->failed_writes(), resident = store->resident();
    // Five tiles without a copy are over the budget; three of them are tried.
    EXPECT_FALSE(admit_tile(store, noise(kTileBytes, 8)));
    EXPECT_EQ(store->failed_writes() - failed, 3u);
    // A tile read back keeps its copy, so it is let go again although nothing can be written.
    ASSERT_FALSE(tiles[0]->resident());
    EXPECT_EQ(*read_tile(*tiles[0]), noise(kTileBytes, 0));
    EXPECT_EQ(store->failed_writes() - failed, 6u);
    EXPECT_FALSE(tiles[0]->resident());
    EXPECT_EQ(store->resident(), resident);
}

// Several threads write, read back and replace tiles of their own pictures in one store
// under a small budget, so that eviction and read-back race; run it under ThreadSanitizer.
TEST(TileStore, ThreadsShareOneStore) {
    ScratchFolder folder;
    auto store = TileStore::make(folder.path(), 6 * 256 * 256);
    constexpr int kThreads = 4;
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            TiledImage picture(store, 0.0f, false, ColorMode::Gray, SampleKind::U8);
            for (int round = 0; round < 3; ++round) {
                for (std::int32_t i = 0; i < 6; ++i) {
                    std::vector<float> samples(picture.tile_samples(), float((t * 7 + i + round) % 250 + 1) / 255);
                    if (!write_tile(picture, {i, 0}, samples)) ++mismatches;
                }
                for (std::int32_t i = 0; i < 6; ++i) {
                    const pictures::FloatImage back = read_region(picture, {i * 256, 0, i * 256 + 256, 256}).value();
                    if (std::lround(back.samples.front() * 255) != (t * 7 + i + round) % 250 + 1) ++mismatches;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(store->failed_reads(), 0u);
}

// Clones of one picture share its table until each changes its own, on threads of their own.
TEST(TileStore, ClonesChangeOnThreadsOfTheirOwn) {
    TiledImage original(TileStore::make(std::nullopt, kUnlimitedBudget), 0.0f, false, ColorMode::Gray, SampleKind::U8);
    for (std::int32_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(write_tile(original, {i, 0}, std::vector<float>(original.tile_samples(), 1.0f)));
    }
    constexpr int kThreads = 4;
    std::vector<TiledImage> clones(kThreads, original);
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            TiledImage& mine = clones[std::size_t(t)];
            const float value = float(t + 2) / 255;
            for (std::int32_t i = 0; i < 4; ++i) {
                if (!write_tile(mine, {i, t + 1}, std::vector<float>(mine.tile_samples(), value))) ++mismatches;
                if (read_region(mine, {i * 256, 0, i * 256 + 1, 1}).value().samples[0] != 1.0f) ++mismatches;
            }
            mine.remove_tile({t, 0});
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(original.tiles().size(), 4u);
    for (const TiledImage& clone : clones) EXPECT_EQ(clone.tiles().size(), 7u);
}

}  // namespace
