#pragma once
// The GPU passes of the tiles, projections, radial blur, paint, lens flare, timecode,
// outline, bevel and wipe. Each computes what the operation's CPU kernel computes and
// records no pass where that kernel changes nothing.

#include "compositor/effect_context.hpp"
#include "compositor/effect_op.hpp"
#include "compositor/gpu/gpu_compositor.hpp"

namespace compositor {

GpuPicture offset_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Offset& op,
                      const EffectContext& context);
GpuPicture dizore_tile_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::DizoreTile& op,
                           const EffectContext& context);
GpuPicture corner_pin_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::CornerPin& op,
                          const EffectContext& context);
GpuPicture reposition_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Reposition& op,
                          const EffectContext& context);
GpuPicture radial_blur_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::RadialBlur& op,
                           const EffectContext& context);
GpuPicture paint_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Paint& op, const EffectContext& context);
GpuPicture lens_flare_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::LensFlare& op,
                          const EffectContext& context);
GpuPicture timecode_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Timecode& op,
                        const EffectContext& context);
GpuPicture outline_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Outline& op,
                       const EffectContext& context);
GpuPicture bevel_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Bevel& op, const EffectContext& context);
GpuPicture wipe_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Wipe& op, const EffectContext& context);

}  // namespace compositor
