#pragma once
// Masks already made, by frame and model version, kept within a byte budget: the least
// recently used go first. One mutex guards it, held only to look up and to store.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "render/cutout.hpp"

namespace cutout {

inline constexpr std::uint64_t kMaskBudget = std::uint64_t{256} << 20;

// A frame's key and the version of the model that made its mask, so a new version's masks
// never mix with the old one's.
struct MaskKey {
    render::CutKey frame;
    std::string version;
    bool operator==(const MaskKey&) const = default;
};

// A hash keyed with random bytes drawn once per process.
struct MaskKeyHash {
    std::size_t operator()(const MaskKey& key) const;
};

class MaskCache {
public:
    explicit MaskCache(std::uint64_t budget = kMaskBudget) : budget_(budget) {}

    // The mask of `key`, now the most recently used; none when there is none.
    std::shared_ptr<const render::Mask> find(const MaskKey& key);
    // Stores `mask` in place of any mask of `key`, first evicting the least recently used
    // while the total would pass the budget. A mask larger than the budget is still stored.
    void store(const MaskKey& key, std::shared_ptr<const render::Mask> mask);

    // The bytes of all masks held.
    std::uint64_t total() const;

private:
    struct Entry {
        std::shared_ptr<const render::Mask> mask;
        std::uint64_t tick = 0;
    };
    mutable std::mutex mutex_;
    std::unordered_map<MaskKey, Entry, MaskKeyHash> entries_;
    std::uint64_t tick_ = 0;
    std::uint64_t total_ = 0;
    std::uint64_t budget_;
};

// The process's cache, made on first use.
MaskCache& process_mask_cache();

}  // namespace cutout
