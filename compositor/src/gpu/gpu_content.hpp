#pragma once
// Steps the GPU walk shares between its files.

#include <span>

#include "compositor/effect_context.hpp"
#include "compositor/gpu/gpu_walk.hpp"
#include "compositor/placed_picture.hpp"

namespace compositor {

// The picture in a texture, halved on the CPU while a side is beyond the device's largest
// texture: a picture too big for the device is drawn at a reduced scale, not dropped.
PlacedGpuPicture upload_fitted(GpuCompositor& gpu, const FloatImage& picture, double x, double y, double scale);
PlacedGpuPicture upload_fitted(GpuCompositor& gpu, const PlacedPicture& placed);

// A sample's content placed in layer space; none when it draws nothing. `crop` lets
// content keep to what a picture of `width` × `height` shows of it.
std::optional<PlacedGpuPicture> encode_content(GpuRenderContext& context, const GraphSample& sample,
                                               std::uint32_t width, std::uint32_t height, bool crop,
                                               std::uint32_t depth);

// The effects in order, as GPU passes where they have them and through their CPU kernels
// on the picture read back where not. `padded` first pads the picture for their margins
// and moves the context's origin to the padded corner.
GpuPicture run_effects_gpu(GpuCompositor& gpu, GpuPicture picture, std::span<const EffectOp> effects,
                           EffectContext& where, bool padded);

// The sample drawn with the given effects and opacity.
GpuPicture encode_sample_with(GpuRenderContext& context, const GraphSample& sample, std::span<const EffectOp> effects,
                              float opacity, std::uint32_t width, std::uint32_t height, std::uint32_t depth);

}  // namespace compositor
