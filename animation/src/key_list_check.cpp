/*
 * Turns a list of keys into a track, or refuses it with the first reason found. Every key passes
 * check_key and the totals are held to fixed limits before the list is sorted and thinned to one
 * key per time. The list is taken by value and reworked in place, so a caller that still needs its
 * keys must pass a copy. The explicit instantiations at the end name the value kinds that can be
 * linked from elsewhere.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "animation/total_order.hpp"
#include "animation/track.hpp"
#include "animation/value_kinds.hpp"
#include "key_limits.hpp"

namespace animation {
namespace {

constexpr double kTimeLimit = 1e7;
constexpr double kSpeedLimit = 1e12;
constexpr std::uint64_t kMaxTrackNumbers = 4000000;

// A key without a tangent passes; a present one must be valid by itself and also fit the key's
// value.
template <class T>
Problem check_tangent(const std::optional<T>& tangent, const T& value) {
    if (!tangent) return std::nullopt;
    if (Problem p = ValueKind<T>::check(*tangent)) return p;
    if (!ValueKind<T>::fits(*tangent, value)) return reason::kHandle;
    return std::nullopt;
}

// The checks of one key in their fixed order.
template <class T>
Problem check_key(const Key<T>& key) {
    if (!within(key.time, kTimeLimit)) return reason::kKeyTime;
    if (Problem p = ValueKind<T>::check(key.value)) return p;
    if (!within(key.ease_in.speed, kSpeedLimit) || !within(key.ease_out.speed, kSpeedLimit) ||
        !is_fraction(key.ease_in.influence) || !is_fraction(key.ease_out.influence))
        return reason::kEase;
    if (Problem p = check_tangent(key.tangent_in, key.value)) return p;
    return check_tangent(key.tangent_out, key.value);
}

}  // namespace

template <class T>
tl::expected<Track<T>, AnimationError> track_from_keys(std::vector<Key<T>> keys) {
    if (keys.empty()) return tl::unexpected(AnimationError::invalid(reason::kNoKeys));
    // The count is tested before the loop, so an overlong list costs no work per key.
    if (keys.size() > kMaxKeys) return tl::unexpected(AnimationError::invalid(reason::kTooManyKeys));

    std::uint64_t numbers = 0;
    for (Key<T>& key : keys) {
        if (Problem p = check_key(key)) return tl::unexpected(AnimationError::invalid(*p));
        // The incoming speed was already checked, so copying it keeps the outgoing side within the
        // same limit.
        if (key.continuous) key.ease_out.speed = key.ease_in.speed;
        numbers += ValueKind<T>::parts(key.value);
    }
    // The limit is on the sum over all keys: 100000 keys of 40 parts reach exactly 4000000 and
    // pass, 41 parts are refused.
    if (numbers > kMaxTrackNumbers) return tl::unexpected(AnimationError::invalid(reason::kTooManyNumbers));

    auto by_time = [](const Key<T>& a, const Key<T>& b) { return total_order_less(a.time, b.time); };
    // The sort must be stable, because the thinning below lets the later of two equal times win.
    if (!std::is_sorted(keys.begin(), keys.end(), by_time)) std::stable_sort(keys.begin(), keys.end(), by_time);

    // Of several keys at one time (-0 and +0 alike) the last one given survives.
    std::size_t kept = 0;
    // Times 0, 1, 1, 2 show the steps: the second 1 overwrites slot 1, the 2 moves to slot 2, and
    // three keys remain. The test against k avoids moving a key onto itself.
    for (std::size_t k = 1; k < keys.size(); ++k) {
        if (keys[k].time != keys[kept].time) ++kept;
        if (kept != k) keys[kept] = std::move(keys[k]);
    }
    keys.resize(kept + 1);
    return Track<T>(std::move(keys));
}

template tl::expected<Track<double>, AnimationError> track_from_keys(std::vector<Key<double>>);
template tl::expected<Track<Angle>, AnimationError> track_from_keys(std::vector<Key<Angle>>);
template tl::expected<Track<Vec2>, AnimationError> track_from_keys(std::vector<Key<Vec2>>);
template tl::expected<Track<Vec3>, AnimationError> track_from_keys(std::vector<Key<Vec3>>);
template tl::expected<Track<Color>, AnimationError> track_from_keys(std::vector<Key<Color>>);
template tl::expected<Track<Path>, AnimationError> track_from_keys(std::vector<Key<Path>>);
template tl::expected<Track<PointList>, AnimationError> track_from_keys(std::vector<Key<PointList>>);

}  // namespace animation
