#pragma once
// A text path as one polyline with the length covered at every point, and the point and
// direction at a distance along it.

#include <optional>
#include <vector>

#include "render/text/text_layer.hpp"

namespace render {

struct PathPolyline {
    std::vector<platform::geometry::Point> points;
    std::vector<double> lengths;  // covered at each point; the last is the total
    bool closed = false;
};

// Every subpath joined into one line, curves within 0.1; none when it has fewer than 2
// or more than 1000000 points or no finite length above 1e-6.
std::optional<PathPolyline> path_polyline(const TextPath& path);

struct PathPlace {
    platform::geometry::Point point;
    double angle = 0;  // radians
};

// A closed line wraps the distance into its length; an open one continues its end
// segments' lines beyond its ends.
PathPlace place_along(const PathPolyline& line, double distance);

}  // namespace render
