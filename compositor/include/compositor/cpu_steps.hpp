#pragma once
// The steps of the CPU walk around a layer's effects: padding, track mattes, blending onto
// the picture so far and the mix of an adjustment layer. Pictures are four-channel,
// linear light, premultiplied; rows run on the worker pool and every pixel depends only
// on its own inputs and position.

#include <cstdint>

#include "compositor/op_values.hpp"
#include "compositor/picture_view.hpp"
#include "compositor/shared_image.hpp"
#include "compositor/warp_affine.hpp"
#include "model/layer.hpp"

namespace compositor {

using model::BlendMode;
using model::MatteMode;

// A new picture of the viewed one with `n` transparent pixels on every side, n cut to the
// padding limit. A picture whose samples do not match its size reads as no pixels: only
// the border is made.
SharedImage pad_image(const PictureView& picture, std::uint64_t n);

// Multiplies every pixel of the layer by the matte's alpha or luminance (inverted when
// asked). The layer becomes private to its handle; a matte of another size changes nothing.
void apply_matte(SharedImage& layer, const FloatImage& matte, MatteMode mode);

// The picture below mixed linearly towards the adjusted one by coverage (its last channel;
// 1 without one, 0 past its end) times opacity. Adjusted pictures of another sample count
// give a copy of the picture below.
SharedImage composite_layer(const FloatImage& below, const FloatImage& adjusted, const FloatImage* coverage,
                            float opacity);

// Lays the layer onto the accumulated picture in the blend mode. The accumulated picture
// becomes private to its handle; a layer of another size changes nothing.
void blend_onto(SharedImage& accumulated, const FloatImage& layer, BlendMode mode);

// Lays `color` (linear, premultiplied) over the accumulated pixels `at` in the blend mode,
// as blend_onto does a frame of that colour there, transparent elsewhere. Bounds past the
// picture change nothing.
void blend_color_onto(SharedImage& accumulated, const PixelBounds& at, Rgba color, BlendMode mode);

}  // namespace compositor
