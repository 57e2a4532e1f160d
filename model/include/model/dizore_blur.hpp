#pragma once
// A composition's dizore-blur settings and the shutter times they give a blurred layer.

#include <cstdint>
#include <vector>

namespace model {

struct DizoreBlur {
    double shutter_angle = 180;
    double shutter_phase = -90;
    std::uint32_t samples = 16;
    bool operator==(const DizoreBlur&) const = default;
};

// The times at which a layer under dizore blur is drawn for the frame at t: with n the
// sample count clamped to 2..64, a = min(shutter angle, 720) / 360 and f the shutter phase
// clamped to −720..720 over 360 (0 when the phase is not finite), the n times
// t + ((i + 0.5) · a / n + f) / fps for i = 0 … n − 1. t alone when fps is not positive
// and finite or the shutter angle is not above 0.
std::vector<double> shutter_times(const DizoreBlur& blur, double fps, double t);

}  // namespace model
