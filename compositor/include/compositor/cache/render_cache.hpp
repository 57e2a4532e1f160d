#pragma once
// Rendered pictures kept under their keys within a byte budget, the least recently used
// leaving first.
//
// The caller gives each value's cost in bytes. Every get and every accepted put advances
// the use clock and stamps the entry it touches, so stamps are distinct and a larger one
// means a more recent use. After every put the total cost is within the budget; a value
// that alone exceeds the budget is refused and changes nothing. Values share their
// pictures with the callers: a picture stays valid for a holder after its entry leaves.
// One owner uses a cache from one thread at a time; it takes no lock.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "compositor/cache/render_key.hpp"
#include "compositor/placed_picture.hpp"

namespace compositor::cache {

template <class Value>
class RenderCache {
public:
    explicit RenderCache(std::uint64_t budget) : budget_(budget) {}

    std::optional<Value> get(const RenderKey& key) {
        ++clock_;
        const auto it = entries_.find(key);
        if (it == entries_.end()) return std::nullopt;
        it->second.stamp = clock_;
        return it->second.value;
    }

    void put(const RenderKey& key, Value value, std::uint64_t cost) {
        if (cost > budget_) return;
        ++clock_;
        if (const auto it = entries_.find(key); it != entries_.end()) {
            total_ -= it->second.cost;
            it->second = Entry{std::move(value), cost, clock_};
        } else {
            entries_.emplace(key, Entry{std::move(value), cost, clock_});
        }
        total_ += cost;
        while (total_ > budget_ && !entries_.empty()) evict_oldest();
    }

    // Releases every entry; the clock keeps its value.
    void clear() {
        entries_.clear();
        total_ = 0;
    }

    std::uint64_t total() const { return total_; }
    std::uint64_t budget() const { return budget_; }
    std::uint64_t clock() const { return clock_; }
    std::size_t size() const { return entries_.size(); }
    bool contains(const RenderKey& key) const { return entries_.contains(key); }

private:
    struct Entry {
        Value value;
        std::uint64_t cost = 0;
        std::uint64_t stamp = 0;
    };

    void evict_oldest() {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.stamp < oldest->second.stamp) oldest = it;
        }
        total_ -= oldest->second.cost;
        entries_.erase(oldest);
    }

    std::unordered_map<RenderKey, Entry, RenderKeyHash> entries_;
    std::uint64_t total_ = 0;
    std::uint64_t budget_;
    std::uint64_t clock_ = 0;
};

// The CPU renderer's cache: pictures with their placement, costed at four bytes a sample.
using CpuRenderCache = RenderCache<PlacedPicture>;

inline constexpr std::uint64_t kRenderCacheBudget = 1073741824;  // 1 GiB

}  // namespace compositor::cache
