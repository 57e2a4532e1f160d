/*
 * Builds, chains, applies and inverts 2D affine maps whose six numbers send (x, y) to (a·x + c·y +
 * e, b·x + d·y + f).
 */
#include "platform/geometry/affine.hpp"

#include <cmath>

namespace platform::geometry {

Affine Affine::rotate(double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

// Scales, then rotates, then shifts so that `anchor` lands on `position`: with anchor (10, 0),
// position (100, 50), both scales 2 and no rotation, e is 100 − 20 = 80 and f is 50.
Affine placement_matrix(Point anchor, Point position, double sx, double sy, double radians) {
    const double cos = std::cos(radians), sin = std::sin(radians);
    const double a = sx * cos, b = sx * sin, c = -sy * sin, d = sy * cos;
    return {a, b, c, d, position.x - (a * anchor.x + c * anchor.y), position.y - (b * anchor.x + d * anchor.y)};
}

// `n` acts first: applying the result equals applying `n` and then `p`.
Affine compose(const Affine& p, const Affine& n) {
    return {p.a * n.a + p.c * n.b, p.b * n.a + p.d * n.b,       p.a * n.c + p.c * n.d,
            p.b * n.c + p.d * n.d, p.a * n.e + p.c * n.f + p.e, p.b * n.e + p.d * n.f + p.f};
}

Point apply(const Affine& t, Point p) { return {t.a * p.x + t.c * p.y + t.e, t.b * p.x + t.d * p.y + t.f}; }

bool is_finite(const Affine& t) {
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) && std::isfinite(t.e) &&
           std::isfinite(t.f);
}

std::optional<Affine> invert(const Affine& t) {
    const double det = determinant(t);
    // A tiny nonzero determinant can still have an infinite reciprocal, hence the separate test on
    // 1 / det.
    if (!is_finite(t) || det == 0 || !std::isfinite(det) || !std::isfinite(1 / det)) return std::nullopt;
    const double r = 1 / det;
    const Affine inv{t.d * r, -t.b * r, -t.c * r, t.a * r, (t.c * t.f - t.d * t.e) * r, (t.b * t.e - t.a * t.f) * r};
    if (!is_finite(inv)) return std::nullopt;
    return inv;
}

}  // namespace platform::geometry
