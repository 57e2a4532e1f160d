/*
 * Composes affine maps and applies them to points and Bezier paths.
 */
#include "model/vector/geometry.hpp"

#include "platform/overloaded.hpp"

namespace model::vector {

// The result applies `n` first and `p` second. With `p` scaling by 2 and `n` moving x by 3, the
// new e is 2 * 3 = 6, so x = 1 lands on 2 * 1 + 6 = 8, the same as 2 * (1 + 3).
Affine compose(const Affine& p, const Affine& n) {
    return {p.a * n.a + p.c * n.b,       p.b * n.a + p.d * n.b,       p.a * n.c + p.c * n.d,
            p.b * n.c + p.d * n.d,       p.a * n.e + p.c * n.f + p.e, p.b * n.e + p.d * n.f + p.f};
}

Point apply(const Affine& t, Point p) { return {t.a * p.x + t.c * p.y + t.e, t.b * p.x + t.d * p.y + t.f}; }

// Mapping the control points is enough, since an affine map of a Bezier curve is the curve of its
// mapped points.
BezierPath apply(const Affine& t, const BezierPath& path) {
    BezierPath out;
    out.elements.reserve(path.elements.size());
    for (const PathElement& el : path.elements) {
        out.elements.push_back(std::visit(
            platform::Overloaded{
                [&](const MoveTo& m) -> PathElement { return MoveTo{apply(t, m.p)}; },
                [&](const LineTo& l) -> PathElement { return LineTo{apply(t, l.p)}; },
                [&](const QuadTo& q) -> PathElement { return QuadTo{apply(t, q.p1), apply(t, q.p2)}; },
                [&](const CurveTo& c) -> PathElement { return CurveTo{apply(t, c.p1), apply(t, c.p2), apply(t, c.p3)}; },
                [](const ClosePath&) -> PathElement { return ClosePath{}; },
            },
            el));
    }
    return out;
}

}  // namespace model::vector
