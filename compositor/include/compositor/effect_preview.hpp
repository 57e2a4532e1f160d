#pragma once
// The small picture an effect list or a mask list shows for an effect kind or a mask: a
// fixed procedural sample picture in a 96 × 54 sample composition, the effects (nudged to
// visible parameters) or masks on its layer, drawn once on the CPU. No state is kept and
// the GPU is never used.

#include <cstdint>
#include <optional>
#include <vector>

#include "compositor/graph_builder.hpp"
#include "model/effect.hpp"
#include "model/layer.hpp"

namespace compositor {

inline constexpr std::uint32_t kPreviewWidth = 96, kPreviewHeight = 54;
inline constexpr std::uint32_t kSamplePictureWidth = 82, kSamplePictureHeight = 46;

// The 82 × 46 sample picture: sky, sun, ground, a block and stripes, opaque, in the
// working form and sealed with its digest.
Pixels sample_picture();

// One layer of the sample composition showing the picture, centred at (48 + dx, 27).
EvaluatedLayer preview_layer(std::uint64_t id, const Pixels& picture, double dx, double opacity);

// A 96 × 54 picture, or none when the sample composition cannot be drawn. "echo" and
// "posterize-time" are shown as ghost copies of the layer; parameters that would show
// nothing are raised to visible values; a "dizore-tile" shrinks the layer to a third.
std::optional<FloatImage> render_effect_preview(std::vector<model::EffectNode> effects, std::vector<model::Mask> masks,
                                                double time, const EffectBuilder& build);

}  // namespace compositor
