/*
 * Turns values sampled at a list of times into an animated value that can be evaluated like any
 * other. Each public function supplies its type's equality test and track builder to one shared
 * template. Constant series collapse to a plain value, and the rest become keys sorted by time.
 */
#include "render/bake.hpp"

#include <algorithm>
#include <vector>

#include "animation/kind_functions.hpp"
#include "animation/total_order.hpp"

namespace render {

namespace {

using animation::Angle;
using animation::Animated;
using animation::Key;
using animation::Vec2;

// `values` must not be empty, as its first entry is read at once. When the lists differ in length,
// the surplus of the longer one gets no keys.
template <class T, class Equal, class MakeTrack>
Animated<T> bake(std::span<const double> times, std::span<const T> values, Equal equal, MakeTrack make_track) {
    const T& first = values.front();
    const bool all_equal = std::all_of(values.begin(), values.end(), [&](const T& v) { return equal(v, first); });
    if (all_equal || times.size() < 2) return Animated<T>(first);

    const std::size_t n = std::min(times.size(), values.size());
    std::vector<Key<T>> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i].time = times[i];
        keys[i].value = values[i];
    }
    // Stable sorting keeps samples of equal time in their given order, so the first of them
    // survives the erase: times 1, 0, 1 with values a, b, c leave b at 0 and a at 1.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key<T>& a, const Key<T>& b) { return animation::total_order_less(a.time, b.time); });
    keys.erase(std::unique(keys.begin(), keys.end(), [](const Key<T>& a, const Key<T>& b) { return a.time == b.time; }),
               keys.end());
    // Copied before the keys are moved away, as the fallback when no track can be made.
    const T earliest = keys.front().value;
    auto track = make_track(std::move(keys));
    if (!track) return Animated<T>(earliest);
    return Animated<T>(std::move(*track));
}

}  // namespace

Animated<double> bake_number_samples(std::span<const double> times, std::span<const double> values) {
    return bake(
        times, values, [](double a, double b) { return a == b; }, animation::track_from_keys_number);
}

Animated<Vec2> bake_vec2_samples(std::span<const double> times, std::span<const Vec2> values) {
    return bake(
        times, values, [](const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; },
        animation::track_from_keys_vec2);
}

Animated<Angle> bake_angle_samples(std::span<const double> times, std::span<const double> degrees) {
    std::vector<Angle> angles(degrees.size());
    std::transform(degrees.begin(), degrees.end(), angles.begin(), [](double d) { return Angle{d}; });
    // The type is named because a span's element type cannot be deduced from a vector.
    return bake<Angle>(
        times, angles, [](const Angle& a, const Angle& b) { return a.degrees == b.degrees; },
        animation::track_from_keys_angle);
}

}  // namespace render
