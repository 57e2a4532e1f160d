/*
 * Turns window positions into composition points by taking off the viewer's origin and undoing the
 * view transform, and sizes hit distances to the current zoom.
 */
#include "editor/commands/viewer_coords.hpp"

#include <algorithm>
#include <cmath>

namespace editor::commands {

namespace {

constexpr double kMinZoom = 1e-6;
constexpr double kHitPixels = 8.0;

}  // namespace

std::optional<CompPoint> viewer_point_to_comp(const EditorHost& host, gui::Point window) {
    const std::optional<ViewerPoint> origin = host.viewer_origin();
    const std::optional<canvas::surface::ViewTransform> view = host.viewer_view();
    if (!origin || !view) return std::nullopt;
    const double x = static_cast<double>(window.x - static_cast<float>(origin->x));
    const double y = static_cast<double>(window.y - static_cast<float>(origin->y));
    const canvas::surface::ViewPoint p = canvas::surface::invert_view_point(*view, x, y);
    return CompPoint{p.x, p.y};
}

bool in_viewer(const EditorHost& host, gui::Point window) {
    const std::optional<ViewerPoint> origin = host.viewer_origin();
    // Until the host knows the viewer's origin, no point counts as inside.
    if (!origin) return false;
    const ViewerPoint size = host.viewer_size();
    const double x = static_cast<double>(window.x) - origin->x;
    const double y = static_cast<double>(window.y) - origin->y;
    return x >= 0 && y >= 0 && x < size.x && y < size.y;
}

double viewer_zoom(const EditorHost& host) {
    const std::optional<canvas::surface::ViewTransform> view = host.viewer_view();
    if (!view) return 1.0;
    // Not-a-number needs its own test, because std::max returns its first argument when the
    // comparison is false and would pass it on.
    return std::isnan(view->zoom) ? kMinZoom : std::max(view->zoom, kMinZoom);
}

// Eight screen pixels expressed in composition units: 4 at zoom 2, 16 at zoom 0.5. The zoom floor
// keeps the division away from 0.
double hit_tolerance(const EditorHost& host) { return kHitPixels / viewer_zoom(host); }

}  // namespace editor::commands
