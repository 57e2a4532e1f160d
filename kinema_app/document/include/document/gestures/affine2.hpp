#pragma once
// The gestures' 2D affine transform, (x, y) to (a·x + c·y + e, b·x + d·y + f): the
// platform's, with the document's own vectors.

#include <cmath>
#include <optional>

#include "animation/values.hpp"
#include "platform/geometry/affine.hpp"

namespace document {

using Affine2 = platform::geometry::Affine;
using platform::geometry::compose;

inline animation::Vec2 apply(const Affine2& m, animation::Vec2 p) {
    const platform::geometry::Point q = platform::geometry::apply(m, {p.x, p.y});
    return {q.x, q.y};
}

// A vector mapped through the inverse of the linear part (translations cancel); none when
// the transform is singular or not finite, or the result would not be finite.
inline std::optional<animation::Vec2> inverse_linear_apply(const Affine2& m, animation::Vec2 v) {
    const std::optional<Affine2> inverse = platform::geometry::invert(m);
    if (!inverse) return std::nullopt;
    const animation::Vec2 mapped{inverse->a * v.x + inverse->c * v.y, inverse->b * v.x + inverse->d * v.y};
    if (!std::isfinite(mapped.x) || !std::isfinite(mapped.y)) return std::nullopt;
    return mapped;
}

}  // namespace document
