/*
 * Composes a render graph into one picture on the CPU, layer by layer in graph order. walk_graph
 * starts from the background and picks how each layer joins it: as an adjustment of the picture so
 * far, a solid colour, one sample drawn straight on, or a whole picture from render_layer_entry.
 * Nested graphs come back into walk_graph one depth deeper through the layers' content and share
 * the context's cache. The frame functions build the graph first, so a build error is returned
 * before any drawing.
 */
#include "compositor/cpu_walk.hpp"

#include <cmath>

#include "compositor/cache/render_keys.hpp"
#include "compositor/cpu_steps.hpp"
#include "compositor/filled_image.hpp"
#include "compositor/layer_effects.hpp"
#include "compositor/masks.hpp"
#include "walk/walk_steps.hpp"

namespace compositor {

namespace {

// Graphs at depths 0 to 16 are drawn; one at depth 17 comes out transparent, which ends the
// recursion.
constexpr std::uint32_t kMostDepth = 16;

// Where an adjustment layer applies: none for the whole frame.
std::optional<SharedImage> adjustment_coverage(CpuRenderContext& context, const GraphLayer& layer, const GraphSample& s,
                                               std::uint32_t width, std::uint32_t height, std::uint32_t depth) {
    std::optional<SharedImage> coverage;
    if (!std::holds_alternative<node::None>(s.source)) {
        // Effects and opacity are left out because draw_adjustment uses them itself: an opacity of
        // 0.5 passed here too would count as 0.25. The sample's masks are applied inside
        // draw_sample.
        coverage = draw_sample(context, s, {}, 1, width, height, depth);
    } else if (!s.masks.empty() || layer.matte) {
        coverage = new_filled_image(width, height, Rgba{1, 1, 1, 1});
        if (!s.masks.empty()) {
            // The root of the matrix's area factor turns feather lengths into frame pixels: a
            // stretch of 4 by 1 gives 2. fabs keeps a mirrored layer, whose determinant is
            // negative, from giving NaN.
            const double feather = std::sqrt(std::fabs(s.matrix.a * s.matrix.d - s.matrix.b * s.matrix.c));
            const SharedImage mask =
                rasterize_masks(s.masks, width, height, s.matrix, std::isfinite(feather) ? feather : 0);
            multiply_by_coverage(*coverage, *mask);
        }
    }
    if (coverage && layer.matte) {
        const GraphMatte& matte = **layer.matte;
        const std::optional<SharedImage> m = render_layer_entry(context, matte.layer, width, height, depth);
        apply_matte(*coverage, m ? **m : *transparent_image(width, height), matte.mode);
    }
    return coverage;
}

void draw_adjustment(CpuRenderContext& context, SharedImage& acc, const GraphLayer& layer, std::uint32_t width,
                     std::uint32_t height, std::uint32_t depth) {
    if (layer.samples.empty()) return;
    const GraphSample& s = layer.samples.front();
    if (s.effects.empty() || !(s.opacity > 0)) return;
    const std::optional<SharedImage> coverage = adjustment_coverage(context, layer, s, width, height, depth);
    // The effects must leave acc's own pixels as they are, since the composite mixes the pictures
    // from before and after them.
    SharedImage after = acc;
    run_effects(after, s.effects, EffectContext{});
    acc = composite_layer(*acc, *after, coverage ? &**coverage : nullptr, s.opacity);
}

}  // namespace

SharedImage walk_graph(CpuRenderContext& context, const RenderGraph& graph, std::uint32_t depth) {
    if (depth > kMostDepth) return transparent_image(graph.width, graph.height);
    // Nested graphs are cached, the outermost one only when keep_frames is set; without that its
    // key isn't computed.
    const bool kept = depth > 0 || context.keep_frames;
    const std::optional<cache::RenderKey> key = kept ? std::optional(cache::graph_cache_key(graph)) : std::nullopt;
    if (key) {
        if (std::optional<PlacedPicture> hit = context.cache.get(*key)) return std::move(hit->image);
    }

    SharedImage acc = new_filled_image(graph.width, graph.height, graph.background.value_or(Rgba{}));
    for (const GraphLayer& layer : graph.layers) {
        // Returns ahead of the put below, so the layers drawn so far are not stored under this
        // graph's key.
        if (walk_stopped(context.stop)) return acc;
        if (layer.adjustment) {
            draw_adjustment(context, acc, layer, graph.width, graph.height, depth);
        } else if (layer.samples.size() == 1 && !layer.matte) {
            // A lone sample without a matte needs only the pixels it reaches.
            const GraphSample& sample = layer.samples.front();
            if (const std::optional<SolidCover> solid = plain_solid_cover(sample, graph.width, graph.height)) {
                blend_color_onto(acc, solid->at, solid->color, layer.blend);
            } else {
                draw_sample_onto(context, acc, sample, layer.blend, depth);
            }
        } else if (std::optional<SharedImage> p =
                       render_layer_entry(context, layer, graph.width, graph.height, depth)) {
            blend_onto(acc, **p, layer.blend);
        }
    }
    if (key) context.cache.put(*key, PlacedPicture{acc, 0, 0, 1}, acc->samples.size() * 4);
    return acc;
}

std::optional<SharedImage> render_layer_entry(CpuRenderContext& context, const GraphLayer& layer, std::uint32_t width,
                                              std::uint32_t height, std::uint32_t depth) {
    if (layer.samples.empty()) return std::nullopt;
    SharedImage result;
    if (layer.samples.size() == 1) {
        result = render_layer_content(context, layer.samples.front(), width, height, depth);
    } else {
        result = transparent_image(width, height);
        // Equal shares that add up to 1: four samples weigh 0.25 each, their effects and opacity
        // already applied.
        const float weight = 1.0f / static_cast<float>(layer.samples.size());
        for (const GraphSample& sample : layer.samples) {
            const SharedImage drawn = render_layer_content(context, sample, width, height, depth);
            average_into(pixels_mut(result), *drawn, weight);
        }
    }
    if (layer.matte) {
        const GraphMatte& matte = **layer.matte;
        // The matte's layer goes through this same function, so it can have several samples and a
        // matte of its own. One without samples counts as a transparent picture, and the mode
        // still applies.
        const std::optional<SharedImage> m = render_layer_entry(context, matte.layer, width, height, depth);
        apply_matte(result, m ? **m : *transparent_image(width, height), matte.mode);
    }
    return result;
}

namespace {

tl::expected<SharedImage, RenderError> walk_frame(CpuRenderContext& context, const EvaluatedFrame& frame,
                                                  const EffectBuilder& effects, double t) {
    GraphBuild build{effects};
    tl::expected<RenderGraph, RenderError> graph = build_render_graph(frame, 0, build, t);
    if (!graph) return tl::unexpected(std::move(graph.error()));
    return walk_graph(context, *graph, 0);
}

}  // namespace

tl::expected<FloatImage, RenderError> render_frame_cpu(CpuRenderContext& context, const EvaluatedFrame& frame,
                                                       const EffectBuilder& effects, double t) {
    return walk_frame(context, frame, effects, t).map([](SharedImage picture) {
        // With keep_frames the cache can hold this picture too, so the move relies on pixels_mut
        // giving pixels that no other holder reads.
        return std::move(pixels_mut(picture));
    });
}

std::optional<FloatImage> render_frame_once(const EvaluatedFrame& frame, const EffectBuilder& effects, double t) {
    auto picture = [&] {
        CpuRenderContext context = new_cpu_render_context();
        return walk_frame(context, frame, effects, t);
    }();
    // The context's cache is gone with it, so the frame is its only holder and moves out.
    if (!picture) return std::nullopt;
    return std::move(pixels_mut(*picture));
}

}  // namespace compositor
