#pragma once
// Steps the CPU walk shares between its files.

#include <cstdint>
#include <span>

#include "compositor/cpu_render_context.hpp"
#include "compositor/render_graph.hpp"
#include "compositor/shared_image.hpp"
#include "compositor/warp_affine.hpp"

namespace compositor {

SharedImage transparent_image(std::uint64_t width, std::uint64_t height);

// Every pixel's four samples times the coverage's value there; a coverage of another
// pixel count changes nothing.
void multiply_by_coverage(SharedImage& picture, const FloatImage& coverage);

// sum += weight × picture, sample by sample; a picture of another sample count is skipped.
void average_into(FloatImage& sum, const FloatImage& picture, float weight);

// The sample's content drawn with the given effects and opacity.
SharedImage draw_sample(CpuRenderContext& context, const GraphSample& sample, std::span<const EffectOp> effects,
                        float opacity, std::uint32_t width, std::uint32_t height, std::uint32_t depth);

// The sample drawn with its own effects and opacity, kept to the part of the frame it
// reaches; it is transparent elsewhere.
WarpPart draw_sample_part(CpuRenderContext& context, const GraphSample& sample, std::uint32_t width,
                          std::uint32_t height, std::uint32_t depth);

}  // namespace compositor
