/*
 * Renders a graph by compositing its layers in order onto one accumulated frame, then reads that
 * frame back. render_graph_gpu is the way in; encode_graph_gpu blends each ordinary layer from
 * encode_layer_entry over the frame, while an adjustment layer reworks the frame drawn so far. A
 * sample's source can itself hold graphs, so the walk recurses and carries a depth to bound it.
 * Finished graphs are kept in the context's cache, which submit_and_wait empties together with the
 * masks when the device reports a failure.
 */
#include "compositor/gpu/gpu_walk.hpp"

#include <cmath>

#include "compositor/cache/render_keys.hpp"
#include "compositor/cpu_render_context.hpp"
#include "gpu/gpu_content.hpp"

namespace compositor {

namespace {

// Graphs at depths 0 to 16 are drawn; one nested deeper comes out transparent, which ends the
// recursion.
constexpr std::uint32_t kMostDepth = 16;

// Two empty pictures don't count as matching, so the passes guarded by this never run on a
// zero-sized frame.
bool same_size(const GpuPicture& a, const GpuPicture& b) {
    return a.width > 0 && a.height > 0 && a.width == b.width && a.height == b.height;
}

GpuPicture transparent(GpuCompositor& gpu, std::uint64_t width, std::uint64_t height) {
    return gpu.new_filled_target(width, height, {0, 0, 0, 0});
}

GpuPicture with_matte(GpuRenderContext& context, GpuPicture picture, const GraphMatte& matte, std::uint32_t width,
                      std::uint32_t height, std::uint32_t depth) {
    GpuCompositor& gpu = *context.gpu;
    // The matte is drawn as a full layer, so it can have several samples and a matte of its own.
    const std::optional<GpuPicture> drawn = encode_layer_entry(context, matte.layer, width, height, depth);
    // A matte that draws nothing still counts as a transparent one, so its mode takes effect
    // instead of being skipped.
    const GpuPicture m = drawn ? *drawn : transparent(gpu, width, height);
    if (!same_size(picture, m)) return picture;
    const Vec4 params[] = {{float(matte.mode), 0, 0, 0}};
    return gpu.run_pass("fs_matte", width, height, {picture, m}, params);
}

// Where an adjustment layer applies: none for the whole frame.
std::optional<GpuPicture> adjustment_mask(GpuRenderContext& context, const GraphLayer& layer, const GraphSample& u,
                                          std::uint32_t width, std::uint32_t height, std::uint32_t depth) {
    GpuCompositor& gpu = *context.gpu;
    std::optional<GpuPicture> mask;
    if (!std::holds_alternative<node::None>(u.source)) {
        // Effects and opacity are left out here because draw_adjustment uses them itself: the
        // effects on the accumulated frame and the opacity in fs_mix.
        mask = encode_sample_with(context, u, {}, 1, width, height, depth);
    } else if (!u.masks.empty() || layer.matte) {
        // Starts as full coverage for the masks and the matte to cut down. With neither of them,
        // no mask is made and the adjustment covers the whole frame.
        mask = gpu.new_filled_target(width, height, {1, 1, 1, 1});
        if (!u.masks.empty()) {
            // The masks are drawn straight in frame pixels, so feather and expansion need one
            // scale for the matrix: the square root of its area factor. Scaling by 2 and 8 gives
            // 4. A non-finite result is passed as 0, which multiplies both away.
            const double s = std::sqrt(std::fabs(u.matrix.a * u.matrix.d - u.matrix.b * u.matrix.c));
            const GpuPicture cov =
                encode_mask_coverage(context, u.masks, width, height, std::isfinite(s) ? s : 0, u.matrix);
            if (same_size(*mask, cov)) mask = gpu.run_pass("fs_apply_mask", width, height, {*mask, cov});
        }
    }
    if (mask && layer.matte) mask = with_matte(context, *mask, **layer.matte, width, height, depth);
    return mask;
}

GpuPicture draw_adjustment(GpuRenderContext& context, const GpuPicture& acc, const GraphLayer& layer,
                           std::uint32_t width, std::uint32_t height, std::uint32_t depth) {
    if (layer.samples.empty()) return acc;
    // Only the first sample counts, unlike in encode_layer_entry, which averages them.
    const GraphSample& u = layer.samples.front();
    if (u.effects.empty() || !(u.opacity > 0)) return acc;
    const std::optional<GpuPicture> mask = adjustment_mask(context, layer, u, width, height, depth);
    EffectContext whole;
    // No padding, because the result has to keep the frame's size to be mixed with it pixel by
    // pixel.
    const GpuPicture after = run_effects_gpu(*context.gpu, acc, u.effects, whole, false);
    if (!same_size(acc, after)) return acc;
    // The second value tells the shader whether a mask is bound as the third texture.
    const Vec4 params[] = {{u.opacity, mask ? 1.0f : 0.0f, 0, 0}};
    if (mask) return context.gpu->run_pass("fs_mix", width, height, {acc, after, *mask}, params);
    return context.gpu->run_pass("fs_mix", width, height, {acc, after}, params);
}

RenderError draw_failed(std::string text) { return RenderError{RenderError::DrawFailed{std::move(text)}}; }

}  // namespace

GpuPicture encode_graph_gpu(GpuRenderContext& context, const RenderGraph& graph, std::uint32_t depth) {
    GpuCompositor& gpu = *context.gpu;
    if (depth > kMostDepth) return transparent(gpu, graph.width, graph.height);
    const cache::RenderKey key = cache::graph_cache_key(graph);
    if (std::optional<PlacedGpuPicture> hit = context.cache.get(key)) return hit->picture;

    const Rgba b = graph.background.value_or(Rgba{});
    GpuPicture acc = gpu.new_filled_target(graph.width, graph.height, {b.r, b.g, b.b, b.a});
    for (const GraphLayer& layer : graph.layers) {
        // Leaves before the put below, so this graph's unfinished frame isn't stored under its
        // key.
        if (walk_stopped(context.stop)) return acc;
        if (layer.adjustment) {
            acc = draw_adjustment(context, acc, layer, graph.width, graph.height, depth);
        } else if (std::optional<GpuPicture> img = encode_layer_entry(context, layer, graph.width, graph.height, depth);
                   img && same_size(acc, *img)) {
            const Vec4 params[] = {{float(layer.blend), 0, 0, 0}};
            acc = gpu.run_pass("fs_composite", graph.width, graph.height, {acc, *img}, params);
        }
    }
    // The cache holds placed pictures, so the frame goes in with no offset and scale 1; the lookup
    // above reads only the picture.
    context.cache.put(key, PlacedGpuPicture{acc, 0, 0, 1}, texture_cost(acc));
    return acc;
}

std::optional<GpuPicture> encode_layer_entry(GpuRenderContext& context, const GraphLayer& layer, std::uint32_t width,
                                             std::uint32_t height, std::uint32_t depth) {
    if (layer.samples.empty()) return std::nullopt;
    GpuCompositor& gpu = *context.gpu;
    GpuPicture img;
    if (layer.samples.size() == 1) {
        img = encode_graph_sample(context, layer.samples.front(), width, height, depth);
    } else {
        img = transparent(gpu, width, height);
        // Each sample adds an equal share, so four samples weigh 0.25 each.
        const Vec4 params[] = {{1.0f / float(layer.samples.size()), 0, 0, 0}};
        for (const GraphSample& sample : layer.samples) {
            const GpuPicture s = encode_graph_sample(context, sample, width, height, depth);
            if (same_size(img, s)) img = gpu.run_pass("fs_accumulate", width, height, {img, s}, params);
        }
    }
    // Applied once to the averaged layer, not to each sample.
    if (layer.matte) img = with_matte(context, img, **layer.matte, width, height, depth);
    return img;
}

// An empty result means no failure was reported. A lost device is checked first, and either
// failure empties both caches, since their textures may belong to the dead device or to work that
// went wrong.
std::optional<RenderError> submit_and_wait(GpuRenderContext& context) {
    if (const std::optional<std::string> lost = context.gpu->device().lost_reason()) {
        context.cache.clear();
        context.masks.clear();
        return draw_failed("the graphics card stopped working (" + *lost + ")");
    }
    std::optional<std::string> pending = context.gpu->take_pending_error();
    if (!pending) return std::nullopt;
    context.masks.clear();
    context.cache.clear();
    return draw_failed(std::move(*pending));
}

tl::expected<FloatImage, RenderError> render_graph_gpu(GpuRenderContext& context, const RenderGraph& graph) {
    // Held until the function returns, so it spans the drawing, the checks and the download.
    const gpu::DeviceUse use(context.gpu->device());
    const GpuPicture picture = encode_graph_gpu(context, graph, 0);
    if (std::optional<RenderError> failed = submit_and_wait(context)) return tl::unexpected(std::move(*failed));
    FloatImage frame = context.gpu->download_frame(picture);
    // The download can raise an error of its own, so a second check comes before the frame is
    // handed out.
    if (std::optional<RenderError> failed = submit_and_wait(context)) return tl::unexpected(std::move(*failed));
    return frame;
}

}  // namespace compositor
