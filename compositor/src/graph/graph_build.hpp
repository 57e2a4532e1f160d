#pragma once
// The pieces of one graph build shared by its source files.

#include <cstdint>
#include <vector>

#include "compositor/graph_builder.hpp"
#include "platform/expected.hpp"

namespace compositor::graph {

// One composition being built: its frame, the frame-wide state and its nesting depth.
struct FrameBuild {
    const EvaluatedFrame& frame;
    GraphBuild& build;
    std::uint32_t depth = 0;
};

// The layer's content at composition time t (layer time u) drawn under `matrix`.
tl::expected<RenderNode, RenderError> build_source(const FrameBuild& fb, const EvaluatedLayer& layer, double t,
                                                   const Affine& matrix);

// The layer's masks at layer time u, those of mode none left out.
std::vector<MaskOp> mask_ops(const std::vector<model::Mask>& masks, double u);

}  // namespace compositor::graph
