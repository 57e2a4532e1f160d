#pragma once
// How the numbers of one Lottie value become a value of each kind. `value` gives nothing
// when the numbers cannot make one (the key is then dropped, a static value falls back).
// `checked_or` and `track_or_constant` keep what is read within the model's limits.

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "animation/animated.hpp"
#include "animation/track.hpp"
#include "animation/value_kinds.hpp"
#include "animation/values.hpp"

namespace lottie {

template <class T>
struct KindRule;

template <>
struct KindRule<double> {
    static std::optional<double> value(std::span<const double> v, double factor, double) {
        if (v.empty()) return std::nullopt;
        return v[0] * factor;
    }
};

template <>
struct KindRule<animation::Angle> {
    static std::optional<animation::Angle> value(std::span<const double> v, double, animation::Angle) {
        if (v.empty()) return std::nullopt;
        return animation::Angle{v[0]};
    }
};

template <>
struct KindRule<animation::Vec2> {
    static std::optional<animation::Vec2> value(std::span<const double> v, double factor, animation::Vec2) {
        if (v.empty()) return std::nullopt;
        const double x = v[0] * factor;
        return animation::Vec2{x, v.size() > 1 ? v[1] * factor : x};
    }
};

template <>
struct KindRule<animation::Vec3> {
    static std::optional<animation::Vec3> value(std::span<const double> v, double factor, animation::Vec3 fallback) {
        if (v.empty()) return std::nullopt;
        const double x = v[0] * factor;
        return animation::Vec3{x, v.size() > 1 ? v[1] * factor : x, v.size() > 2 ? v[2] * factor : fallback.z};
    }
};

template <>
struct KindRule<animation::Color> {
    static std::optional<animation::Color> value(std::span<const double> v, double, animation::Color) {
        if (v.size() < 3) return std::nullopt;
        auto unit = [](double c) { return std::clamp(c, 0.0, 1.0); };
        return animation::Color{unit(v[0]), unit(v[1]), unit(v[2]), v.size() > 3 ? unit(v[3]) : 1.0};
    }
};

template <class T>
bool passes_check(const T& value) {
    return !animation::ValueKind<T>::check(value);
}

// `value` when the model takes it, else `fallback`.
template <class T>
T checked_or(T value, const T& fallback) {
    return passes_check(value) ? std::move(value) : fallback;
}

// A track of `keys`, whose values the model takes; when the track cannot be built from
// them, a constant of `first_kept()` (their first value, found again only then);
// `fallback` when there is no key.
template <class T, class First>
animation::Animated<T> track_or_constant(std::vector<animation::Key<T>> keys, const T& fallback, bool spatial,
                                         First first_kept) {
    if (keys.empty()) return fallback;
    auto track = animation::track_from_keys(std::move(keys));
    if (!track) return first_kept();
    track->set_spatial(spatial);
    return animation::Animated<T>(std::move(*track));
}

}  // namespace lottie
