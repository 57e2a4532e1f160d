#pragma once
// Running the effects of a layer: room around the picture, then each kernel in list order
// on the picture its handle holds alone.

#include <cstdint>
#include <span>

#include "compositor/effect_context.hpp"
#include "compositor/effect_op_fwd.hpp"
#include "compositor/picture_view.hpp"
#include "compositor/shared_image.hpp"

namespace compositor {

// The sum of the effects' margins against one context, saturating.
std::uint64_t effects_margin(std::span<const EffectOp> effects, const EffectContext& context);

// The largest padding p that keeps (width + 2p) × (height + 2p) within 2^24 pixels.
std::uint64_t padding_limit(std::uint64_t width, std::uint64_t height);

// Pads the picture by its effects' margins (within the padding limit), moving the
// context's origin to the padded corner, and runs the effects.
void apply_layer_effects(SharedImage& picture, std::span<const EffectOp> effects, EffectContext& context);

// The same on a picture read in place: the padding (or, without one, a plain copy) is the
// one copy made of it.
SharedImage apply_layer_effects(const PictureView& picture, std::span<const EffectOp> effects, EffectContext& context);

// Runs the effects without padding, as an adjustment layer does.
void run_effects(SharedImage& picture, std::span<const EffectOp> effects, const EffectContext& context);

}  // namespace compositor
