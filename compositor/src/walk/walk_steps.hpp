#pragma once
// Steps the CPU walk shares between its files.

#include <cstdint>
#include <optional>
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

// Lays the sample, drawn with its own effects and opacity, onto the accumulated picture in
// the blend mode, computing only the pixels it reaches.
void draw_sample_onto(CpuRenderContext& context, SharedImage& accumulated, const GraphSample& sample, BlendMode mode,
                      std::uint32_t depth);

// A solid without masks or effects that moves by whole pixels draws as its colour times
// its opacity over the frame pixels `at`, and needs no picture of its own.
struct SolidCover {
    PixelBounds at;
    Rgba color;
};
// The sample's cover when it is such a solid; none for anything else.
std::optional<SolidCover> plain_solid_cover(const GraphSample& sample, std::uint32_t width, std::uint32_t height);

}  // namespace compositor
