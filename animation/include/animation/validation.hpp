#pragma once
// Building animated values from their stored form under the library's limits.

#include <cstdint>
#include <string_view>

#include "animation/animated.hpp"
#include "animation/error.hpp"
#include "animation/track.hpp"
#include "platform/expected.hpp"

namespace animation {

// Instances exist for double, Angle, Vec2, Vec3, Color, Path and PointList (the reader
// of curve parameters applies the same rules to point lists).
template <class T>
tl::expected<Animated<T>, AnimationError> param_in_to_animated(ParamIn<T> in);

tl::expected<void, AnimationError> check_wiggle(const Wiggle& wiggle);

// The result of checking an already built value: code 255 passes; code 41 carries one
// of the fixed reasons of `AnimationError`.
struct CheckResult {
    static constexpr std::uint8_t kPassed = 255;
    static constexpr std::uint8_t kInvalid = 41;
    std::uint8_t code = kPassed;
    std::string_view message;
    bool passed() const { return code == kPassed; }
};

// Looks again at a built value and changes nothing: a track passes, a constant gets the
// value check of its kind, separate parts the part rules. Instances for the seven types.
template <class T>
CheckResult check_animated(const Animated<T>& value);

CheckResult check_animated_number(const Animated<double>& value);
CheckResult check_animated_vec2(const Animated<Vec2>& value);
CheckResult check_animated_color(const Animated<Color>& value);
CheckResult check_animated_point_list(const Animated<PointList>& value);

}  // namespace animation
