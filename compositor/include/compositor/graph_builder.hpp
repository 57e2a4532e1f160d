#pragma once
// Building the render graph of one frame from its frame description.
//
// Limits, each failing the whole build with its `RenderError`: nesting deeper than 16
// ("compositions are nested too deeply"); a side of 0 or above 16384 (too large); more
// than 10000 layers ("the composition has too many layers"); more than 64 effects or
// masks on a layer ("a layer has too many effects or masks"); more than 100000 samples in
// one frame, nested compositions, transitions and matte sources included ("the
// composition is too complex"). A missing matte source, a layer that is its own matte, a
// parent chain that loops or breaks and a video without a frame are no errors.

#include <cstdint>
#include <functional>

#include "compositor/render_graph.hpp"
#include "model/effect.hpp"
#include "model/render_error.hpp"
#include "platform/expected.hpp"

namespace compositor {

using model::RenderError;

// Turns one enabled effect into its operation at a layer time, every parameter sampled
// and clamped to its kind's range. Supplied by whoever owns the effect catalogue.
using EffectBuilder = std::function<EffectOp(const model::Effect& effect, double layer_time)>;

// What every nested build of one frame shares.
struct GraphBuild {
    const EffectBuilder& effects;
    std::uint64_t samples = 0;  // samples built so far for the frame
};

// The most layers one composition's graph takes.
constexpr std::size_t kMostGraphLayers = 10000;

// `depth` is 0 for the frame's own composition and one more per nested composition or
// transition; `t` is the composition time in seconds.
tl::expected<RenderGraph, RenderError> build_render_graph(const EvaluatedFrame& frame, std::uint32_t depth,
                                                          GraphBuild& build, double t);

// Pixels per layer unit at which shapes and text under `matrix` are drawn: the longer
// column's length rounded to a quarter octave, within 1/64..64; 1 for a degenerate map.
double raster_scale(const Affine& matrix);

}  // namespace compositor
