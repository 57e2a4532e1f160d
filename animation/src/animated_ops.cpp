/*
 * Evaluates a value in whichever of three forms it holds: a constant, a keyed track, or separate
 * number parts that are animated on their own. Most functions here test for the constant or the
 * track first and treat the rest as separate parts, recursing into those parts as
 * `Animated<double>`. Tracks are sampled as flat lists of numbers, which `ValueKind<T>` rebuilds
 * into typed values. Joining combines the other operations: it collects the parts' key times,
 * samples the whole value at each one and builds a single track from the results.
 */
#include "animation/animated_ops.hpp"

#include <algorithm>
#include <array>
#include <type_traits>

#include "animation/sampling.hpp"
#include "animation/total_order.hpp"
#include "animation/value_kinds.hpp"
#include "key_limits.hpp"
#include "path_closed.hpp"
#include "separate_parts.hpp"

namespace animation {
namespace {

// A per-thread list for samples that are rebuilt into typed values, so that reading a
// value allocates nothing once the list has grown.
std::vector<double>& scratch() {
    // One list per thread, shared by each track sample in `animated_value_at`. The next such call
    // overwrites it, so a caller must finish with its contents before sampling again.
    thread_local std::vector<double> numbers;
    return numbers;
}

// Samples each part at t and rebuilds the typed value. The numbers gather in a local list, not in
// `scratch()`, because sampling a keyed part overwrites that one.
template <class T>
T value_of_parts(const Parts& parts, double t) {
    constexpr std::size_t n = ValueKind<T>::kFixedParts;
    if constexpr (n > 0) {
        // Starts at zero, so a missing part reads as 0, and the `k < n` test keeps surplus parts
        // from writing past the array.
        std::array<double, n> numbers{};
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const double x = animated_value_at(parts[k], t);
            if (k < n) numbers[k] = x;
        }
        return ValueKind<T>::rebuild(numbers);
    } else {
        std::vector<double> numbers;
        numbers.reserve(parts.size());
        for (const Animated<double>& part : parts) numbers.push_back(animated_value_at(part, t));
        return ValueKind<T>::rebuild(numbers);
    }
}

// Ascending by IEEE total order, then each run of equal times (-0 and +0 alike) once.
void sort_unique(std::vector<double>& times) {
    // A plain `<` is no valid ordering once a NaN is present; the total order is. It puts -0
    // before +0, and `unique` compares with `==`, so {1, +0, -0, 1} becomes {-0, 1}.
    std::stable_sort(times.begin(), times.end(), total_order_less);
    times.erase(std::unique(times.begin(), times.end()), times.end());
}

}  // namespace

// Writes the flat numbers at t into the caller's list, replacing what it held, so one list can
// serve many calls without allocating each time.
template <class T>
void animated_sample(const Animated<T>& value, double t, std::vector<double>& out) {
    out.clear();
    if (const T* c = value.constant()) return ValueKind<T>::flatten(*c, out);
    if (const Track<T>* track = value.track()) return track_sample(*track, t, out);
    for (const Animated<double>& part : *value.separate()) out.push_back(animated_value_at(part, t));
}

// The typed counterpart of `animated_sample`. A constant is returned as it is, whatever t is.
template <class T>
T animated_value_at(const Animated<T>& value, double t) {
    if (const T* c = value.constant()) return *c;
    if (const Track<T>* track = value.track()) {
        std::vector<double>& numbers = scratch();
        track_sample(*track, t, numbers);
        T typed = ValueKind<T>::rebuild(numbers);
        // The flat numbers carry no closed flag, so a path takes it from the track at the same t.
        if constexpr (std::is_same_v<T, Path>) typed.closed = closed_at(*track, t);
        return typed;
    }
    return value_of_parts<T>(*value.separate(), t);
}

// The times at which the value has keys, ascending and without repeats; empty for a constant. For
// separate parts it is the union: parts keyed at {0, 1} and {1, 2} give {0, 1, 2}.
template <class T>
std::vector<double> animated_key_times(const Animated<T>& value) {
    // A track's resolved times are strictly increasing already.
    if (const Track<T>* track = value.track()) return track->resolved().times;
    std::vector<double> times;
    if (const Parts* parts = value.separate()) {
        for (const Animated<double>& part : *parts) {
            const std::vector<double> own = animated_key_times(part);
            times.insert(times.end(), own.begin(), own.end());
        }
    }
    sort_unique(times);
    return times;
}

// Turns separate parts into one track or constant; a value in another form comes back as a copy.
// The parts are sampled only at their key times, so between those the new track follows its own
// keys' interpolation, which is left at the `Key` defaults.
template <class T>
tl::expected<Animated<T>, AnimationError> animated_join(const Animated<T>& value) {
    if (!value.separate()) return value;
    const std::vector<double> times = animated_key_times(value);
    // No part has keys, so the value is the same at any time and sampling at 0.0 gives the
    // constant.
    if (times.empty()) return Animated<T>(animated_value_at(value, 0.0));
    // The union can hold more keys than any single part, so the limit is tested on the merged
    // count, before the keys are allocated.
    if (times.size() > kMaxKeys) return tl::unexpected(AnimationError::invalid(reason::kTooManyKeys));
    std::vector<Key<T>> keys(times.size());
    for (std::size_t k = 0; k < times.size(); ++k) {
        keys[k].time = times[k];
        keys[k].value = animated_value_at(value, times[k]);
    }
    auto track = track_from_keys(std::move(keys));
    if (!track) return tl::unexpected(track.error());
    return tl::expected<Animated<T>, AnimationError>(tl::in_place, std::move(*track));
}

// Separate parts count as keyed when at least one part is; parts that are all constants do not.
template <class T>
bool animated_has_keys(const Animated<T>& value) {
    if (value.track()) return true;
    const Parts* parts = value.separate();
    return parts && std::any_of(parts->begin(), parts->end(), [](const auto& p) { return animated_has_keys(p); });
}

// The rate of change at t as a list. A constant gives one zero rather than an empty list.
std::vector<double> animated_velocity_number(const Animated<double>& value, double t) {
    if (const Track<double>* track = value.track()) return track_velocity(*track, t);
    if (value.constant()) return {0.0};
    return separate_velocity(*value.separate(), t);
}

std::vector<double> separate_velocity(const Parts& parts, double t) {
    std::vector<double> rates;
    rates.reserve(parts.size());
    for (const Animated<double>& part : parts) {
        const std::vector<double> own = animated_velocity_number(part, t);
        // An empty result becomes 0, so the rates stay lined up with the parts, one for each.
        rates.push_back(own.empty() ? 0.0 : own[0]);
    }
    return rates;
}

tl::expected<Animated<double>, AnimationError> track_from_keys_number_boxed(std::vector<Key<double>> keys) {
    auto track = track_from_keys(std::move(keys));
    if (!track) return tl::unexpected(track.error());
    return tl::expected<Animated<double>, AnimationError>(tl::in_place, std::move(*track));
}

PointList points_at_start(const Animated<PointList>& value) { return animated_value_at(value, 0.0); }

// The template bodies live in this source file, so other files can link only against the kinds
// listed from here on. A new kind needs a line in each group.
template void animated_sample(const Animated<double>&, double, std::vector<double>&);
template void animated_sample(const Animated<Angle>&, double, std::vector<double>&);
template void animated_sample(const Animated<Vec2>&, double, std::vector<double>&);
template void animated_sample(const Animated<Vec3>&, double, std::vector<double>&);
template void animated_sample(const Animated<Color>&, double, std::vector<double>&);
template void animated_sample(const Animated<Path>&, double, std::vector<double>&);
template void animated_sample(const Animated<PointList>&, double, std::vector<double>&);

template double animated_value_at(const Animated<double>&, double);
template Angle animated_value_at(const Animated<Angle>&, double);
template Vec2 animated_value_at(const Animated<Vec2>&, double);
template Vec3 animated_value_at(const Animated<Vec3>&, double);
template Color animated_value_at(const Animated<Color>&, double);
template Path animated_value_at(const Animated<Path>&, double);
template PointList animated_value_at(const Animated<PointList>&, double);

template std::vector<double> animated_key_times(const Animated<double>&);
template std::vector<double> animated_key_times(const Animated<Angle>&);
template std::vector<double> animated_key_times(const Animated<Vec2>&);
template std::vector<double> animated_key_times(const Animated<Vec3>&);
template std::vector<double> animated_key_times(const Animated<Color>&);
template std::vector<double> animated_key_times(const Animated<Path>&);
template std::vector<double> animated_key_times(const Animated<PointList>&);

template tl::expected<Animated<double>, AnimationError> animated_join(const Animated<double>&);
template tl::expected<Animated<Angle>, AnimationError> animated_join(const Animated<Angle>&);
template tl::expected<Animated<Vec2>, AnimationError> animated_join(const Animated<Vec2>&);
template tl::expected<Animated<Vec3>, AnimationError> animated_join(const Animated<Vec3>&);
template tl::expected<Animated<Color>, AnimationError> animated_join(const Animated<Color>&);
template tl::expected<Animated<Path>, AnimationError> animated_join(const Animated<Path>&);
template tl::expected<Animated<PointList>, AnimationError> animated_join(const Animated<PointList>&);

template bool animated_has_keys(const Animated<double>&);
template bool animated_has_keys(const Animated<Angle>&);
template bool animated_has_keys(const Animated<Vec2>&);
template bool animated_has_keys(const Animated<Vec3>&);
template bool animated_has_keys(const Animated<Color>&);
template bool animated_has_keys(const Animated<Path>&);
template bool animated_has_keys(const Animated<PointList>&);

}  // namespace animation
