/*
 * Turns one sample of a layer into pixels and puts them on the frame. content_of draws or fetches
 * the source, finished_picture applies the masks and then the effects, and the sample's matrix is
 * applied last, in a single warp. Between these steps a picture travels with the layer point of
 * its top-left pixel and its pixels per unit, so content can be cropped, scaled or grown and still
 * land in the right place. draw_sample gives a new picture of the frame's size, while
 * draw_sample_onto blends into an existing one.
 */
#include "compositor/cache/render_keys.hpp"
#include "compositor/cpu_walk.hpp"
#include "compositor/filled_image.hpp"
#include "compositor/layer_effects.hpp"
#include "compositor/masks.hpp"
#include "compositor/picture_view.hpp"
#include "compositor/shape_drawing.hpp"
#include "compositor/text_drawing.hpp"
#include "compositor/transitions.hpp"
#include "compositor/warp_affine.hpp"
#include "draw/raster_scale.hpp"
#include "draw/solid_part.hpp"
#include "platform/overloaded.hpp"
#include "walk/walk_steps.hpp"

namespace compositor {

namespace {

// The same measure as walk_graph uses for its entries in this cache: 100 × 50 pixels of four
// samples cost 80,000.
std::uint64_t cost_of(const SharedImage& image) { return image->samples.size() * 4; }

// The cache and the caller end up sharing one image, so whoever writes into the result has to get
// pixels of its own first.
PlacedPicture cached(CpuRenderContext& context, const cache::RenderKey& key, PlacedPicture placed) {
    context.cache.put(key, placed, cost_of(placed.image));
    return placed;
}

std::optional<PlacedPicture> solid_picture(const node::Solid& solid, const Affine& m, std::uint32_t width,
                                           std::uint32_t height, bool crop) {
    // The part brings its own offset and scale, which go along unchanged so that to_frame puts a
    // cropped solid where the whole one would be.
    const std::optional<SolidPart> part = solid_part(solid, m, width, height, crop, kMostRasterSide);
    if (!part) return std::nullopt;
    return PlacedPicture{new_filled_image(part->width, part->height, solid.color), part->x, part->y, part->scale};
}

// A still or video frame is read where the frame description keeps it: the render cache
// would only hold a second reference to the same samples.
std::optional<PictureView> pixels_view(const node::Pixels& pixels) {
    if (!pixels.image) return std::nullopt;
    const PictureView view(*pixels.image);
    // Turning away a width of 0 also keeps pixels_scale above 0, and to_frame divides by that
    // scale.
    if (view.channels != 4 || view.width == 0) return std::nullopt;
    return view;
}

double pixels_scale(const node::Pixels& pixels, const PictureView& view) {
    // Pixels per layer unit, from the widths alone: a frame stored 960 wide for a width of 1920
    // gives 0.5. A width of 0 gives 1.
    return pixels.width > 0 ? double(view.width) / pixels.width : 1;
}

// A copy of its own, for the masks and effects to write into.
std::optional<PlacedPicture> pixels_picture(const node::Pixels& pixels) {
    const std::optional<PictureView> view = pixels_view(pixels);
    if (!view) return std::nullopt;
    return PlacedPicture{SharedImage(copy_of_view(*view)), 0, 0, pixels_scale(pixels, *view)};
}

// The matrix that draws a picture, whose top-left pixel is the layer point (ox, oy) at s
// pixels a unit, through the sample's matrix onto the frame.
Affine to_frame(const GraphSample& sample, double ox, double oy, double s) {
    const Affine& m = sample.matrix;
    // With a = 2, e = 10, ox = 5, s = 0.5 and no skew, a becomes 4 and e becomes 20. Pixel 1 is
    // then the layer point 5 + 1 / 0.5 = 7, and both ways lead to 24 on the frame.
    return {m.a / s, m.b / s, m.c / s, m.d / s, m.a * ox + m.c * oy + m.e, m.b * ox + m.d * oy + m.f};
}

// Where the picture, whose top-left pixel is the source point (x, y) at s pixels a unit,
// lies for its effects, which read their points in layer units.
EffectContext effect_context(const GraphSample& sample, double x, double y, const PictureView& picture, double s) {
    // finished_picture subtracts content_origin again after the effects, so both places must
    // change together.
    const double lx = x + sample.content_origin.x, ly = y + sample.content_origin.y;
    return {{lx, ly, double(picture.width) / s, double(picture.height) / s}, {lx, ly}, s};
}

text_engine::FontContext& fonts_of(CpuRenderContext& context) {
    // Fonts are loaded for the first text drawn and stay in the context for later ones.
    if (!context.fonts) context.fonts = text_engine::load_system_fonts();
    return *context.fonts;
}

// The content of a sample, placed in layer space; none when it draws nothing. `crop` lets
// content keep to what a picture of `width` × `height` shows of it.
std::optional<PlacedPicture> content_of(CpuRenderContext& context, const GraphSample& sample, std::uint32_t width,
                                        std::uint32_t height, bool crop, std::uint32_t depth) {
    const RenderNode& source = sample.source;
    return std::visit(platform::Overloaded{
                          [](const node::None&) -> std::optional<PlacedPicture> { return std::nullopt; },
                          [&](const node::Solid& s) -> std::optional<PlacedPicture> {
                              if (s.width == 0 || s.height == 0) return std::nullopt;
                              return solid_picture(s, sample.matrix, width, height, crop);
                          },
                          [&](const node::Pixels& p) { return pixels_picture(p); },
                          [&](const node::Shapes& s) -> std::optional<PlacedPicture> {
                              // The key covers the node but not the sample's matrix or the frame's
                              // size, so what is drawn here may depend on the node alone. That is
                              // why crop goes unused for shapes and text. Solids do depend on
                              // matrix and crop, and are filled anew each time.
                              const cache::RenderKey key = cache::node_cache_key(cache::kRasterTag, source);
                              if (auto hit = context.cache.get(key)) return hit;
                              if (!s.drawing) return std::nullopt;
                              auto drawn = draw_shape_node(*s.drawing, s.viewport, s.scale);
                              if (!drawn) return std::nullopt;
                              return cached(context, key, std::move(*drawn));
                          },
                          [&](const node::Text& t) -> std::optional<PlacedPicture> {
                              const cache::RenderKey key = cache::node_cache_key(cache::kRasterTag, source);
                              if (auto hit = context.cache.get(key)) return hit;
                              auto drawn = draw_text_node(t.block, fonts_of(context), t.scale);
                              if (!drawn) return std::nullopt;
                              return cached(context, key, std::move(*drawn));
                          },
                          [&](const node::Comp& c) -> std::optional<PlacedPicture> {
                              // No key is needed here, as walk_graph caches graphs below the
                              // outermost one itself. Its picture has one pixel a unit, starting
                              // at the layer's (0, 0).
                              return PlacedPicture{walk_graph(context, *c.graph, depth + 1), 0, 0, 1};
                          },
                          [&](const node::Transition& t) -> std::optional<PlacedPicture> {
                              // The key takes in both graphs and the progress, so a hit saves
                              // walking either side.
                              const cache::RenderKey key = cache::node_cache_key(cache::kTransitionTag, source);
                              if (auto hit = context.cache.get(key)) return hit;
                              const SharedImage from = walk_graph(context, *t.from, depth + 1);
                              const SharedImage to = walk_graph(context, *t.to, depth + 1);
                              SharedImage mixed(mix_transition(t.transition, *from, *to, t.progress));
                              return cached(context, key, PlacedPicture{std::move(mixed), 0, 0, 1});
                          },
                      },
                      source);
}

}  // namespace

namespace {

// A sample's finished picture, ready to be drawn onto the frame: its top-left pixel is the
// layer point (x, y) at s pixels a unit. `held` keeps the viewed pixels alive unless the
// sample's own frame holds them.
struct FinishedPicture {
    SharedImage held;
    PictureView view;
    double x = 0, y = 0, s = 1;
};

std::optional<FinishedPicture> finished_picture(CpuRenderContext& context, const GraphSample& sample,
                                                std::span<const EffectOp> effects, std::uint32_t width,
                                                std::uint32_t height, std::uint32_t depth) {
    const auto* pixels = std::get_if<node::Pixels>(&sample.source);
    if (pixels && sample.masks.empty()) {
        const std::optional<PictureView> view = pixels_view(*pixels);
        if (!view) return std::nullopt;
        const double s = pixels_scale(*pixels, *view);
        // Nothing is copied here: the view reads the sample's own frame and `held` stays empty, so
        // the result must not outlive the sample.
        if (effects.empty()) return FinishedPicture{SharedImage(), *view, 0, 0, s};
        EffectContext where = effect_context(sample, 0, 0, *view, s);
        SharedImage picture = apply_layer_effects(*view, effects, where);
        const PictureView shown = *picture;
        // The origin is read only after the effects, which get `where` to change: a picture that
        // grows to the left starts at a smaller x.
        return FinishedPicture{std::move(picture), shown, where.origin.x - sample.content_origin.x,
                               where.origin.y - sample.content_origin.y, s};
    }
    // Cropping is allowed only without effects, which may draw on content beyond the frame's edge.
    // The test is on the effects passed in, not on sample.effects, so the coverage of an
    // adjustment layer can be cropped.
    std::optional<PlacedPicture> content = content_of(context, sample, width, height, effects.empty(), depth);
    if (!content) return std::nullopt;
    SharedImage picture = std::move(content->image);
    const double s = content->scale;

    if (!sample.masks.empty()) {
        // Takes layer points to the picture's pixels: with x = 5 and s = 2, the point 8 falls on 2
        // × 8 - 10 = 6. Masks come before the effects, so effects work on the masked shape.
        const Affine to_pixels{s, 0, 0, s, -content->x * s, -content->y * s};
        const SharedImage mask = rasterize_masks(sample.masks, picture->width, picture->height, to_pixels, s);
        multiply_by_coverage(picture, *mask);
    }

    EffectContext where = effect_context(sample, content->x, content->y, *picture, s);
    if (!effects.empty()) apply_layer_effects(picture, effects, where);

    const PictureView shown = *picture;
    return FinishedPicture{std::move(picture), shown, where.origin.x - sample.content_origin.x,
                           where.origin.y - sample.content_origin.y, s};
}

}  // namespace

// Effects and opacity are parameters so that a caller can leave out the sample's own. Content that
// draws nothing still gives a transparent picture of the full size.
SharedImage draw_sample(CpuRenderContext& context, const GraphSample& sample, std::span<const EffectOp> effects,
                        float opacity, std::uint32_t width, std::uint32_t height, std::uint32_t depth) {
    const std::optional<FinishedPicture> p = finished_picture(context, sample, effects, width, height, depth);
    if (!p) return transparent_image(width, height);
    return warp_affine(p->view, width, height, to_frame(sample, p->x, p->y, p->s), opacity);
}

void draw_sample_onto(CpuRenderContext& context, SharedImage& accumulated, const GraphSample& sample, BlendMode mode,
                      std::uint32_t depth) {
    const auto width = std::uint32_t(accumulated->width), height = std::uint32_t(accumulated->height);
    // `p` has to live until the warp is done, since its view may point into the picture it holds.
    const std::optional<FinishedPicture> p = finished_picture(context, sample, sample.effects, width, height, depth);
    if (!p) return;
    warp_blend_onto(accumulated, p->view, to_frame(sample, p->x, p->y, p->s), sample.opacity, mode);
}

// None means that the shortcut doesn't apply, not that the solid is invisible; walk_graph then
// goes through draw_sample_onto.
std::optional<SolidCover> plain_solid_cover(const GraphSample& sample, std::uint32_t width, std::uint32_t height) {
    const auto* solid = std::get_if<node::Solid>(&sample.source);
    if (!solid || !sample.masks.empty() || !sample.effects.empty() || !(sample.opacity > 0)) return std::nullopt;
    if (solid->width == 0 || solid->height == 0) return std::nullopt;
    const std::optional<SolidPart> part = solid_part(*solid, sample.matrix, width, height, true, kMostRasterSide);
    if (!part) return std::nullopt;
    // The same part and matrix as the ordinary path uses, so both ways cover the same area.
    const std::optional<PixelBounds> at =
        whole_pixel_cover(part->width, part->height, width, height, to_frame(sample, part->x, part->y, part->scale));
    if (!at) return std::nullopt;
    const Rgba& c = solid->color;
    const float o = sample.opacity;
    // Opacity scales alpha along with the colour: 0.5 turns (1, 0, 0, 1) into (0.5, 0, 0, 0.5).
    return SolidCover{*at, Rgba{o * c.r, o * c.g, o * c.b, o * c.a}};
}

SharedImage render_layer_content(CpuRenderContext& context, const GraphSample& sample, std::uint32_t width,
                                 std::uint32_t height, std::uint32_t depth) {
    return draw_sample(context, sample, sample.effects, sample.opacity, width, height, depth);
}

}  // namespace compositor
