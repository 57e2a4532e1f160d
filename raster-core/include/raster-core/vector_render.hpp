#pragma once
// Drawing the node tree of a vector document on the CPU. The top-level caller makes a
// context with `new_render_context`, draws each of the document's `layers` with
// `render_node` (the context's transform, depth 0) and ends with
// `finish_render_context`.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/vector/document.hpp"
#include "raster-core/path_cleanup.hpp"
#include "raster-core/render_context.hpp"

namespace raster_core {

inline constexpr int kMaxNodeDepth = 64;
inline constexpr std::uint64_t kMaxMaskPixels = 268435456;  // 256 Mi per top-level render
inline constexpr std::uint64_t kMinMaskCharge = 16384;
inline constexpr double kMaxNodeExtent = 1e8;  // device pixels

// Draws the node and its subtree; `parent` maps the node's parent space to pixels. Every
// layer pushed is popped again. Nodes deeper than kMaxNodeDepth, invisible nodes, nodes
// wider or taller than kMaxNodeExtent pixels, nodes whose mask is refused and instances
// beyond the children budget draw nothing.
void render_node(RenderContext& context, const model::vector::Node& node, const model::vector::Affine& parent,
                 int depth);

// The luminance mask (one byte per pixel of the context) of the mask node drawn with
// `transform`; none when the mask budget is spent or no context can be nested.
std::optional<std::vector<std::uint8_t>> render_opacity_mask(RenderContext& context,
                                                             const model::vector::OpacityMask& mask,
                                                             const model::vector::Affine& transform, int depth);

struct NodeOutline {
    Path path;
    model::vector::FillRule rule = model::vector::FillRule::NonZero;
};

// The outline of a path, shape or image node as a clip; none for other kinds.
std::optional<NodeOutline> node_outline(const model::vector::Node& node);

}  // namespace raster_core
