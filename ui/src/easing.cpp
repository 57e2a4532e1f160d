/*
 * Eases progress along the cubic Bézier (0.2, 0, 0, 1): bisection finds the t whose x equals the
 * input, and the y at that t is the result.
 */
#include "ui/easing.hpp"

namespace ui {

namespace {

constexpr int kBisectionSteps = 24;

float curve_x(float t) {
    const float u = 1.0f - t;
    return 3.0f * u * u * t * 0.2f + t * t * t;
}

float curve_y(float t) { return 3.0f * (1.0f - t) * t * t + t * t * t; }

}  // namespace

float enter_easing(float x) {
    if (!(x > 0.0f)) x = 0.0f;  // also NaN
    if (x > 1.0f) x = 1.0f;
    float low = 0.0f;
    float high = 1.0f;
    // Halving works because curve_x rises steadily from 0 to 1.
    for (int i = 0; i < kBisectionSteps; ++i) {
        const float mid = 0.5f * (low + high);
        if (curve_x(mid) < x) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return curve_y(0.5f * (low + high));
}

}  // namespace ui
