#pragma once
// The gestures' 2D affine transform, (x, y) to (a·x + c·y + e, b·x + d·y + f): the
// platform's, with the document's own vectors.

#include "animation/values.hpp"
#include "platform/geometry/affine.hpp"

namespace document {

using Affine2 = platform::geometry::Affine;
using platform::geometry::compose;

inline animation::Vec2 apply(const Affine2& m, animation::Vec2 p) {
    const platform::geometry::Point q = platform::geometry::apply(m, {p.x, p.y});
    return {q.x, q.y};
}

// A vector mapped through the inverse of the linear part (translations cancel). A singular
// transform gives non-finite components.
inline animation::Vec2 inverse_linear_apply(const Affine2& m, animation::Vec2 v) {
    const double det = platform::geometry::determinant(m);
    return {(m.d * v.x - m.c * v.y) / det, (-m.b * v.x + m.a * v.y) / det};
}

}  // namespace document
