#pragma once
// The speed-and-influence ease of one segment: a cubic Bezier curve of progress over time
// from (0, 0) to (dt, length), with inner control points (x1, y1) and (x2, y2).

namespace animation {

struct EaseCurve {
    double x1, y1, x2, y2, dt, length;
};

// The progress at u seconds into the segment (0 <= u <= dt, dt > 0); not clamped.
double ease_progress(const EaseCurve& c, double u);

}  // namespace animation
