/*
 * Flattens a path to lines and counts signed crossings of the horizontal ray from the point
 * towards larger x; `covered` applies the nonzero rule to the sum.
 */
#pragma once
// The winding number of a point under a path of lines, each subpath closed.

#include "platform/geometry/flatten.hpp"
#include "platform/geometry/path.hpp"

namespace platform::testing {

inline int winding(const platform::geometry::Path& path, platform::geometry::Point q) {
    using namespace platform::geometry;
    int w = 0;
    const auto edge = [&](Point a, Point b) {
        // Each edge includes its lower y and excludes its upper one, so a vertex level with the
        // point is not counted twice and horizontal edges count nothing.
        if (a.y <= q.y) {
            if (b.y > q.y && cross(b - a, q - a) > 0) ++w;
        } else if (b.y <= q.y && cross(b - a, q - a) < 0) {
            --w;
        }
    };
    Point start, current;
    for (const PathElement& e : flatten(path, 1e-3)) {
        if (const auto* m = std::get_if<MoveTo>(&e)) {
            // Closes the previous subpath before the next begins; the last one is closed after the
            // loop.
            edge(current, start);
            start = current = m->p;
        } else if (const auto* l = std::get_if<LineTo>(&e)) {
            edge(current, l->p);
            current = l->p;
        }
    }
    edge(current, start);
    return w;
}

inline bool covered(const platform::geometry::Path& path, platform::geometry::Point q) { return winding(path, q) != 0; }

}  // namespace platform::testing
