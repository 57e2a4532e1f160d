/*
 * Writes animation paths as JSON values: one object holding the closed flag and three parallel
 * lists of points, for the vertices and their in and out tangents. Each list is gathered by
 * vertex_list and formatted by lottie_point_list as [x, y] pairs.
 */
#include "lottie/path_value.hpp"

#include <cmath>
#include <vector>

namespace lottie {
namespace {

using platform::json::Value;

// JSON has no notation for NaN or infinity, so such a coordinate is written as null.
Value coordinate(double x) { return std::isfinite(x) ? Value(x) : Value(nullptr); }

template <class Part>
Value vertex_list(const animation::Path& path, Part part) {
    std::vector<animation::Vec2> points;
    points.reserve(path.vertices.size());
    for (const animation::Vertex& vertex : path.vertices) points.push_back(part(vertex));
    return lottie_point_list(points);
}

}  // namespace

Value lottie_point_list(std::span<const animation::Vec2> points) {
    Value list = Value::array(points.size());
    for (const animation::Vec2& p : points)
        (void)list.push_back(Value::array({coordinate(p.x), coordinate(p.y)}));  // an array takes every element
    return list;
}

Value lottie_path_value(const animation::Path& path) {
    Value shape = Value::object(4);
    shape["c"] = path.closed;
    shape["v"] = vertex_list(path, [](const animation::Vertex& v) { return v.point; });
    shape["i"] = vertex_list(path, [](const animation::Vertex& v) { return v.in_tangent; });
    shape["o"] = vertex_list(path, [](const animation::Vertex& v) { return v.out_tangent; });
    return shape;
}

}  // namespace lottie
