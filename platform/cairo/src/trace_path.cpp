/*
 * Walks the path once, maps each point and issues the matching Cairo call. It keeps its own mapped
 * current point and subpath start, because raising a quadratic needs the point where the curve
 * begins.
 */
#include "platform/cairo/trace_path.hpp"

#include "platform/geometry/segment.hpp"
#include "platform/overloaded.hpp"

namespace platform::cairo {

using namespace geometry;

void trace_path(cairo_t* cr, const Path& path, const Affine& m) {
    // Drops whatever path the context already holds; the calls below would otherwise extend it.
    cairo_new_path(cr);
    Point start, current;
    for (const PathElement& e : path) {
        std::visit(Overloaded{
                       [&](const MoveTo& v) {
                           start = current = apply(m, v.p);
                           cairo_move_to(cr, current.x, current.y);
                       },
                       [&](const LineTo& v) {
                           current = apply(m, v.p);
                           cairo_line_to(cr, current.x, current.y);
                       },
                       [&](const QuadTo& v) {
                           // Cairo has no quadratic call. Raising after mapping gives the same
                           // curve, since an affine map preserves the weighted sums that define
                           // the cubic's control points.
                           const Segment c = Segment::quad(current, apply(m, v.p1), apply(m, v.p2)).as_cubic();
                           cairo_curve_to(cr, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y, c.p[3].x, c.p[3].y);
                           current = c.p[3];
                       },
                       [&](const CurveTo& v) {
                           const Point a = apply(m, v.p1), b = apply(m, v.p2);
                           current = apply(m, v.p3);
                           cairo_curve_to(cr, a.x, a.y, b.x, b.y, current.x, current.y);
                       },
                       [&](const ClosePath&) {
                           cairo_close_path(cr);
                           // An element after the close may come without a MoveTo and then begins
                           // here.
                           current = start;
                       },
                   },
                   e);
    }
}

}  // namespace platform::cairo
