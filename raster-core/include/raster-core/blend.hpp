#pragma once
// The blend formulas of the 28 layer blend modes on straight colour, for every colour
// model. They know nothing of alpha: un-premultiplying, dissolve's threshold and the
// compositing with coverage and opacity belong to the callers. Pure, allocation-free and
// safe to call from many threads at once.

#include <cstddef>

#include "model/blend_mode.hpp"
#include "raster-core/color_mode.hpp"

namespace raster_core {

using model::BlendMode;

// Writes the colour that `mode` makes of `source` laid on `backdrop`, n colour channels
// each (1 to 4). The non-separable modes mix the first three channels in rgb and cmyk
// and L, a, b in lab (a and b stored around 0.5); given fewer than three channels they
// keep the backdrop.
void blend_channels(BlendMode mode, ColorMode model, const float* backdrop, const float* source, float* out,
                    std::size_t n);

// out = `in` with saturation s, keeping the order of its components; (0, 0, 0) for a grey.
void set_saturation(float* out, const float* in, float s);

// Blends the straight colour `colour` into a premultiplied pixel of n colour channels and
// alpha (n + 1 values), moving its colour by `strength` (not limited to 1) towards the
// blend; alpha stays. Nothing changes at strength 0 or less or alpha 0 or less.
void blend_color_into_pixel(float* pixel, std::size_t values, const float* colour, BlendMode mode, ColorMode model,
                            float strength);

}  // namespace raster_core
