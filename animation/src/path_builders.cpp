/*
 * Builds rectangles and ellipses as closed vertex paths and turns vertex lists into drawing
 * commands. Tangents are offsets from their vertex, so the conversion adds them to the point to
 * get the control points of a cubic.
 */
#include "animation/path_builders.hpp"

#include "platform/geometry/arc.hpp"

namespace animation {
namespace {

// A vertex whose in tangent mirrors its out tangent.
Vertex mirrored(Vec2 point, Vec2 out) { return {point, {-out.x, -out.y}, out}; }

}  // namespace

Path rect_path(double x, double y, double w, double h) {
    return {{{{x, y}}, {{x + w, y}}, {{x + w, y + h}}, {{x, y + h}}}, true};
}

Path ellipse_path(double x, double y, double w, double h) {
    const double rx = w * 0.5, ry = h * 0.5;
    return ellipse_path_around(x + rx, y + ry, rx, ry);
}

// Runs top, right, bottom, left. Each out tangent follows that direction, k times the radius long,
// and its mirrored in tangent keeps the joins smooth.
Path ellipse_path_around(double cx, double cy, double rx, double ry) {
    const double k = platform::geometry::kQuarterArcHandle;
    return {{mirrored({cx, cy - ry}, {k * rx, 0}), mirrored({cx + rx, cy}, {0, k * ry}),
             mirrored({cx, cy + ry}, {-(k * rx), 0}), mirrored({cx - rx, cy}, {0, -(k * ry)})},
            true};
}

platform::geometry::Path path_from_vertices(std::span<const Vertex> vertices, bool closed) {
    namespace geo = platform::geometry;
    geo::Path out;
    if (vertices.empty()) return out;
    const auto point = [](Vec2 v) { return geo::Point{v.x, v.y}; };
    const auto bends = [](Vec2 v) { return !(v.x == 0) || !(v.y == 0); };  // NaN bends
    const auto side = [&](const Vertex& from, const Vertex& to) {
        if (bends(from.out_tangent) || bends(to.in_tangent)) {
            out.emplace_back(geo::CurveTo{point(from.point) + point(from.out_tangent),
                                          point(to.point) + point(to.in_tangent), point(to.point)});
        } else {
            out.emplace_back(geo::LineTo{point(to.point)});
        }
    };
    // Room for the move, n - 1 sides, the closing side and the close: four closed vertices give 1
    // + 3 + 1 + 1 = 6 commands.
    out.reserve(vertices.size() + 2);
    out.emplace_back(geo::MoveTo{point(vertices.front().point)});
    for (std::size_t i = 1; i < vertices.size(); ++i) side(vertices[i - 1], vertices[i]);
    if (closed) {
        // The last side is added explicitly because ClosePath alone would join the ends with a
        // straight line and lose their tangents.
        side(vertices.back(), vertices.front());
        out.emplace_back(geo::ClosePath{});
    }
    return out;
}

}  // namespace animation
