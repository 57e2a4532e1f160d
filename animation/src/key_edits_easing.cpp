// Easing keys, reversing them in time and baking wiggle noise into keys.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "animation/animated_ops.hpp"
#include "animation/value_kinds.hpp"
#include "key_edit_frame.hpp"
#include "key_edits.hpp"

namespace animation {
namespace {

// A bake therefore adds at most 2001 keys, one more than its intervals.
constexpr std::uint64_t kMaxBakeIntervals = 2000;

// ceil(x) as an unsigned 64-bit count: NaN and negatives give 0, huge values the largest.
std::uint64_t saturating_ceil_u64(double x) {
    const double c = std::ceil(x);
    // Written as a negated test so that NaN, which fails every comparison, also lands here. Both
    // range tests must come before the cast, since converting an out-of-range double to an integer
    // is undefined.
    if (!(c > 0)) return 0;
    if (c >= 0x1p64) return UINT64_MAX;
    return static_cast<std::uint64_t>(c);
}

// Scrambles the bits with wrapping unsigned arithmetic. Each step can be undone (the multipliers
// are odd), so different inputs give different outputs.
std::uint32_t mix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// The seeded offsets of key i's numbers, each within [-amount, amount].
void add_bake_noise(std::vector<double>& numbers, std::uint32_t seed_mix, std::uint32_t i, double amount) {
    // The offset depends only on the seed, the key index and the number's position, so the same
    // bake repeats exactly.
    const std::uint32_t c = (i * 0x85EBCA6Bu) ^ seed_mix;
    for (std::size_t j = 0; j < numbers.size(); ++j) {
        const std::uint32_t x = mix32(c ^ (static_cast<std::uint32_t>(j) * 0xC2B2AE35u));
        // Maps the full 32-bit range linearly: x = 0 gives -amount and x = 4294967295 gives
        // +amount.
        numbers[j] += (static_cast<double>(x) / 4294967295.0 * 2 - 1) * amount;
    }
}

}  // namespace

template <class T>
Refusal EasingKeyEdits<T>::ease_keys(Animated<T>& value, std::span<const double> times, bool ease_in, bool ease_out) {
    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    for (Key<T>& k : frame->keys) {
        if (!selects(times, k.time)) continue;
        // Cleared on each selected key, even when neither side is being eased.
        k.auto_ = false;
        if (ease_in) {
            k.interp_in = Interp::Bezier;
            k.ease_in = Ease{};
        }
        if (ease_out) {
            k.interp_out = Interp::Bezier;
            k.ease_out = Ease{};
        }
    }
    return frame->close_showing(value, 0.0);
}

template <class T>
Refusal EasingKeyEdits<T>::set_key_ease(Animated<T>& value, bool in_side, double t, double speed, double influence) {
    // Influence is held to 0.01..1, so 0 becomes 0.01 and 3 becomes 1. NaN needs its own test
    // because `std::max(0.01, NaN)` would return 0.01 and hide it. A speed that is not finite
    // becomes 0.
    const Ease ease{std::isfinite(speed) ? speed : 0.0,
                    // A NaN stays NaN, for the key checks to refuse.
                    std::isnan(influence) ? influence : std::min(1.0, std::max(0.01, influence))};
    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    auto& keys = frame->keys;
    const auto at = std::find_if(keys.begin(), keys.end(), [&](const Key<T>& k) { return near_time(k.time, t); });
    if (at != keys.end()) {
        at->auto_ = false;
        (in_side ? at->interp_in : at->interp_out) = Interp::Bezier;
        (in_side ? at->ease_in : at->ease_out) = ease;
    }
    return frame->close_showing(value, 0.0);
}

// Mirrors the selected keys about the middle of their own time range. Keys at 1, 2 and 4 have the
// mirror sum 5 and move to 4, 3 and 1.
template <class T>
Refusal EasingKeyEdits<T>::reverse_keys(Animated<T>& value, std::span<const double> times) {
    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    std::vector<double> picked;
    for (const Key<T>& k : frame->keys)
        if (selects(times, k.time)) picked.push_back(k.time);
    // Leaves the value untouched, separate parts included, and guarantees that the minimum and
    // maximum below exist.
    if (picked.empty()) return Refusal::Done;
    const auto [lo, hi] = std::minmax_element(picked.begin(), picked.end());
    const double mirror = *lo + *hi;
    for (Key<T>& k : frame->keys) {
        if (!selects(picked, k.time)) continue;
        k.time = mirror - k.time;
        // With time reversed, the side that led into a key now leads out of it, so interpolation,
        // ease and tangent all change sides.
        std::swap(k.interp_in, k.interp_out);
        std::swap(k.ease_in, k.ease_out);
        std::swap(k.tangent_in, k.tangent_out);
    }
    return frame->close_showing(value, 0.0);
}

// Replaces the keys from t0 to t1 with evenly spaced noisy samples. With t0 = 1, t1 = 1.5 and rate
// 5, the product 2.5 rounds up to 3 intervals, giving 4 keys that include both ends.
template <class T>
Refusal EasingKeyEdits<T>::bake_wiggle(Animated<T>& value, std::uint32_t seed, double t0, double t1, double rate,
                                       double amount) {
    if (!(t0 < t1) || !std::isfinite(rate) || !(rate > 0) || !std::isfinite(amount)) return Refusal::Invalid;
    const double span = t1 - t0;
    const std::uint64_t count = saturating_ceil_u64(rate * span);
    // The cap is applied in 64 bits, before narrowing. At least one interval is kept because n
    // divides the key times below.
    const std::uint32_t n = count == 0 ? 1 : static_cast<std::uint32_t>(std::min(count, kMaxBakeIntervals));

    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    auto& keys = frame->keys;
    // The small margin also removes keys a hair outside the range, which would otherwise sit
    // almost on top of the first or last baked key.
    std::erase_if(keys, [&](const Key<T>& k) { return t0 - 1e-6 <= k.time && k.time <= t1 + 1e-6; });

    const std::uint32_t seed_mix = seed * 0x9E3779B9u;
    keys.reserve(keys.size() + n + 1);
    std::vector<double> numbers;
    for (std::uint32_t i = 0; i <= n; ++i) {
        Key<T> k;
        k.time = (static_cast<double>(i) * span) / static_cast<double>(n) + t0;
        // Samples the joined form, not the key list being edited, so neither the erased keys nor
        // the noise already added affects later samples.
        const bool closed = sample_shown(frame->joined(), k.time, numbers);
        add_bake_noise(numbers, seed_mix, i, amount);
        k.value = ValueKind<T>::rebuild(numbers);
        if constexpr (std::is_same_v<T, Path>) k.value.closed = closed;
        k.interp_in = k.interp_out = Interp::Bezier;
        k.auto_ = true;
        keys.push_back(std::move(k));
    }
    // The baked keys are in the list: the fallback never applies.
    return frame->close(value, T{});
}

template struct EasingKeyEdits<double>;
template struct EasingKeyEdits<Angle>;
template struct EasingKeyEdits<Vec2>;
template struct EasingKeyEdits<Vec3>;
template struct EasingKeyEdits<Color>;
template struct EasingKeyEdits<Path>;

}  // namespace animation
