/*
 * Keys a property from one value to another over a time span, replacing the keys inside the span
 * and keeping those outside it. The number, angle and vector entry points share one template, and
 * only vectors let the caller choose the `spatial` flag. The property is assigned at the very end,
 * so a refusal leaves it unchanged.
 */
#include "document/presets/animate_between.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "animation/key.hpp"
#include "animation/key_value_services.hpp"
#include "animation/kind_functions.hpp"

namespace document {

namespace {

using animation::Angle;
using animation::Animated;
using animation::Interp;
using animation::Key;
using animation::Refusal;
using animation::Vec3;

constexpr double kSameTime = 1e-6;
constexpr double kOvershootAt = 0.7;
constexpr double kOvershoot = 0.12;

// Goes 12% of the distance beyond the target, in the direction of travel: from 0 to 100 gives 112,
// and from 100 to 0 gives -12.
double past(double from, double to) { return to + kOvershoot * (to - from); }
Angle past(Angle from, Angle to) { return Angle{past(from.degrees, to.degrees)}; }
Vec3 past(Vec3 from, Vec3 to) { return Vec3{past(from.x, to.x), past(from.y, to.y), past(from.z, to.z)}; }

// The keys of the value, joined when separate, that lie outside lo..hi.
template <class T>
std::vector<Key<T>> keys_outside(const Animated<T>& value, double lo, double hi) {
    std::vector<Key<T>> kept;
    const auto joined = animation::animated_join(value);
    // When separate components cannot be joined, no old keys are kept and the result holds the new
    // ones alone.
    if (!joined) return kept;
    for (Key<T>& key : animation::cloned_keys(*joined))
        if (key.time < lo || key.time > hi) kept.push_back(std::move(key));
    return kept;
}

template <class T>
Refusal animate_between(Animated<T>& value, PresetMovement movement, double t0, double t1, T from, T to,
                        bool spatial) {
    // The span is widened by kSameTime on both sides so that an old key sitting on t0 or t1 is
    // dropped and does not double the new one. min and max allow t0 to be later than t1.
    std::vector<Key<T>> keys = keys_outside(value, std::min(t0, t1) - kSameTime, std::max(t0, t1) + kSameTime);
    const Interp ends = movement == PresetMovement::Linear ? Interp::Linear : Interp::Bezier;
    keys.push_back(animation::key_at(t0, from, ends));
    // The extra key sits at 70% of the span: with t0 = 1 and t1 = 2 it lands at 1.7, leaving the
    // last 0.3 to settle back on `to`.
    if (movement == PresetMovement::Overshoot)
        keys.push_back(animation::key_at(t0 + kOvershootAt * (t1 - t0), past(from, to), Interp::Bezier));
    keys.push_back(animation::key_at(t1, to, ends));
    // The new keys were appended after the kept ones, so the list handed over may be out of time
    // order.
    auto built = animation::param_from_keys(spatial, std::move(keys), to);
    if (!built) return built.error();
    value = std::move(*built);
    return Refusal::Done;
}

}  // namespace

Refusal animate_between_number(Animated<double>& value, PresetMovement movement, double t0, double t1, double from,
                               double to) {
    return animate_between(value, movement, t0, t1, from, to, false);
}

Refusal animate_between_angle(Animated<Angle>& value, PresetMovement movement, double t0, double t1, Angle from,
                              Angle to) {
    return animate_between(value, movement, t0, t1, from, to, false);
}

Refusal animate_between_vec3(Animated<Vec3>& value, PresetMovement movement, double t0, double t1, Vec3 from, Vec3 to,
                             bool spatial) {
    return animate_between(value, movement, t0, t1, from, to, spatial);
}

}  // namespace document
