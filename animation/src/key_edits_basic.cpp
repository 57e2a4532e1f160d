// Adding, deleting and moving keys, and setting their interpolation.

#include <algorithm>
#include <cmath>

#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "key_edit_frame.hpp"
#include "key_edits.hpp"

namespace animation {

template <class T>
Refusal BasicKeyEdits<T>::add_key(Animated<T>& value, Interp code, bool spatial, double t) {
    if (!animated_has_keys(value)) return toggle_animation(value, code, spatial, t);
    // Times as sampling places the keys, so a roving key is found where it shows.
    const std::vector<double> times = animated_key_times(value);
    if (selects(times, t)) return Refusal::Done;
    return set_value_at(value, animated_value_at(value, t), code, t);
}

template <class T>
Refusal BasicKeyEdits<T>::delete_keys(Animated<T>& value, std::span<const double> times) {
    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    std::erase_if(frame->keys, [&](const Key<T>& k) { return selects(times, k.time); });
    // The erase leaves the joined form as it was, so it shows the same value now.
    return frame->close_showing(value, times.empty() ? 0.0 : times[0]);
}

template <class T>
Refusal BasicKeyEdits<T>::shift_keys(Animated<T>& value, std::span<const double> times, double delta) {
    if (delta == 0 || !animated_has_keys(value)) return Refusal::Done;
    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    // The kept keys, then the moved ones, each in their order.
    auto& keys = frame->keys;
    const auto moved =
        std::stable_partition(keys.begin(), keys.end(), [&](const Key<T>& k) { return !selects(times, k.time); });
    std::vector<double> landing;
    landing.reserve(static_cast<std::size_t>(keys.end() - moved));
    for (auto k = moved; k != keys.end(); ++k) landing.push_back(k->time += delta);
    // A moved key wins over a key it lands on.
    keys.erase(std::remove_if(keys.begin(), moved, [&](const Key<T>& k) { return selects(landing, k.time); }), moved);
    // A keyed value keeps at least its moved or kept keys: the fallback never applies.
    return frame->close(value, T{});
}

template <class T>
Refusal BasicKeyEdits<T>::set_interpolation(Animated<T>& value, std::span<const double> times, Interp code) {
    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    for (Key<T>& k : frame->keys) {
        if (!selects(times, k.time)) continue;
        switch (code) {
            case Interp::Linear:
                k.interp_in = k.interp_out = Interp::Linear;
                k.auto_ = false;
                break;
            case Interp::Bezier:
                k.interp_in = k.interp_out = Interp::Bezier;
                k.ease_in = k.ease_out = Ease{};
                k.auto_ = false;
                break;
            default: k.interp_out = Interp::Hold; break;
        }
    }
    return frame->close_showing(value, 0.0);
}

template struct BasicKeyEdits<double>;
template struct BasicKeyEdits<Angle>;
template struct BasicKeyEdits<Vec2>;
template struct BasicKeyEdits<Vec3>;
template struct BasicKeyEdits<Color>;
template struct BasicKeyEdits<Path>;

}  // namespace animation
