#pragma once
// A 2D affine transform: (x, y) maps to (a·x + c·y + e, b·x + d·y + f).

#include "animation/values.hpp"

namespace document {

struct Affine2 {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    bool operator==(const Affine2&) const = default;
};

inline animation::Vec2 apply(const Affine2& m, animation::Vec2 p) {
    return {m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f};
}

// `outer` after `inner`: the point goes through `inner` first.
inline Affine2 compose(const Affine2& outer, const Affine2& inner) {
    return {outer.a * inner.a + outer.c * inner.b,           outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,           outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.e + outer.c * inner.f + outer.e, outer.b * inner.e + outer.d * inner.f + outer.f};
}

// A vector mapped through the inverse of the linear part (translations cancel). A singular
// transform gives non-finite components.
inline animation::Vec2 inverse_linear_apply(const Affine2& m, animation::Vec2 v) {
    const double det = m.a * m.d - m.b * m.c;
    return {(m.d * v.x - m.c * v.y) / det, (-m.b * v.x + m.a * v.y) / det};
}

}  // namespace document
