#include "animation/path_builders.hpp"

namespace animation {
namespace {

// A vertex whose in tangent mirrors its out tangent.
Vertex mirrored(Vec2 point, Vec2 out) { return {point, {-out.x, -out.y}, out}; }

}  // namespace

Path rect_path(double x, double y, double w, double h) {
    return {{{{x, y}}, {{x + w, y}}, {{x + w, y + h}}, {{x, y + h}}}, true};
}

Path ellipse_path(double x, double y, double w, double h) {
    const double k = 0.5522847498307935;  // 4/3 (sqrt 2 - 1), one step below its float evaluation
    const double rx = w * 0.5, ry = h * 0.5, cx = x + rx, cy = y + ry;
    return {{mirrored({cx, cy - ry}, {k * rx, 0}), mirrored({cx + rx, cy}, {0, k * ry}),
             mirrored({cx, cy + ry}, {-(k * rx), 0}), mirrored({cx - rx, cy}, {0, -(k * ry)})},
            true};
}

}  // namespace animation
