#pragma once
// What every key edit shares: selecting keys by time, and the frame that joins a value,
// copies its keys, lets the edit change the copy and rebuilds the value from it.

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <tl/expected.hpp>

#include "animation/animated.hpp"
#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "animation/refusal.hpp"

namespace animation {

inline constexpr double kKeyTimeTolerance = 1e-6;

// Strictly closer than the tolerance; a NaN on either side never is.
inline bool near_time(double a, double b) { return std::fabs(a - b) < kKeyTimeTolerance; }

// Whether any listed time selects a key at `key_time`.
inline bool selects(std::span<const double> times, double key_time) {
    return std::any_of(times.begin(), times.end(), [&](double t) { return near_time(t, key_time); });
}

// The value's joined form (the value itself unless it is separate), that form's spatial
// flag and a copy of its keys in stored order. The frame must not outlive the value.
template <class T>
class EditFrame {
public:
    static tl::expected<EditFrame, Refusal> open(const Animated<T>& value) {
        EditFrame frame(value);
        if (value.separate()) {
            auto joined = animated_join(value);
            if (!joined) return tl::unexpected(Refusal::Invalid);
            frame.joined_ = std::move(*joined);
        }
        const Track<T>* track = frame.joined().track();
        frame.spatial = track && track->spatial();
        frame.keys = cloned_keys(frame.joined());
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

    bool spatial = false;
    std::vector<Key<T>> keys;

private:
    explicit EditFrame(const Animated<T>& value) : value_(&value) {}
    const Animated<T>* value_;
    std::optional<Animated<T>> joined_;
};

}  // namespace animation
