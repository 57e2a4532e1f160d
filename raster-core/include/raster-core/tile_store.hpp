#pragma once
// Tiles of sample data under a shared memory budget, with an LZ4 scratch file.
//
// Every tile made while the budget is limited is tracked; when the bytes held in memory
// exceed the budget, the least recently used tiles are compressed into one anonymous
// scratch file until use falls to three quarters of the budget, and read back on their
// next use. A tile's samples never change once made, so a tile read back keeps its
// scratch copy and is evicted again without a write.
//
// Threads: the store, its tiles and the pictures that share them may be used from many
// threads at once. Lock order: a tile's mutex, then the scratch mutex; the list of
// tracked tiles is locked alone. One eviction pass runs at a time; a thread that finds
// one running goes on without waiting.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "pictures/sample_buffer.hpp"
#include "platform/expected.hpp"
#include "raster-core/raster_error.hpp"

namespace raster_core {

class Tile;
struct ScratchState;

inline constexpr std::uint64_t kUnlimitedBudget = UINT64_MAX;

class TileStore {
public:
    // `folder` holds the scratch file; without one the system's temporary folder does.
    static std::shared_ptr<TileStore> make(std::optional<std::filesystem::path> folder, std::uint64_t budget);
    ~TileStore();
    TileStore(const TileStore&) = delete;
    TileStore& operator=(const TileStore&) = delete;

    std::uint64_t budget() const { return budget_; }
    std::uint64_t resident() const { return resident_.load(); }
    // Tiles whose samples could not be read back (they read as zeros, marked lost).
    std::uint64_t failed_reads() const { return failed_reads_.load(); }
    // Scratch file creations and tile writes that failed.
    std::uint64_t failed_writes() const { return failed_writes_.load(); }
    bool has_scratch_file() const;
    // The scratch file's length: the end of its last used range.
    std::uint64_t scratch_length() const;

private:
    TileStore(std::optional<std::filesystem::path> folder, std::uint64_t budget);

    friend class Tile;
    friend tl::expected<std::shared_ptr<Tile>, RasterError> admit_tile(const std::shared_ptr<TileStore>& store,
                                                                       pictures::SampleBuffer samples);
    friend std::shared_ptr<const pictures::SampleBuffer> read_tile(Tile& tile);
    friend void spill_tiles(TileStore& store);

    std::optional<std::filesystem::path> folder_;
    std::uint64_t budget_;
    std::atomic<std::uint64_t> resident_{0};
    std::atomic<std::uint64_t> clock_{0};
    std::atomic<std::uint64_t> failed_reads_{0};
    std::atomic<std::uint64_t> failed_writes_{0};
    std::atomic<bool> spilling_{false};
    // Set by a failed scratch creation or write, cleared by a write that succeeds.
    std::atomic<bool> scratch_failing_{false};
    std::mutex tracked_mutex_;
    std::vector<std::weak_ptr<Tile>> tracked_;
    std::unique_ptr<ScratchState> scratch_;
};

// Where a tile's compressed bytes lie in the scratch file.
struct ScratchRange {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    bool operator==(const ScratchRange&) const = default;
};

class Tile {
public:
    ~Tile();
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    pictures::SampleKind kind() const { return kind_; }
    std::uint64_t count() const { return count_; }
    // count × bytes per sample: what the tile is charged while its samples are in memory.
    std::uint64_t bytes() const { return bytes_; }
    bool resident() const;
    std::optional<ScratchRange> scratch_copy() const;
    // Its samples could not be read back and were replaced by zeros.
    bool lost() const;

private:
    Tile(std::shared_ptr<const pictures::SampleBuffer> samples, const std::shared_ptr<TileStore>& store);

    friend tl::expected<std::shared_ptr<Tile>, RasterError> admit_tile(const std::shared_ptr<TileStore>& store,
                                                                       pictures::SampleBuffer samples);
    friend std::shared_ptr<const pictures::SampleBuffer> read_tile(Tile& tile);
    friend void spill_tiles(TileStore& store);

    mutable std::mutex mutex_;
    std::shared_ptr<const pictures::SampleBuffer> samples_;
    std::optional<ScratchRange> scratch_;
    bool lost_ = false;
    std::atomic<std::uint64_t> stamp_{0};
    std::weak_ptr<TileStore> store_;
    std::uint64_t count_;
    std::uint64_t bytes_;
    pictures::SampleKind kind_;
};

// A new resident tile holding `samples`, charged to the store, which may then evict older
// tiles. Refused with `ScratchFull` when the budget is exceeded and the scratch file
// cannot take tiles: memory never grows far past the budget.
tl::expected<std::shared_ptr<Tile>, RasterError> admit_tile(const std::shared_ptr<TileStore>& store,
                                                            pictures::SampleBuffer samples);

// The tile's samples, read back from the scratch file when evicted. Never fails: samples
// that cannot be read back (or decode to another size) become zeros, the tile is marked
// lost and the store counts the failure.
std::shared_ptr<const pictures::SampleBuffer> read_tile(Tile& tile);

// Evicts least recently used tiles while the store holds more than its budget.
void spill_tiles(TileStore& store);

}  // namespace raster_core
