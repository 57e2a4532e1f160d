/*
 * Converts raw properties into typed constants or animated tracks. The public readers differ only
 * in value type, scale factor, fallback and whether spatial tangents are kept; kind_prop does the
 * work for them. It reads the property, converts a static value directly, or sends keys through
 * convert_keys, where out_side and in_side turn bezier handles into a speed and an influence for
 * each end of a segment.
 */
#include "lottie/property_readers.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

#include "animation/track.hpp"
#include "json_access.hpp"
#include "kind_rules.hpp"
#include "lottie/property.hpp"

namespace lottie {
namespace {

using animation::Animated;
using animation::Ease;
using animation::Interp;
using animation::Key;

// Handles this close to the diagonal ease nothing: the segment stays linear.
constexpr double kDiagonal = 0.000001;
// Floor for the influence, which is a divisor in eased_side; a handle with x at 0 would otherwise
// divide by zero.
constexpr double kMinInfluence = 0.01;

// The value change from `a` to `b` in converted units: signed between single numbers,
// else Euclidean over the parts both have.
double distance(const LottieKey& a, const LottieKey& b, double factor) {
    // The sign matters for single numbers, where a falling value needs a negative speed: 10 to 4
    // gives -6.
    if (a.values.size() == 1 && b.values.size() == 1) return (b.values[0] - a.values[0]) * factor;
    const std::size_t parts = std::min(a.values.size(), b.values.size());
    double sum = 0;
    for (std::size_t i = 0; i < parts; ++i) {
        const double d = b.values[i] - a.values[i];
        sum += d * d;
    }
    return std::sqrt(sum) * factor;
}

struct Side {
    Interp interp = Interp::Linear;
    Ease ease;
};

// The side of `from`'s segment towards `to`, eased by `handle` when it bends the curve.
// `fraction_x` and `fraction_y` give the handle's share of that side (x and y leaving a
// key, 1 - x and 1 - y arriving at one).
template <class Fraction>
Side eased_side(const EaseHandle& handle, const LottieKey& from, const LottieKey& to, KeyTiming timing, double factor,
                Fraction fraction) {
    const double duration = timing.seconds(to.time - from.time);
    // Written as a negation so that a NaN duration also ends here. Keys at the same time would
    // divide by zero below.
    if (!(duration > 0) || std::fabs(handle.x - handle.y) <= kDiagonal) return {};
    const auto [x, y] = fraction(handle);
    const double influence = std::clamp(x, kMinInfluence, 1.0);
    // Speed is the segment's average speed times the handle's slope. Going from 0 to 100 in 2
    // seconds with x 0.5 and y 0.25 gives 100 * 0.5 / 2 = 25 per second at influence 0.5.
    return {Interp::Bezier, Ease{distance(from, to, factor) * (y / influence) / duration, influence}};
}

Side out_side(const LottieKey& key, const LottieKey& next, KeyTiming timing, double factor) {
    if (key.hold) return {Interp::Hold, Ease{}};
    if (!key.out_handle) return {};
    return eased_side(*key.out_handle, key, next, timing, factor,
                      [](const EaseHandle& h) { return std::pair(h.x, h.y); });
}

Side in_side(const LottieKey& previous, const LottieKey& key, KeyTiming timing, double factor) {
    // A segment's hold flag and both handles are stored on the key that starts it, so the arriving
    // side reads previous and not key.
    if (previous.hold || !previous.in_handle) return {};
    return eased_side(*previous.in_handle, previous, key, timing, factor,
                      [](const EaseHandle& h) { return std::pair(1 - h.x, 1 - h.y); });
}

template <class T>
std::optional<T> tangent(const std::optional<std::vector<double>>& numbers, double factor, const T& fallback) {
    if (!numbers || numbers->empty()) return std::nullopt;
    return KindRule<T>::value(*numbers, factor, fallback);
}

// Every raw key counts for the eases of its neighbours, also one whose value the kind
// cannot use or the model does not take, and which is dropped.
template <class T>
std::vector<Key<T>> convert_keys(const std::vector<LottieKey>& raw, KeyTiming timing, double factor, const T& fallback,
                                 bool spatial) {
    std::vector<Key<T>> keys;
    keys.reserve(raw.size());
    for (std::size_t n = 0; n < raw.size(); ++n) {
        std::optional<T> value = KindRule<T>::value(raw[n].values, factor, fallback);
        if (!value || !passes_check(*value)) continue;
        Key<T> key;
        key.time = timing.seconds(raw[n].time);
        key.value = std::move(*value);
        // The last key has no segment after it and the first none before it, so those sides keep
        // their defaults.
        if (n + 1 < raw.size()) {
            const Side out = out_side(raw[n], raw[n + 1], timing, factor);
            key.interp_out = out.interp;
            key.ease_out = out.ease;
        }
        if (n > 0) {
            const Side in = in_side(raw[n - 1], raw[n], timing, factor);
            key.interp_in = in.interp;
            key.ease_in = in.ease;
        }
        if (spatial) {
            key.tangent_out = tangent(raw[n].out_tangent, factor, fallback);
            // The arriving tangent also lies on the key before, "ti" describing the end of that
            // key's segment.
            if (n > 0) key.tangent_in = tangent(raw[n - 1].in_tangent, factor, fallback);
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

template <class T>
Animated<T> kind_prop(const Value* envelope, KeyTiming timing, double factor, const T& fallback, bool spatial) {
    const LottieProperty property = read_lottie_property(envelope);
    if (const auto* still = std::get_if<LottieStatic>(&property))
        return checked_or(KindRule<T>::value(still->numbers, factor, fallback).value_or(fallback), fallback);
    const auto* keyed = std::get_if<LottieKeys>(&property);
    if (!keyed) return fallback;
    std::vector<Key<T>> keys = convert_keys(keyed->keys, timing, factor, fallback, spatial);
    // A copy, because keys is moved from in the next statement; it is the fallback when no key
    // survived conversion.
    const T first = keys.empty() ? fallback : keys.front().value;
    return track_or_constant(std::move(keys), fallback, spatial, [&first] { return first; });
}

}  // namespace

model::AnimNumber lottie_number_prop(const Value* envelope, KeyTiming timing, double factor, double fallback) {
    return kind_prop(envelope, timing, factor, fallback, false);
}

model::AnimAngle lottie_angle_prop(const Value* envelope, KeyTiming timing) {
    return kind_prop(envelope, timing, 1.0, animation::Angle{0}, false);
}

model::AnimVec2 lottie_vec2_prop(const Value* envelope, KeyTiming timing, double factor, model::Vec2 fallback) {
    return kind_prop(envelope, timing, factor, fallback, false);
}

model::AnimVec3 lottie_vec3_prop(const Value* envelope, KeyTiming timing, double factor, model::Vec3 fallback,
                                 bool spatial) {
    return kind_prop(envelope, timing, factor, fallback, spatial);
}

model::AnimColor lottie_color_prop(const Value* envelope, KeyTiming timing) {
    return kind_prop(envelope, timing, 1.0, animation::Color{1, 1, 1, 1}, false);
}

}  // namespace lottie
