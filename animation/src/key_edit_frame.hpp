#pragma once
// What every key edit shares: selecting keys by time, and the frame that joins a value,
// copies its keys, lets the edit change the copy and rebuilds the value from it.

#include <algorithm>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "animation/animated.hpp"
#include "animation/animated_ops.hpp"
#include "animation/key_time.hpp"
#include "animation/key_value_services.hpp"
#include "animation/refusal.hpp"
#include "path_closed.hpp"
#include "platform/expected.hpp"

namespace animation {

// Whether any listed time selects a key at `key_time`.
inline bool selects(std::span<const double> times, double key_time) {
    return std::any_of(times.begin(), times.end(), [&](double t) { return near_time(t, key_time); });
}

// The value's flat form at t into `out`; returns the closed flag `animated_value_at` gives
// a path there (false for the other kinds) without building the path.
template <class T>
bool sample_shown(const Animated<T>& value, double t, std::vector<double>& out) {
    animated_sample(value, t, out);
    if constexpr (std::is_same_v<T, Path>) {
        if (const Path* constant = value.constant()) return constant->closed;
        if (const Track<Path>* track = value.track()) return closed_at(*track, t);
    }
    // Separate parts show an open path.
    return false;
}

// The value's joined form (the value itself unless it is separate), that form's spatial
// flag and a copy of its keys in stored order. The frame must not outlive the value.
template <class T>
class EditFrame {
public:
    static tl::expected<EditFrame, Refusal> open(const Animated<T>& value) {
        auto frame = join(value);
        if (frame) frame->keys = cloned_keys(frame->joined());
        return frame;
    }

    // The frame without the copy of the keys, for edits that only read them.
    static tl::expected<EditFrame, Refusal> join(const Animated<T>& value) {
        EditFrame frame(value);
        if (value.separate()) {
            auto joined = animated_join(value);
            if (!joined) return tl::unexpected(Refusal::Invalid);
            frame.joined_ = std::move(*joined);
        }
        const Track<T>* track = frame.joined().track();
        frame.spatial = track && track->spatial();
        return frame;
    }

    const Animated<T>& joined() const { return joined_ ? *joined_ : *value_; }
    T joined_at(double t) const { return animated_value_at(joined(), t); }

    // Rebuilds from `keys` (the constant `fallback` when none is left) and, on success,
    // replaces `target`; on a refusal `target` is left as it was.
    Refusal close(Animated<T>& target, T fallback) {
        auto rebuilt = param_from_keys(spatial, std::move(keys), std::move(fallback));
        if (!rebuilt) return rebuilt.error();
        target = std::move(*rebuilt);
        return Refusal::Done;
    }

    // As `close`, with the constant the joined form shows at t when no key is left; the
    // joined form is sampled only then.
    Refusal close_showing(Animated<T>& target, double t) { return close(target, keys.empty() ? joined_at(t) : T{}); }

    bool spatial = false;
    std::vector<Key<T>> keys;

private:
    explicit EditFrame(const Animated<T>& value) : value_(&value) {}
    const Animated<T>* value_;
    std::optional<Animated<T>> joined_;
};

}  // namespace animation
