// Setting a value from its flat numbers, and copying and pasting keys as JSON key objects.

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "animation/param_read.hpp"
#include "animation/param_write.hpp"
#include "animation/value_kinds.hpp"
#include "key_edit_frame.hpp"
#include "key_edits.hpp"

namespace animation {

// Takes the numbers in the order `animated_sample` gives them. All the checks run before
// `set_value_at`, so a refusal made here leaves the value unchanged.
template <class T>
Refusal EntryKeyEdits<T>::set_from_parts(Animated<T>& value, std::span<const double> parts, Interp code, double t) {
    std::vector<double> shown;
    const bool closed = sample_shown(value, t, shown);
    // The count must match what the value shows at t, which for kinds of variable size, such as a
    // path, is known only by sampling.
    if (parts.size() != shown.size()) return Refusal::Invalid;
    if (!std::all_of(parts.begin(), parts.end(), [](double x) { return std::isfinite(x); })) return Refusal::Invalid;
    T typed = ValueKind<T>::rebuild(parts);
    // The numbers cannot say whether a path is closed, so it keeps the flag it shows at t.
    if constexpr (std::is_same_v<T, Path>) typed.closed = closed;
    if (ValueKind<T>::check(typed)) return Refusal::Invalid;
    return set_value_at(value, std::move(typed), code, t);
}

template <class T>
tl::expected<std::vector<platform::json::Value>, Refusal> EntryKeyEdits<T>::copy_keys(const Animated<T>& value,
                                                                                      std::span<const double> times) {
    // The frame must stay alive through the loop: for separate parts it owns the joined track
    // whose keys are read. A value without a track gives an empty list, not a refusal.
    const auto frame = EditFrame<T>::join(value);
    if (!frame) return tl::unexpected(frame.error());
    std::vector<platform::json::Value> objects;
    if (const Track<T>* track = frame->joined().track())
        for (const Key<T>& k : track->keys())
            if (selects(times, k.time)) objects.push_back(key_to_value(k));
    return objects;
}

// All objects are read and shifted before the value is touched, so one bad object refuses the
// whole paste. Keys copied at 1 and 3 with offset 2 land at 3 and 5, replacing any keys already
// there.
template <class T>
Refusal EntryKeyEdits<T>::paste_keys(Animated<T>& value, std::span<const platform::json::Value> objects, bool spatial,
                                     double offset) {
    const platform::json::ReadStyle style;
    std::vector<Key<T>> pasted;
    pasted.reserve(objects.size());
    for (const platform::json::Value& object : objects) {
        auto key = read_key<T>(object, style);
        if (!key) return Refusal::Invalid;
        pasted.push_back(std::move(*key));
    }
    if (pasted.empty()) return Refusal::Nothing;
    std::vector<double> landing;
    landing.reserve(pasted.size());
    for (Key<T>& k : pasted) {
        k.time += offset;
        // Adding the offset can overflow even when both numbers are finite.
        if (!std::isfinite(k.time)) return Refusal::Invalid;
        landing.push_back(k.time);
    }

    auto frame = EditFrame<T>::open(value);
    if (!frame) return frame.error();
    // An existing track keeps its own spatial flag; the caller's applies only when there is none,
    // and only to kinds that support it.
    if (!frame->joined().track()) frame->spatial = spatial && ValueKind<T>::kSpatial;
    auto& keys = frame->keys;
    // Must come before the append, or the pasted keys would match their own landing times and be
    // erased too.
    std::erase_if(keys, [&](const Key<T>& k) { return selects(landing, k.time); });
    std::move(pasted.begin(), pasted.end(), std::back_inserter(keys));
    // The pasted keys are in the list: the fallback never applies.
    return frame->close(value, T{});
}

template struct EntryKeyEdits<double>;
template struct EntryKeyEdits<Angle>;
template struct EntryKeyEdits<Vec2>;
template struct EntryKeyEdits<Vec3>;
template struct EntryKeyEdits<Color>;
template struct EntryKeyEdits<Path>;

}  // namespace animation
