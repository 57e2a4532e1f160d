#pragma once
// Drawing a render graph on the GPU into a picture of the graph's size, the same picture
// the CPU walk draws. Whole graphs and the pixels, shapes, text and transition contents
// are kept in the GPU render cache, mask coverages in the mask cache; both carry over
// from frame to frame. Only the render thread uses a context.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "compositor/cache/render_cache.hpp"
#include "compositor/gpu/gpu_compositor.hpp"
#include "compositor/masks.hpp"
#include "compositor/render_graph.hpp"
#include "model/render_error.hpp"
#include "platform/expected.hpp"
#include "text-engine/font_context.hpp"

namespace compositor {

using model::RenderError;

// Coverages above this are used but not kept.
constexpr std::uint64_t kLargestCachedMask = 0x5000000;  // 80 MiB
constexpr std::uint64_t kMaskCacheBudget = 0x10000000;  // 256 MiB

struct GpuRenderContext {
    std::unique_ptr<GpuCompositor> gpu;
    cache::RenderCache<PlacedGpuPicture> cache{cache::kRenderCacheBudget};
    cache::RenderCache<GpuPicture> masks{kMaskCacheBudget};
    std::optional<text_engine::FontContext> fonts;
    // As the CPU context's: once true, a walk ends before its next layer, caching nothing.
    const std::atomic<bool>* stop = nullptr;
};

// A texture's cost in either cache.
std::uint64_t texture_cost(const GpuPicture& picture);

// The graph's picture; transparent below the sixteenth nesting level.
GpuPicture encode_graph_gpu(GpuRenderContext& context, const RenderGraph& graph, std::uint32_t depth);

// A layer's samples averaged and its matte applied; none without samples.
std::optional<GpuPicture> encode_layer_entry(GpuRenderContext& context, const GraphLayer& layer, std::uint32_t width,
                                             std::uint32_t height, std::uint32_t depth);

// One sample's content with its masks and effects, placed in the frame at its opacity.
GpuPicture encode_graph_sample(GpuRenderContext& context, const GraphSample& sample, std::uint32_t width,
                               std::uint32_t height, std::uint32_t depth);

// The combined one-channel coverage of the masks in a picture of width × height, with
// `to_pixels` from layer space to its pixels and `scale` pixels per layer unit.
GpuPicture encode_mask_coverage(GpuRenderContext& context, std::span<const MaskOp> masks, std::uint64_t width,
                                std::uint64_t height, double scale, const Affine& to_pixels);

// The error of the work recorded so far, if any. A lost device empties the render
// cache and an error of the passes both caches; the next frame draws everything anew.
[[nodiscard]] std::optional<RenderError> submit_and_wait(GpuRenderContext& context);

// The graph drawn and read back: encoding, the frame check, the read-back, the check again.
tl::expected<FloatImage, RenderError> render_graph_gpu(GpuRenderContext& context, const RenderGraph& graph);

}  // namespace compositor
