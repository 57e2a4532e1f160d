/*
 * Converts between Lab and XYZ relative to the D50 white, whose Y is 1. The two directions undo
 * each other up to rounding, because both switch between the cube and the linear part at the same
 * joint.
 */
#include "color-core/lab.hpp"

#include <cmath>

namespace color_core {

namespace {

constexpr float kEpsilon = 0.008856452f;
constexpr float kKappa = 903.2963f;
// κ × ε in single precision: where the linear part of L meets the cube.
constexpr float kLinearL = 8.000001f;

float inverse_f(float f) {
    const float cube = f * f * f;
    return cube > kEpsilon ? cube : (116 * f - 16) / kKappa;
}

float forward_f(float t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116; }

}  // namespace

Xyz lab_to_xyz(const Lab& lab) {
    const float fy = (lab[0] + 16) / 116;
    const float fx = lab[1] / 500 + fy;
    const float fz = fy - lab[2] / 200;
    // Y is decided on L itself: L 8 takes the linear part and gives 8 / 903.2963, about 0.008857.
    const float y = lab[0] > kLinearL ? fy * fy * fy : lab[0] / kKappa;
    return {kD50White[0] * inverse_f(fx), y, kD50White[2] * inverse_f(fz)};
}

Lab xyz_to_lab(const Xyz& xyz) {
    const float fx = forward_f(xyz[0] / kD50White[0]);
    const float fy = forward_f(xyz[1]);
    const float fz = forward_f(xyz[2] / kD50White[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace color_core
