/*
 * Turns the source of one graph sample into a texture with the offset and scale that place it in
 * layer space. encode_content picks the route by the kind of source: solids are filled on the
 * device, shapes and text are drawn on the CPU and uploaded through upload_fitted, and comps and
 * transitions go back into encode_graph_gpu one depth further down. Pixels, shapes, text and
 * transitions look in context.cache before doing any work and store what they make under the same
 * key. An empty optional means there is nothing to draw, which the caller must handle.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "compositor/cache/render_keys.hpp"
#include "compositor/filled_image.hpp"
#include "compositor/shape_drawing.hpp"
#include "compositor/text_drawing.hpp"
#include "dip_colour.hpp"
#include "draw/solid_part.hpp"
#include "gpu/gpu_content.hpp"
#include "halve_image.hpp"
#include "platform/overloaded.hpp"

namespace compositor {

namespace {

// Stores the picture at the cost of its texture's bytes and hands it back. The key must be the one
// the caller looked up, or the next lookup misses.
PlacedGpuPicture cached(GpuRenderContext& context, const cache::RenderKey& key, PlacedGpuPicture placed) {
    context.cache.put(key, placed, texture_cost(placed.picture));
    return placed;
}

std::optional<PlacedGpuPicture> solid_picture(GpuCompositor& gpu, const node::Solid& solid, const Affine& m,
                                              std::uint32_t width, std::uint32_t height, bool crop) {
    // The matrix and frame size take part in choosing what to fill, so the result belongs to this
    // one placement and isn't put in the cache here.
    const std::optional<SolidPart> part = solid_part(solid, m, width, height, crop, gpu.max_texture_side());
    if (!part) return std::nullopt;
    const Rgba& c = solid.color;
    return PlacedGpuPicture{gpu.new_filled_target(part->width, part->height, {c.r, c.g, c.b, c.a}), part->x, part->y,
                            part->scale};
}

std::optional<PlacedGpuPicture> pixels_picture(GpuRenderContext& context, const node::Pixels& pixels) {
    // The key comes from the id alone and is looked up before the image is checked, so a node
    // without its image still draws while the texture is cached.
    const cache::RenderKey key = cache::pixels_cache_key(pixels.id);
    std::optional<PlacedGpuPicture> placed = context.cache.get(key);
    if (!placed) {
        if (!pixels.image) return std::nullopt;
        const FloatImage& b = *pixels.image;
        if (!pictures::holds_rgba(b) || b.width == 0) return std::nullopt;
        placed = cached(context, key, upload_fitted(*context.gpu, b, 0, 0, 1));
    }
    // Without a presented width the cached scale is what fitting the device took off.
    if (pixels.width > 0) placed->scale = double(placed->picture.width) / pixels.width;
    return placed;
}

text_engine::FontContext& fonts_of(GpuRenderContext& context) {
    // Loaded at the first text that misses the cache, then kept in the context for later ones.
    if (!context.fonts) context.fonts = text_engine::load_system_fonts();
    return *context.fonts;
}

// The transition pass's second parameter row for a W × H frame at progress p.
Vec4 transition_row(const Transition& transition, float w, float h, float p) {
    return std::visit(
        platform::Overloaded{
            [](const Transition::CrossDissolve&) { return Vec4{}; },
            [](const Transition::DipToColor& d) {
                const Sample4 q = dip_colour(d);
                return Vec4{q.r, q.g, q.b, q.a};
            },
            [&](const Transition::Wipe& wipe) {
                // The edge travels along the unit vector (c, s), with the angle given in degrees.
                const float theta = float(wipe.angle) * std::numbers::pi_v<float> / 180.0f;
                const float f = std::max(float(wipe.feather), 0.0f);
                const float c = std::cos(theta), s = std::sin(theta);
                // The four frame corners measured along that vector; their least and greatest
                // values bound the edge's travel.
                const float corners[] = {0, w * c, h * s, w * c + h * s};
                const auto [lo, hi] = std::minmax_element(std::begin(corners), std::end(corners));
                // The edge runs from lo - f at p = 0 to hi + f at p = 1, so the feathered band
                // lies wholly outside the frame at both ends. With angle 0, w = 100 and f = 10 it
                // stands at -10, 50 and 110 for p = 0, 0.5 and 1.
                return Vec4{c, s, (2 * f + *hi - *lo) * p + (*lo - f), f};
            },
            [&](const auto& move) -> Vec4 {
                using T = std::decay_t<decltype(move)>;
                // Push and slide share a row: a unit direction, then the distance to travel, which
                // is the width for sideways moves and the height for vertical ones.
                if constexpr (std::is_same_v<T, Transition::Push> || std::is_same_v<T, Transition::Slide>) {
                    using model::scene::Direction;
                    switch (move.direction) {
                        case Direction::Left: return {-1, 0, w, 0};
                        case Direction::Right: return {1, 0, w, 0};
                        case Direction::Up: return {0, -1, h, 0};
                        case Direction::Down: return {0, 1, h, 0};
                    }
                    // Reached only by a direction value outside the four cases.
                    return {};
                } else if constexpr (std::is_same_v<T, Transition::Iris>) {
                    const float f = std::max(float(move.feather), 0.0f);
                    // The radius grows from 0 to half the diagonal plus the feather, enough to
                    // pass the corners. A 300 × 400 frame with feather 10 ends at 260.
                    return {f, (std::sqrt(w * w + h * h) * 0.5f + f) * p, 0, 0};
                } else {
                    return {};
                }
            },
        },
        transition.v);
}

PlacedGpuPicture transition_picture(GpuRenderContext& context, const node::Transition& t, std::uint32_t depth) {
    GpuCompositor& gpu = *context.gpu;
    const GpuPicture a = encode_graph_gpu(context, *t.from, depth + 1);
    const GpuPicture b = encode_graph_gpu(context, *t.to, depth + 1);
    // The pass needs two frames of one size; otherwise the outgoing side is shown unmixed.
    if (a.width == 0 || a.height == 0 || a.width != b.width || a.height != b.height) return {a, 0, 0, 1};
    // NaN would pass through clamp unchanged, so non-finite progress is caught first and counts as
    // 0.
    const float p = std::isfinite(t.progress) ? std::clamp(t.progress, 0.0f, 1.0f) : 0.0f;
    const float w = float(a.width), h = float(a.height);
    // The kind of transition reaches the shader as its index in the variant, so reordering the
    // alternatives changes what fs_transition is told.
    const Vec4 rows[] = {{float(t.transition.v.index()), p, w, h}, transition_row(t.transition, w, h, p)};
    GpuPicture mixed = gpu.run_pass("fs_transition", a.width, a.height, {a, b}, rows);
    mixed.channels = 4;
    return {mixed, 0, 0, 1};
}

}  // namespace

PlacedGpuPicture upload_fitted(GpuCompositor& gpu, const FloatImage& picture, double x, double y, double scale) {
    std::uint32_t n = fit_halvings(picture.width, picture.height, gpu.max_texture_side());
    if (n == 0) return {gpu.upload_picture(picture), x, y, scale};
    FloatImage halved = halve_image(picture);
    // One halving is done already, and each further one halves the scale again, while x and y stay
    // as they are in layer units. With n = 2 and scale 1 the loop body runs once and the scale
    // ends at 0.25. The early return for n = 0 also keeps --n from wrapping.
    for (scale *= 0.5; --n > 0; scale *= 0.5) halved = halve_image(halved);
    return {gpu.upload_picture(halved), x, y, scale};
}

PlacedGpuPicture upload_fitted(GpuCompositor& gpu, const PlacedPicture& placed) {
    return upload_fitted(gpu, *placed.image, placed.x, placed.y, placed.scale);
}

std::optional<PlacedGpuPicture> encode_content(GpuRenderContext& context, const GraphSample& sample,
                                               std::uint32_t width, std::uint32_t height, bool crop,
                                               std::uint32_t depth) {
    GpuCompositor& gpu = *context.gpu;
    const RenderNode& source = sample.source;
    return std::visit(platform::Overloaded{
                          [](const node::None&) -> std::optional<PlacedGpuPicture> { return std::nullopt; },
                          [&](const node::Solid& s) -> std::optional<PlacedGpuPicture> {
                              if (s.width == 0 || s.height == 0) return std::nullopt;
                              return solid_picture(gpu, s, sample.matrix, width, height, crop);
                          },
                          [&](const node::Pixels& p) { return pixels_picture(context, p); },
                          [&](const node::Shapes& s) -> std::optional<PlacedGpuPicture> {
                              // The key is made from the source node, without the sample's matrix,
                              // masks or effects, so samples that differ only in those share one
                              // texture.
                              const cache::RenderKey key = cache::node_cache_key(cache::kRasterTag, source);
                              if (auto hit = context.cache.get(key)) return hit;
                              if (!s.drawing) return std::nullopt;
                              auto drawn = draw_shape_node(*s.drawing, s.viewport, s.scale);
                              if (!drawn) return std::nullopt;
                              return cached(context, key, upload_fitted(gpu, *drawn));
                          },
                          [&](const node::Text& t) -> std::optional<PlacedGpuPicture> {
                              const cache::RenderKey key = cache::node_cache_key(cache::kRasterTag, source);
                              if (auto hit = context.cache.get(key)) return hit;
                              auto drawn = draw_text_node(t.block, fonts_of(context), t.scale);
                              if (!drawn) return std::nullopt;
                              return cached(context, key, upload_fitted(gpu, *drawn));
                          },
                          [&](const node::Comp& c) -> std::optional<PlacedGpuPicture> {
                              // No lookup here, since encode_graph_gpu caches the finished graph
                              // itself.
                              return PlacedGpuPicture{encode_graph_gpu(context, *c.graph, depth + 1), 0, 0, 1};
                          },
                          [&](const node::Transition& t) -> std::optional<PlacedGpuPicture> {
                              const cache::RenderKey key = cache::node_cache_key(cache::kTransitionTag, source);
                              if (auto hit = context.cache.get(key)) return hit;
                              return cached(context, key, transition_picture(context, t, depth));
                          },
                      },
                      source);
}

}  // namespace compositor
