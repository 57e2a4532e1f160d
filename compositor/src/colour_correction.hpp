#pragma once
// The numbers colour correction works with, prepared once per operation for the CPU
// kernel and the GPU pass alike.

#include "compositor/ops/colour.hpp"

namespace compositor {

// Encoded colour is held below a half float's largest value before and after the power.
inline constexpr float kBrightest = 65504;

struct Correction {
    float gain[3];
    float contrast, brightness, saturation, inverse_gamma;
    bool turns;  // whether `hue` holds a rotation
    float hue[3][3];
};

Correction correction(const ops::ColorCorrect& p);

}  // namespace compositor
