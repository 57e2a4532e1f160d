/*
 * Checks values already built in memory and reports the first problem found as a `CheckResult`.
 * Constants go to their kind's own check and separate parts to `check_separate_parts`; a track
 * gets no problem here and passes.
 */
#include "animation/validation.hpp"
#include "animation/value_kinds.hpp"
#include "separate_parts.hpp"

namespace animation {

// Returns the first problem, or nothing when the parts are acceptable. A count of 0 marks a kind
// that cannot be separated, so even an empty list is refused for it.
Problem check_separate_parts(const Parts& parts, std::size_t count) {
    if (count == 0 || parts.size() != count) return reason::kSeparate;
    for (const Animated<double>& part : parts) {
        // Separation goes one level deep: a part is a constant or a track, never split again.
        if (part.separate()) return reason::kSplitAgain;
        if (const double* c = part.constant(); c && !within(*c, kValueLimit)) return reason::kValue;
    }
    return std::nullopt;
}

template <class T>
CheckResult check_animated(const Animated<T>& value) {
    Problem problem;
    if (const T* c = value.constant()) problem = ValueKind<T>::check(*c);
    else if (const Parts* parts = value.separate())
        problem = check_separate_parts(*parts, ValueKind<T>::kSeparateParts);
    if (!problem) return {};
    return {CheckResult::kInvalid, *problem};
}

template CheckResult check_animated(const Animated<double>&);
template CheckResult check_animated(const Animated<Angle>&);
template CheckResult check_animated(const Animated<Vec2>&);
template CheckResult check_animated(const Animated<Vec3>&);
template CheckResult check_animated(const Animated<Color>&);
template CheckResult check_animated(const Animated<Path>&);
template CheckResult check_animated(const Animated<PointList>&);

CheckResult check_animated_number(const Animated<double>& value) { return check_animated(value); }
CheckResult check_animated_vec2(const Animated<Vec2>& value) { return check_animated(value); }
CheckResult check_animated_color(const Animated<Color>& value) { return check_animated(value); }
CheckResult check_animated_point_list(const Animated<PointList>& value) { return check_animated(value); }

}  // namespace animation
