#pragma once
// The numbers colour correction works with, prepared once per operation for the CPU
// kernel and the GPU pass alike.

#include "compositor/ops/colour.hpp"
#include "units.hpp"

namespace compositor {

// Encoded colour is held below kBrightest before and after the power.

struct Correction {
    float gain[3];
    float contrast, brightness, saturation, inverse_gamma;
    bool turns;  // whether `hue` holds a rotation
    float hue[3][3];
};

Correction correction(const ops::ColorCorrect& p);

}  // namespace compositor
