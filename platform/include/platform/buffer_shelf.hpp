#pragma once
// Vectors put aside for reuse: at most `keep` of them and `most` elements in all, the oldest
// making way for the newest. Taking one gives a vector of exactly the asked-for size, holding
// whatever it held. Safe from any thread; putting one back never allocates.

#include <cstddef>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

template <class T>
class BufferShelf {
public:
    explicit BufferShelf(std::size_t keep, std::size_t most = std::numeric_limits<std::size_t>::max())
        : keep_(keep), most_(most) {
        spare_.reserve(keep);
    }

    // The newest spare vector of `count` elements, if there is one.
    std::optional<std::vector<T>> take(std::size_t count) {
        const std::lock_guard guard(lock_);
        for (std::size_t i = spare_.size(); i-- > 0;) {
            if (spare_[i].size() == count) {
                std::vector<T> out = std::move(spare_[i]);
                spare_.erase(spare_.begin() + std::ptrdiff_t(i));
                held_ -= count;
                return out;
            }
        }
        return std::nullopt;
    }

    // Keeps `buffer` unless it alone is over the bounds, letting the oldest go to make room.
    void put(std::vector<T> buffer) noexcept {
        const std::size_t n = buffer.size();
        if (keep_ == 0 || n > most_) return;
        // One oldest vector out per round, freed after the lock is let go.
        for (;;) {
            std::vector<T> evicted;
            {
                const std::lock_guard guard(lock_);
                if (spare_.empty() || (spare_.size() < keep_ && held_ + n <= most_)) {
                    spare_.push_back(std::move(buffer));
                    held_ += n;
                    return;
                }
                evicted = std::move(spare_.front());
                held_ -= evicted.size();
                spare_.erase(spare_.begin());
            }
        }
    }

private:
    std::mutex lock_;
    std::vector<std::vector<T>> spare_;  // oldest first, reserved for `keep_`
    std::size_t held_ = 0;
    std::size_t keep_, most_;
};

}  // namespace platform
