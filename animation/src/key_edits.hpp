#pragma once
// The keyframe edits of one value type, grouped as they are built: the basic key edits,
// easing and timing, and value entry with copy and paste. Instances exist for the six
// kinds; `KeyOps` forwards to them.

#include <cstdint>
#include <span>
#include <vector>

#include "animation/animated.hpp"
#include "animation/key.hpp"
#include "animation/refusal.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace animation {

template <class T>
struct BasicKeyEdits {
    static Refusal add_key(Animated<T>& value, Interp code, bool spatial, double t);
    static Refusal delete_keys(Animated<T>& value, std::span<const double> times);
    static Refusal shift_keys(Animated<T>& value, std::span<const double> times, double delta);
    static Refusal set_interpolation(Animated<T>& value, std::span<const double> times, Interp code);
};

template <class T>
struct EasingKeyEdits {
    static Refusal ease_keys(Animated<T>& value, std::span<const double> times, bool ease_in, bool ease_out);
    static Refusal set_key_ease(Animated<T>& value, bool in_side, double t, double speed, double influence);
    static Refusal reverse_keys(Animated<T>& value, std::span<const double> times);
    static Refusal bake_wiggle(Animated<T>& value, std::uint32_t seed, double t0, double t1, double rate,
                               double amount);
};

template <class T>
struct EntryKeyEdits {
    static Refusal set_from_parts(Animated<T>& value, std::span<const double> parts, Interp code, double t);
    static tl::expected<std::vector<platform::json::Value>, Refusal> copy_keys(const Animated<T>& value,
                                                                               std::span<const double> times);
    static Refusal paste_keys(Animated<T>& value, std::span<const platform::json::Value> objects, bool spatial,
                              double offset);
};

}  // namespace animation
