#pragma once
// The GPU passes of the colour corrections, keys and tone looks, the block and edge looks
// and the refining windows (choker, median, denoise). Each computes what the operation's
// CPU kernel computes and records no pass where that kernel changes nothing.

#include "compositor/effect_context.hpp"
#include "compositor/effect_op.hpp"
#include "compositor/gpu/gpu_compositor.hpp"

namespace compositor {

GpuPicture color_correct_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ColorCorrect& op);
GpuPicture chroma_key_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ChromaKey& op);
GpuPicture luma_key_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::LumaKey& op);
GpuPicture tone_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Tone& op);
GpuPicture tone_map_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ToneMap& op);
GpuPicture mosaic_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Mosaic& op,
                      const EffectContext& context);
GpuPicture blur_area_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::BlurArea& op,
                         const EffectContext& context);
GpuPicture find_edges_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::FindEdges& op);
GpuPicture choker_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Choker& op, double scale);
GpuPicture median_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Median& op, double scale);
GpuPicture denoise_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Denoise& op);

}  // namespace compositor
