/*
 * Transforms paths element by element, outlines rectangles and bounds a path by its points.
 * Element kinds and their order survive a transform.
 */
#include "platform/geometry/path.hpp"

#include "platform/overloaded.hpp"

namespace platform::geometry {

// Mapping the control points is enough, since an affine map of a Bézier curve is the curve of the
// mapped points.
PathElement apply(const Affine& t, const PathElement& element) {
    return std::visit(platform::Overloaded{
                          [&](const MoveTo& m) -> PathElement { return MoveTo{apply(t, m.p)}; },
                          [&](const LineTo& l) -> PathElement { return LineTo{apply(t, l.p)}; },
                          [&](const QuadTo& q) -> PathElement {
                              return QuadTo{apply(t, q.p1), apply(t, q.p2)};
                          },
                          [&](const CurveTo& c) -> PathElement {
                              return CurveTo{apply(t, c.p1), apply(t, c.p2), apply(t, c.p3)};
                          },
                          [](const ClosePath&) -> PathElement { return ClosePath{}; },
                      },
                      element);
}

Path apply(const Affine& t, const Path& path) {
    Path out;
    out.reserve(path.size());
    for (const PathElement& element : path) out.push_back(apply(t, element));
    return out;
}

// The fourth side comes from the ClosePath.
Path rect_outline(const Rect& r) {
    return {MoveTo{{r.x0, r.y0}}, LineTo{{r.x1, r.y0}}, LineTo{{r.x1, r.y1}}, LineTo{{r.x0, r.y1}}, ClosePath{}};
}

std::optional<Rect> point_bounds(const Path& path) {
    std::optional<Rect> box;
    for (const PathElement& element : path) {
        // The first point seeds the box, so the origin isn't drawn into it, and a path without
        // points gives nullopt. Control points count too, so the box can be larger than the curve.
        for_each_point(element, [&](Point p) { box = box ? united(*box, p) : Rect{p.x, p.y, p.x, p.y}; });
    }
    return box;
}

}  // namespace platform::geometry
