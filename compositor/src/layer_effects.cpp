/*
 * Runs a layer's effects in order over its picture, after padding it so that they can reach past
 * its edges. The padding is the sum of the effects' margins, cut so that the padded picture keeps
 * within a pixel limit. The context's origin moves with the padding before an effect runs, so the
 * caller's context describes the padded result afterwards. One entry point works on a shared
 * handle, the other on a view that it copies.
 */
#include "compositor/layer_effects.hpp"

#include <cmath>

#include "compositor/cpu_steps.hpp"
#include "compositor/effect_op.hpp"
#include "units.hpp"

namespace compositor {

namespace {

// 4096 × 4096 pixels.
constexpr double kMostPixels = 16777216.0;

}  // namespace

std::uint64_t effects_margin(std::span<const EffectOp> effects, const EffectContext& context) {
    std::uint64_t sum = 0;
    for (const EffectOp& op : effects) sum = add_counts(sum, effect_kernel(op).margin(context));
    return sum;
}

std::uint64_t padding_limit(std::uint64_t width, std::uint64_t height) {
    const double w = static_cast<double>(width), h = static_cast<double>(height);
    // The root p of (w + 2p)(h + 2p) = 16777216, where 67108864 is four times that limit. A 2048 ×
    // 2048 picture gives (8192 − 4096) / 4 = 1024, which pads it to 4096 × 4096. A picture already
    // over the limit gives 0, and the loop steps back if rounding overshot.
    std::uint64_t p = to_count(std::floor(std::fmax(0.0, (std::sqrt((w - h) * (w - h) + 67108864.0) - w - h) * 0.25)));
    while (p > 0 && (w + 2.0 * double(p)) * (h + 2.0 * double(p)) > kMostPixels) --p;
    return p;
}

namespace {

// The padding the effects get around the picture; the context's origin moves to its corner.
std::uint64_t take_padding(const PictureView& picture, std::span<const EffectOp> effects, EffectContext& context) {
    // The margins are asked for before the origin moves.
    const std::uint64_t p = std::min(effects_margin(effects, context), padding_limit(picture.width, picture.height));
    if (p > 0) {
        // Padding counts pixels while the origin is in unscaled units: 20 pixels at scale 2 move
        // it by 10.
        context.origin.x -= static_cast<double>(p) / context.scale;
        context.origin.y -= static_cast<double>(p) / context.scale;
    }
    return p;
}

}  // namespace

void apply_layer_effects(SharedImage& picture, std::span<const EffectOp> effects, EffectContext& context) {
    if (const std::uint64_t p = take_padding(*picture, effects, context); p > 0) picture = pad_image(*picture, p);
    run_effects(picture, effects, context);
}

SharedImage apply_layer_effects(const PictureView& picture, std::span<const EffectOp> effects, EffectContext& context) {
    const std::uint64_t p = take_padding(picture, effects, context);
    // Without padding the view is still copied, because the effects write in place.
    SharedImage out = p > 0 ? pad_image(picture, p) : SharedImage(copy_of_view(picture));
    run_effects(out, effects, context);
    return out;
}

void run_effects(SharedImage& picture, std::span<const EffectOp> effects, const EffectContext& context) {
    // pixels_mut gives other holders of the picture their own samples before the first write; with
    // no effects the picture stays shared.
    for (const EffectOp& op : effects) effect_kernel(op).apply(pixels_mut(picture), context);
}

}  // namespace compositor
