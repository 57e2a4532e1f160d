#pragma once
// Decoded pictures and opened movies kept between frames of one render context. Entries
// are keyed by document, asset and file, and made again when the file changes (its origin
// differs); a failed load is kept only for a short while, so a file that appears later is
// found. The cache holds at most `budget` of its cost (bytes of a picture, one per movie),
// dropping the entries used longest ago first. Used by the context's thread only.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "render/assets.hpp"

namespace render {

struct MediaKey {
    std::uint64_t document = 0;
    std::uint64_t asset = 0;
    std::string file;  // the origin's name
    auto operator<=>(const MediaKey&) const = default;
};

template <class V>
class MediaCache {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kRetryAfter{5};

    explicit MediaCache(std::uint64_t budget) : budget_(budget) {}

    // The kept value (none for a remembered failure), or nothing when there is no entry
    // that is still good for `origin`.
    std::optional<std::optional<V>> find(const MediaKey& key, const MediaOrigin& origin, Clock::time_point now) {
        const auto it = entries_.find(key);
        if (it == entries_.end()) return std::nullopt;
        Entry& e = it->second;
        const bool stale = !(e.origin == origin) || (!e.value && now - e.made >= kRetryAfter);
        if (stale) {
            total_ -= e.cost;
            entries_.erase(it);
            return std::nullopt;
        }
        e.used = ++clock_;
        return e.value;
    }

    void insert(MediaKey key, MediaOrigin origin, std::optional<V> value, std::uint64_t cost, Clock::time_point now) {
        if (const auto it = entries_.find(key); it != entries_.end()) {
            total_ -= it->second.cost;
            entries_.erase(it);
        }
        if (cost > budget_) cost = budget_;
        while (total_ + cost > budget_ && !entries_.empty()) evict_oldest();
        total_ += cost;
        entries_.insert_or_assign(std::move(key), Entry{std::move(origin), std::move(value), cost, ++clock_, now});
    }

    void clear() {
        entries_.clear();
        total_ = 0;
    }
    std::size_t size() const { return entries_.size(); }
    std::uint64_t total_cost() const { return total_; }

private:
    struct Entry {
        MediaOrigin origin;
        std::optional<V> value;
        std::uint64_t cost = 0;
        std::uint64_t used = 0;
        Clock::time_point made;
    };

    void evict_oldest() {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.used < oldest->second.used) oldest = it;
        }
        total_ -= oldest->second.cost;
        entries_.erase(oldest);
    }

    std::uint64_t budget_;
    std::uint64_t total_ = 0;
    std::uint64_t clock_ = 0;
    std::map<MediaKey, Entry> entries_;
};

}  // namespace render
