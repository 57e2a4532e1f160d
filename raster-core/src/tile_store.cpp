/*
 * Keeps tile samples within a memory budget by moving the longest unused ones to a scratch file
 * and reading them back on demand. admit_tile registers a tile and read_tile stamps and reloads
 * it; both may then run spill_tiles, which writes and drops samples until usage falls to three
 * quarters of the budget. The store tracks tiles by weak pointers and tiles point weakly back, so
 * neither keeps the other alive. Where both are needed, a tile's mutex is taken before the scratch
 * mutex; the reverse order could deadlock.
 */
#include "raster-core/tile_store.hpp"

#include <algorithm>
#include <utility>

#include "platform/scratch_file.hpp"
#include "platform/scratch_space.hpp"
#include "platform/temporary_folder.hpp"
#include "sample_bytes.hpp"
#include "tile_codec.hpp"

namespace raster_core {

struct ScratchState {
    std::mutex mutex;
    std::optional<platform::ScratchFile> file;
    platform::ScratchSpace space;

    // Makes the file on first use (in `folder`, else the system's temporary folder);
    // false when it cannot be made. Once made it stays open as long as the store.
    bool open(const std::optional<std::filesystem::path>& folder);

    // Under `mutex`.
    void release_range(const ScratchRange& range) {
        if (space.release(range.offset, range.length) && file) file->truncate(space.end());
    }
};

namespace {

std::filesystem::path scratch_folder(const std::optional<std::filesystem::path>& folder) {
    return folder ? *folder : platform::temporary_folder();
}

}  // namespace

bool ScratchState::open(const std::optional<std::filesystem::path>& folder) {
    std::lock_guard lock(mutex);
    if (!file) {
        if (auto made = platform::ScratchFile::create(scratch_folder(folder))) file = std::move(*made);
        space = platform::ScratchSpace{};
    }
    return file.has_value();
}

TileStore::TileStore(std::optional<std::filesystem::path> folder, std::uint64_t budget)
    : folder_(std::move(folder)), budget_(budget), scratch_(std::make_unique<ScratchState>()) {}

TileStore::~TileStore() = default;

std::shared_ptr<TileStore> TileStore::make(std::optional<std::filesystem::path> folder, std::uint64_t budget) {
    return std::shared_ptr<TileStore>(new TileStore(std::move(folder), budget));
}

bool TileStore::has_scratch_file() const {
    std::lock_guard lock(scratch_->mutex);
    return scratch_->file.has_value();
}

std::uint64_t TileStore::scratch_length() const {
    std::lock_guard lock(scratch_->mutex);
    return scratch_->space.end();
}

Tile::Tile(std::shared_ptr<const pictures::SampleBuffer> samples, const std::shared_ptr<TileStore>& store)
    : samples_(std::move(samples)), store_(store), count_(samples_->size()),
      bytes_(count_ * pictures::bytes_per_sample(samples_->kind())), kind_(samples_->kind()) {
    stamp_ = store->clock_++;
    store->resident_ += bytes_;
}

// A tile may outlive its store, and then there is nothing to settle. Otherwise it gives back its
// resident bytes, if still in memory, and its scratch range, if it was ever written; both can
// apply, since a reloaded tile keeps its copy.
Tile::~Tile() {
    const std::shared_ptr<TileStore> store = store_.lock();
    if (!store) return;
    if (samples_) store->resident_ -= bytes_;
    if (scratch_) {
        std::lock_guard lock(store->scratch_->mutex);
        if (store->scratch_->file) store->scratch_->release_range(*scratch_);
    }
}

bool Tile::resident() const {
    std::lock_guard lock(mutex_);
    return samples_ != nullptr;
}

std::optional<ScratchRange> Tile::scratch_copy() const {
    std::lock_guard lock(mutex_);
    return scratch_;
}

bool Tile::lost() const {
    std::lock_guard lock(mutex_);
    return lost_;
}

// Gives ScratchFull only when memory is still over budget after the spill and scratch writing is
// marked as failing. The refused tile is released here, and its destructor returns its bytes.
tl::expected<std::shared_ptr<Tile>, RasterError> admit_tile(const std::shared_ptr<TileStore>& store,
                                                            pictures::SampleBuffer samples) {
    std::shared_ptr<Tile> tile(new Tile(std::make_shared<const pictures::SampleBuffer>(std::move(samples)), store));
    // With no budget the tile is never tracked, so no pass can evict it.
    if (store->budget_ == kUnlimitedBudget) return tile;
    {
        std::lock_guard lock(store->tracked_mutex_);
        store->tracked_.push_back(tile);
    }
    spill_tiles(*store);
    if (store->resident_ > store->budget_ && store->scratch_failing_) {
        return tl::make_unexpected(RasterError{RasterError::ScratchFull{}});
    }
    return tile;
}

// The returned pointer keeps the samples alive even if the tile is evicted straight afterwards.
// When an evicted tile's copy cannot be read or decoded, or the store is gone, the result is zeros
// of the right count and the tile is marked lost.
std::shared_ptr<const pictures::SampleBuffer> read_tile(Tile& tile) {
    const std::shared_ptr<TileStore> store = tile.store_.lock();
    if (store) tile.stamp_ = store->clock_++;
    std::shared_ptr<const pictures::SampleBuffer> samples;
    {
        // Held through the whole reload, so that two readers cannot both load the tile and count
        // its bytes twice.
        std::lock_guard lock(tile.mutex_);
        if (tile.samples_) return tile.samples_;
        std::optional<pictures::SampleBuffer> back;
        if (store && tile.scratch_) {
            std::vector<char> block(static_cast<std::size_t>(tile.scratch_->length));
            bool read = false;
            {
                std::lock_guard scratch_lock(store->scratch_->mutex);
                read = store->scratch_->file && store->scratch_->file->read_at(tile.scratch_->offset, block);
            }
            if (read) back = decompress_samples(block, tile.kind_, tile.count_);
        }
        if (!back) {
            tile.lost_ = true;
            if (store) ++store->failed_reads_;
            back = zero_samples(tile.kind_, tile.count_);
        }
        tile.samples_ = std::make_shared<const pictures::SampleBuffer>(std::move(*back));
        if (store) store->resident_ += tile.bytes_;
        samples = tile.samples_;
    }
    // Called after the tile's mutex is released, because evict locks tiles in turn and may reach
    // this one.
    if (store) spill_tiles(*store);
    return samples;
}

void spill_tiles(TileStore& store) {
    if (store.resident_ <= store.budget_) return;
    // One pass at a time: a second caller returns at once and may leave memory over budget for
    // now.
    if (store.spilling_.exchange(true)) return;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Tile>>> noted;
    {
        std::lock_guard lock(store.tracked_mutex_);
        std::erase_if(store.tracked_, [&](const std::weak_ptr<Tile>& weak) {
            std::shared_ptr<Tile> tile = weak.lock();
            if (!tile) return true;
            // The stamp is copied so that the sort sees fixed keys while other threads go on
            // reading tiles, and the strong pointer keeps the tile alive through the pass.
            noted.emplace_back(tile->stamp_.load(), std::move(tile));
            return false;
        });
    }
    std::stable_sort(noted.begin(), noted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    ScratchState& scratch = *store.scratch_;
    // A pass stops writing when the file cannot be made, or after a few writes in a row
    // fail (a smaller block may still fit in a freed range or under a file size limit, so
    // one failure alone does not stop it); tiles that have a copy are still let go.
    constexpr int kFailedWritesBeforeStopping = 3;
    bool cannot_open = false;
    int failed_in_a_row = 0;
    const auto failed = [&] {
        ++store.failed_writes_;
        store.scratch_failing_ = true;
    };
    // Writes a resident tile's samples into the scratch file, made on first use. False
    // when the file cannot be made or written: the tile stays in memory.
    const auto write_copy = [&](Tile& tile) {
        if (cannot_open || failed_in_a_row >= kFailedWritesBeforeStopping) return false;
        if (!scratch.open(store.folder_)) {
            cannot_open = true;
            failed();
            return false;
        }
        const std::optional<std::vector<char>> block = compress_samples(*tile.samples_);
        if (!block) return false;
        std::lock_guard scratch_lock(scratch.mutex);
        const ScratchRange range{scratch.space.claim(block->size()), block->size()};
        if (!scratch.file->write_at(range.offset, *block)) {
            scratch.release_range(range);
            ++failed_in_a_row;
            failed();
            return false;
        }
        failed_in_a_row = 0;
        store.scratch_failing_ = false;
        tile.scratch_ = range;
        return true;
    };
    const auto evict = [&](Tile& tile) {
        std::lock_guard lock(tile.mutex_);
        // Samples are const, so an existing copy still matches and the tile can be dropped without
        // writing again.
        if (!tile.samples_ || (!tile.scratch_ && !write_copy(tile))) return;
        tile.samples_.reset();
        store.resident_ -= tile.bytes_;
    };

    // Going below the budget leaves room for later tiles before the next pass: a budget of 400
    // bytes gives 400 / 4 * 3 = 300.
    const std::uint64_t target = store.budget_ / 4 * 3;
    for (auto& entry : noted) {
        if (store.resident_ <= target) break;
        evict(*entry.second);
    }
    // May destroy tiles whose last owner let go during the pass; their destructors take the
    // scratch mutex, which this thread does not hold here.
    noted.clear();
    store.spilling_ = false;
}

}  // namespace raster_core
