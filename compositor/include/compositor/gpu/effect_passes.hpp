#pragma once
// Effect operations as GPU passes. Each computes what the operation's CPU kernel computes
// on the same picture and context; an operation its parameters leave invisible records
// no pass and keeps the picture.

#include "compositor/effect_context.hpp"
#include "compositor/effect_op_fwd.hpp"
#include "compositor/gpu/gpu_compositor.hpp"

namespace compositor {

// Whether the operation runs as GPU passes; the others run on the CPU kernels.
bool has_gpu_kernel(const EffectOp& op);

// The picture after the operation; the picture itself when it has no GPU passes, has no
// pixels or the operation changes nothing.
GpuPicture apply_effect_gpu(GpuCompositor& gpu, const GpuPicture& picture, const EffectOp& op,
                            const EffectContext& context);

}  // namespace compositor
