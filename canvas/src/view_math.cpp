/*
 * Converts between content points and view points, where view = pan + zoom · R(rotation) ·
 * content. Zooming and fitting pick a new zoom within the limits, then solve this for the pan that
 * puts a chosen point where it belongs. The functions keep no state and return new values.
 */
#include "canvas/view_math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace canvas::surface {

namespace {

ViewPoint rotate(double angle, double x, double y) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * x - s * y, s * x + c * y};
}

double clamp_zoom(double z, double current, const ZoomLimits& limits) {
    // Keeps the current zoom when the request is not finite; std::clamp would pass NaN through.
    return std::isfinite(z) ? std::clamp(z, limits.min, limits.max) : current;
}

}  // namespace

ViewPoint forward_view_point(const ViewTransform& view, double x, double y) {
    const ViewPoint r = rotate(view.rotation, x, y);
    return {view.pan_x + view.zoom * r.x, view.pan_y + view.zoom * r.y};
}

ViewPoint invert_view_point(const ViewTransform& view, double x, double y) {
    // Through the inverse of zoom · R(rotation), so that a rotation that is not finite
    // makes the determinant NaN as well.
    const double c = std::cos(view.rotation), s = std::sin(view.rotation);
    const double m00 = view.zoom * c, m01 = -view.zoom * s, m10 = view.zoom * s, m11 = view.zoom * c;
    const double determinant = m00 * m11 - m01 * m10;
    // The determinant is zoom squared, so a zoom near 0 cannot be inverted and the point comes
    // back unchanged.
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-300) return {x, y};
    const double inverse = 1 / determinant;
    const double dx = x - view.pan_x, dy = y - view.pan_y;
    return {(m11 * dx - m01 * dy) * inverse, (m00 * dy - m10 * dx) * inverse};
}

// Finds the content under the anchor and sets the pan so that it stays there. From pan 0 and zoom
// 1 without rotation, zoom 2 at (100, 50) gives pan (-100, -50).
ViewTransform viewer_transform(const ViewTransform& view, const ZoomLimits& limits, double z, ViewPoint anchor) {
    const double zoom = clamp_zoom(z, view.zoom, limits);
    const ViewPoint p = invert_view_point(view, anchor.x, anchor.y);
    const ViewPoint r = rotate(view.rotation, p.x, p.y);
    return {anchor.x - zoom * r.x, anchor.y - zoom * r.y, zoom, view.rotation};
}

ViewTransform fit_view_rect(const ViewTransform& view, const ZoomLimits& limits, double width, double height, double x0,
                            double y0, double x1, double y1) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    double min_x = inf, min_y = inf, max_x = -inf, max_y = -inf;
    const ViewPoint corners[] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    for (const ViewPoint& corner : corners) {
        const ViewPoint r = rotate(view.rotation, corner.x, corner.y);
        // Comparisons with NaN fail, so a NaN coordinate stays out of the box.
        if (r.x < min_x) min_x = r.x;
        if (r.y < min_y) min_y = r.y;
        if (r.x > max_x) max_x = r.x;
        if (r.y > max_y) max_y = r.y;
    }
    // fmax passes over a NaN extent (an infinite corner), as the box does over NaN corners.
    const double extent_x = std::fmax(max_x - min_x, 1e-9), extent_y = std::fmax(max_y - min_y, 1e-9);
    // Leaves a margin of 24 on each side: 848 x 648 has room for 800 x 600, so a 400 x 300
    // rectangle gets zoom 2 if the limits allow it.
    const double room_x = std::max(width - 48, 1.0), room_y = std::max(height - 48, 1.0);
    const double ratio_x = room_x / extent_x, ratio_y = room_y / extent_y;
    // A NaN ratio_x stays NaN, and clamp_zoom then keeps the current zoom.
    const double z = std::isnan(ratio_y) ? ratio_x : std::min(ratio_x, ratio_y);
    const double zoom = clamp_zoom(z, view.zoom, limits);
    const ViewPoint c = rotate(view.rotation, (x0 + x1) / 2, (y0 + y1) / 2);
    // Puts the rectangle's centre in the middle of the viewport, also when a limit changed the
    // zoom.
    return {width / 2 - zoom * c.x, height / 2 - zoom * c.y, zoom, view.rotation};
}

}  // namespace canvas::surface
