#pragma once
// A keyed animation and the owning box that keeps `Animated` small.

#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "animation/error.hpp"
#include "animation/key.hpp"
#include "animation/resolved.hpp"
#include "platform/expected.hpp"

namespace animation {

template <class T>
class Track;

// Builds a track from keys in any order: checks every limit, sorts by time and keeps the
// last of several keys at one time. The result is not spatial and has no loops or wiggle.
template <class T>
tl::expected<Track<T>, AnimationError> track_from_keys(std::vector<Key<T>> keys);

// Keys (at least one, strictly increasing times, every limit kept) exist only through
// `track_from_keys`; the resolved form is computed by the first reader, on any thread,
// and read without a lock afterwards. Copies start unresolved.
template <class T>
class Track {
public:
    Track(const Track& other)
        : loop_in(other.loop_in), loop_out(other.loop_out), wiggle(other.wiggle), keys_(other.keys_),
          spatial_(other.spatial_) {}
    Track(Track&& other) noexcept
        : loop_in(other.loop_in), loop_out(other.loop_out), wiggle(other.wiggle), keys_(std::move(other.keys_)),
          spatial_(other.spatial_), resolved_(other.resolved_.exchange(nullptr)) {}
    Track& operator=(Track other) noexcept {
        keys_ = std::move(other.keys_);
        spatial_ = other.spatial_;
        loop_in = other.loop_in;
        loop_out = other.loop_out;
        wiggle = other.wiggle;
        delete resolved_.exchange(other.resolved_.exchange(nullptr));
        return *this;
    }
    ~Track() { delete resolved_.load(); }

    const std::vector<Key<T>>& keys() const { return keys_; }
    bool spatial() const { return spatial_; }
    // For builders only, before the track is shared: the flag is an input of resolution.
    void set_spatial(bool spatial) {
        spatial_ = spatial;
        delete resolved_.exchange(nullptr);
    }

    std::optional<Loop> loop_in;
    std::optional<Loop> loop_out;
    std::optional<Wiggle> wiggle;

    // The prepared form, computed on first use by exactly one reader.
    const Resolved& resolved() const {
        if (const Resolved* r = resolved_.load(std::memory_order_acquire)) return *r;
        return resolve();
    }
    bool is_resolved() const { return resolved_.load(std::memory_order_acquire) != nullptr; }

    // Every field but the resolved form; floats by IEEE comparison.
    bool operator==(const Track& o) const {
        return keys_ == o.keys_ && spatial_ == o.spatial_ && loop_in == o.loop_in && loop_out == o.loop_out &&
               wiggle == o.wiggle;
    }

private:
    explicit Track(std::vector<Key<T>> keys) : keys_(std::move(keys)) {}
    const Resolved& resolve() const;  // the first readers' path, under a lock
    template <class U>
    friend tl::expected<Track<U>, AnimationError> track_from_keys(std::vector<Key<U>> keys);

    std::vector<Key<T>> keys_;
    bool spatial_ = false;
    mutable std::atomic<const Resolved*> resolved_{nullptr};
};

}  // namespace animation
