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
    // A move keeps the use order's iterators valid; a copy would not.
    MediaCache(MediaCache&&) noexcept = default;
    MediaCache& operator=(MediaCache&&) noexcept = default;
    MediaCache(const MediaCache&) = delete;
    MediaCache& operator=(const MediaCache&) = delete;

    // The kept value (none for a remembered failure), or nothing when there is no entry
    // that is still good for `origin`.
    std::optional<std::optional<V>> find(const MediaKey& key, const MediaOrigin& origin, Clock::time_point now) {
        const auto it = entries_.find(key);
        if (it == entries_.end()) return std::nullopt;
        Entry& e = it->second;
        const bool stale = !(e.origin == origin) || (!e.value && now - e.made >= kRetryAfter);
        if (stale) {
            erase(it);
            return std::nullopt;
        }
        by_use_.erase(e.used);
        e.used = ++clock_;
        by_use_.emplace(e.used, it);
        return e.value;
    }

    void insert(MediaKey key, MediaOrigin origin, std::optional<V> value, std::uint64_t cost, Clock::time_point now) {
        if (const auto it = entries_.find(key); it != entries_.end()) erase(it);
        if (cost > budget_) cost = budget_;
        while (total_ + cost > budget_ && !by_use_.empty()) erase(by_use_.begin()->second);
        total_ += cost;
        const auto it =
            entries_.emplace(std::move(key), Entry{std::move(origin), std::move(value), cost, ++clock_, now}).first;
        by_use_.emplace(it->second.used, it);
    }

    void clear() {
        entries_.clear();
        by_use_.clear();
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

    using Entries = std::map<MediaKey, Entry>;

    void erase(typename Entries::iterator it) {
        total_ -= it->second.cost;
        by_use_.erase(it->second.used);
        entries_.erase(it);
    }

    std::uint64_t budget_;
    std::uint64_t total_ = 0;
    std::uint64_t clock_ = 0;
    Entries entries_;
    std::map<std::uint64_t, typename Entries::iterator> by_use_;  // entries by last use, oldest first
};

}  // namespace render
