/*
 * Turns a path into polylines by flattening its curves and feeding the elements one by one to
 * push_path_element, where a move starts a new polyline and a line extends the last.
 */
#include "raster-core/path_flatten.hpp"

#include "platform/geometry/flatten.hpp"

namespace raster_core {

void push_path_element(std::vector<Polyline>& polylines, const model::vector::PathElement& element) {
    if (const auto* move = std::get_if<model::vector::MoveTo>(&element)) {
        polylines.push_back({move->p});
    } else if (const auto* line = std::get_if<model::vector::LineTo>(&element)) {
        // A line with no move before it starts a polyline at its own end point.
        if (polylines.empty()) polylines.emplace_back();
        polylines.back().push_back(line->p);
    }
}

std::vector<Polyline> flatten_path(const std::vector<model::vector::PathElement>& path, double tolerance) {
    std::vector<Polyline> out;
    for (const model::vector::PathElement& element : platform::geometry::flatten(path, tolerance)) {
        push_path_element(out, element);
    }
    return out;
}

}  // namespace raster_core
