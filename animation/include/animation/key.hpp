#pragma once
// Keyframes and the settings of a keyed track.

#include <cstdint>
#include <optional>
#include <utility>

namespace animation {

enum class Interp : std::uint8_t { Linear = 0, Bezier = 1, Hold = 2 };

enum class LoopMode : std::uint8_t { Cycle = 0, PingPong = 1, Offset = 2, Continue = 3 };

// The double nearest to one third, the influence of a new key's eases.
inline constexpr double kOneThird = 1.0 / 3.0;

struct Ease {
    double speed = 0;  // value units per second
    double influence = kOneThird;  // fraction 0..1 of the adjoining segment's duration
    bool operator==(const Ease&) const = default;
};

template <class T>
struct Key {
    double time = 0;
    T value{};
    Interp interp_in = Interp::Linear;
    Interp interp_out = Interp::Linear;
    Ease ease_in;
    Ease ease_out;
    bool auto_ = false;  // speeds and influences come from the neighbours
    bool continuous = false;
    bool roving = false;
    std::optional<T> tangent_in;  // offset from `value`; spatial tracks only
    std::optional<T> tangent_out;
    bool operator==(const Key&) const = default;
};

// A key at `time` holding `value`, with `interp` on both sides and the default ease.
template <class T>
Key<T> key_at(double time, T value, Interp interp) {
    Key<T> key;
    key.time = time;
    key.value = std::move(value);
    key.interp_in = interp;
    key.interp_out = interp;
    return key;
}

struct Loop {
    LoopMode mode = LoopMode::Cycle;
    std::uint32_t keys = 0;  // key intervals in the looped span; 0 (or too many) means all
    bool operator==(const Loop&) const = default;
};

struct Wiggle {
    double frequency = 0;  // cycles per second of the first octave
    double amount = 0;  // value units
    std::uint32_t octaves = 1;
    double falloff = 0.5;
    std::uint32_t seed = 0;
    bool operator==(const Wiggle&) const = default;
};

}  // namespace animation
