/*
 * Converts the record read for a parameter into an animated value. Exactly one of value, keys and
 * separate must be given, and each form has its own checks: the value kind's, those of
 * track_from_keys, or those for separate parts. The first failure is returned as the error.
 */
#include <utility>

#include "animation/validation.hpp"
#include "animation/value_kinds.hpp"
#include "separate_parts.hpp"

namespace animation {
namespace {

tl::unexpected<AnimationError> invalid(std::string_view message) {
    return tl::unexpected(AnimationError::invalid(message));
}

}  // namespace

tl::expected<void, AnimationError> check_wiggle(const Wiggle& w) {
    // Written as conditions that must hold, so a frequency that is not a number fails the
    // comparisons and is refused.
    const bool ok = w.frequency >= 0 && w.frequency <= 1000 && within(w.amount, kValueLimit) && w.octaves >= 1 &&
                    w.octaves <= 10 && is_fraction(w.falloff);
    if (!ok) return invalid(reason::kWiggle);
    return {};
}

template <class T>
tl::expected<Animated<T>, AnimationError> param_in_to_animated(ParamIn<T> in) {
    if (in.value) {
        // Only the competing forms are refused; a version, loop or wiggle beside a plain value is
        // passed over.
        if (in.keys || in.separate) return invalid(reason::kExactlyOne);
        if (Problem p = ValueKind<T>::check(*in.value)) return invalid(*p);
        return Animated<T>(std::move(*in.value));
    }
    if (in.keys) {
        if (in.separate) return invalid(reason::kExactlyOne);
        // A missing version counts as 1. A version that is too new is reported before the keys are
        // examined, so the error names the format and not some key.
        const std::uint32_t format = in.v.value_or(1);
        if (format > kReadsUpTo) return tl::unexpected(AnimationError::newer(format));
        auto track = track_from_keys<T>(std::move(*in.keys));
        if (!track) return tl::unexpected(track.error());
        // These settings belong to the whole track, so they are added once the keys have been
        // accepted. Of them only the wiggle is checked here.
        track->set_spatial(in.spatial);
        track->loop_in = in.loop_in;
        track->loop_out = in.loop_out;
        if (in.wiggle) {
            if (auto ok = check_wiggle(*in.wiggle); !ok) return tl::unexpected(ok.error());
            track->wiggle = in.wiggle;
        }
        return tl::expected<Animated<T>, AnimationError>(tl::in_place, std::move(*track));
    }
    if (in.separate) {
        if (Problem p = check_separate_parts(*in.separate, ValueKind<T>::kSeparateParts)) return invalid(*p);
        return Animated<T>(std::move(*in.separate));
    }
    // Reached when none of the three forms was given.
    return invalid(reason::kExactlyOne);
}

template tl::expected<Animated<double>, AnimationError> param_in_to_animated(ParamIn<double>);
template tl::expected<Animated<Angle>, AnimationError> param_in_to_animated(ParamIn<Angle>);
template tl::expected<Animated<Vec2>, AnimationError> param_in_to_animated(ParamIn<Vec2>);
template tl::expected<Animated<Vec3>, AnimationError> param_in_to_animated(ParamIn<Vec3>);
template tl::expected<Animated<Color>, AnimationError> param_in_to_animated(ParamIn<Color>);
template tl::expected<Animated<Path>, AnimationError> param_in_to_animated(ParamIn<Path>);
template tl::expected<Animated<PointList>, AnimationError> param_in_to_animated(ParamIn<PointList>);

}  // namespace animation
