#pragma once
// The canvas view as plain numbers: a composition point p lands at
// pan + zoom · R(rotation) · p in the viewport (logical pixels), with
// R(a) = [[cos a, −sin a], [sin a, cos a]].

namespace canvas::surface {

struct ViewPoint {
    double x = 0, y = 0;
};

struct ViewTransform {
    double pan_x = 0, pan_y = 0;
    double zoom = 1;
    double rotation = 0;  // radians
};

struct ZoomLimits {
    double min = 0.01, max = 128.0;
};

// Composition point → viewport point.
ViewPoint forward_view_point(const ViewTransform& view, double x, double y);

// Viewport point → composition point; the point itself when the view cannot be inverted
// (the determinant of zoom · R(rotation) below 1e-300 in magnitude, or not finite).
ViewPoint invert_view_point(const ViewTransform& view, double x, double y);

// The view zoomed to `z` (clamped to the limits; the current zoom when `z` is not finite)
// about `anchor`, a viewport point, so that the composition point under it stays there.
ViewTransform viewer_transform(const ViewTransform& view, const ZoomLimits& limits, double z, ViewPoint anchor);

// The view that fits the composition rectangle (x0, y0)–(x1, y1), turned by the current
// rotation, into a viewport of `width` × `height` with 24 pixels of margin on each side,
// centred. A fit that is not finite keeps the zoom and still centres.
ViewTransform fit_view_rect(const ViewTransform& view, const ZoomLimits& limits, double width, double height, double x0,
                            double y0, double x1, double y1);

}  // namespace canvas::surface
