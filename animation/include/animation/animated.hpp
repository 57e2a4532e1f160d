#pragma once
// Animated values: a constant, a keyed track, or one animated number per part.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "animation/key.hpp"
#include "animation/track.hpp"
#include "animation/values.hpp"
#include "platform/box.hpp"

namespace animation {

template <class T>
struct Animated;

// The parts of a separate value: one animated number each, never separate again.
using Parts = std::vector<Animated<double>>;

template <class T>
struct Animated {
    // Alternatives in their fixed order: Constant, Track, Separate.
    std::variant<T, platform::Box<Track<T>>, Parts> v;

    Animated() = default;
    Animated(T constant) : v(std::move(constant)) {}  // NOLINT: a constant reads naturally
    explicit Animated(Track<T> track) : v(platform::Box<Track<T>>(std::move(track))) {}
    explicit Animated(Parts parts) : v(std::move(parts)) {}
    // Copies, moves and the comparison are built once, for the value kinds below.
    Animated(const Animated&);
    Animated(Animated&&) noexcept;
    Animated& operator=(const Animated&);
    Animated& operator=(Animated&&) noexcept;
    ~Animated();

    const T* constant() const { return std::get_if<0>(&v); }
    const Track<T>* track() const {
        auto* b = std::get_if<1>(&v);
        return b ? &**b : nullptr;
    }
    const Parts* separate() const { return std::get_if<2>(&v); }

    // Same variant and equal contents; floats by IEEE comparison.
    bool operator==(const Animated&) const;
};

extern template struct Animated<double>;
extern template struct Animated<Angle>;
extern template struct Animated<Vec2>;
extern template struct Animated<Vec3>;
extern template struct Animated<Color>;
extern template struct Animated<Path>;
extern template struct Animated<PointList>;

// An animated property of one of the six kinds; the variant index is the kind code.
using Param =
    std::variant<Animated<double>, Animated<Angle>, Animated<Vec2>, Animated<Vec3>, Animated<Color>, Animated<Path>>;

inline Kind param_kind(const Param& p) { return static_cast<Kind>(p.index()); }

// The stored form of an animated value, before its checks. Exactly one of `value`,
// `keys` and `separate` must be given; the others matter only with `keys`.
template <class T>
struct ParamIn {
    std::optional<T> value;
    std::optional<std::uint32_t> v;  // format version of `keys`; absent means 1
    std::optional<std::vector<Key<T>>> keys;
    bool spatial = false;
    std::optional<Loop> loop_in;
    std::optional<Loop> loop_out;
    std::optional<Wiggle> wiggle;
    std::optional<Parts> separate;  // each part already built from its own stored form
};

}  // namespace animation
