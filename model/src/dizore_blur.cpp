/*
 * Spreads one frame's shutter opening into evenly spaced sample times.
 */
#include "model/dizore_blur.hpp"

#include <algorithm>
#include <cmath>

namespace model {

std::vector<double> shutter_times(const DizoreBlur& blur, double fps, double t) {
    // The negated test also catches a NaN rate or angle.
    if (!(std::isfinite(fps) && fps > 0 && blur.shutter_angle > 0)) return {t};
    const std::uint32_t n = std::clamp<std::uint32_t>(blur.samples, 2, 64);
    const double a = std::min(blur.shutter_angle, 720.0) / 360;
    const double f = std::isfinite(blur.shutter_phase) ? std::clamp(blur.shutter_phase, -720.0, 720.0) / 360 : 0.0;
    std::vector<double> times(n);
    // Takes slice midpoints: angle 180, phase 0, n 2 and fps 25 give t + 0.005 and t + 0.015.
    for (std::uint32_t i = 0; i < n; ++i) times[i] = t + ((i + 0.5) * a / n + f) / fps;
    return times;
}

}  // namespace model
