#pragma once
// Drawing a render graph on the CPU into a picture of the graph's size, in linear
// premultiplied RGBA. Every step is cached in the context's render cache under its
// content key, so an unchanged frame (unless the context keeps no frames), nested
// composition, picture, shape, text or transition is drawn once. The walk itself cannot
// fail: errors arise only while the graph is built; what cannot be drawn is transparent.
// One walk runs on one thread and owns its context; rows run on the worker pool.

#include <cstdint>
#include <optional>

#include "compositor/cpu_render_context.hpp"
#include "compositor/graph_builder.hpp"
#include "compositor/render_graph.hpp"
#include "platform/expected.hpp"

namespace compositor {

// Builds the graph of the frame at time t and walks it; the result is the caller's own.
tl::expected<FloatImage, RenderError> render_frame_cpu(CpuRenderContext& context, const EvaluatedFrame& frame,
                                                       const EffectBuilder& effects, double t);

// The frame drawn in a context of its own, dropped afterwards: the flat picture of a
// projected layer, which its frame source draws once. None when the graph cannot be built.
std::optional<FloatImage> render_frame_once(const EvaluatedFrame& frame, const EffectBuilder& effects, double t);

// The graph's picture; transparent below the sixteenth nesting level.
SharedImage walk_graph(CpuRenderContext& context, const RenderGraph& graph, std::uint32_t depth);

// A layer's samples averaged and its matte applied, in composition space; none without
// samples.
std::optional<SharedImage> render_layer_entry(CpuRenderContext& context, const GraphLayer& layer, std::uint32_t width,
                                              std::uint32_t height, std::uint32_t depth);

// One sample's content with its masks and effects, placed in composition space.
SharedImage render_layer_content(CpuRenderContext& context, const GraphSample& sample, std::uint32_t width,
                                 std::uint32_t height, std::uint32_t depth);

}  // namespace compositor
