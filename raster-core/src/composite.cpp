/*
 * Composites a list of layers from the bottom up into a premultiplied float picture of one
 * rectangle, recursing into groups. Layers are handled in runs, a base with the layers clipped to
 * it, and the clipped ones are blended into the base before it meets the backdrop. Adjustments
 * that look at neighbouring pixels need the backdrop beyond the rectangle; they get it from a
 * callback that composites the lower layers again for any rectangle asked. The public functions
 * create a short-lived compositor and run it inside the allocation guard.
 */
#include "raster-core/composite.hpp"

#include <algorithm>

#include "allocation_guard.hpp"
#include "composite_pixels.hpp"
#include "raster-core/adjust.hpp"
#include "raster-core/fill.hpp"
#include "raster-core/mask_coverage.hpp"
#include "raster-core/tiled_region.hpp"
#include "saturating.hpp"
#include "unguarded.hpp"

namespace raster_core {

namespace {

using raster_core::PsdLayer;
namespace content = raster_core::content;

// A base layer and the clipped layers directly above it: layers [base, end).
struct Run {
    std::size_t base, end;
    bool has_clipped() const { return end > base + 1; }
};

// A plain layer, a layer clipped to it and another plain one give the runs [0, 2) and [2, 3).
std::vector<Run> clipping_runs(std::span<const PsdLayer> layers) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (starts_clipping_run(layers, i)) {
            runs.push_back({i, i + 1});
        } else {
            // Needs a run to extend, so `starts_clipping_run` has to hold for index 0.
            runs.back().end = i + 1;
        }
    }
    return runs;
}

float strength(const PsdLayer& layer) { return layer.opacity * layer.fill_opacity; }

// Checks the content as well as the blend mode, because callers go on to `std::get` the group.
bool is_pass_through_group(const PsdLayer& layer) {
    return layer.blend == BlendMode::PassThrough && std::holds_alternative<content::Group>(layer.content);
}

// Adds up how far the adjustments in a layer look sideways. Margins add because each reads the
// output of the ones below: 5 and then 3 need 8 pixels of border. Clipped layers are left out, as
// they read their base's run instead of the backdrop. The sum is formed in 64 bits and then
// clamped.
std::int32_t margin_at(std::int32_t sum, const PsdLayer& layer, int depth) {
    if (layer.clipping || !layer.visible) return sum;
    if (const auto* a = std::get_if<content::Adjustment>(&layer.content)) {
        return clamp_i32(std::int64_t(sum) + adjustment_margin(*a));
    }
    if (!is_pass_through_group(layer) || depth >= kMaxGroupDepth) return sum;
    for (const PsdLayer& child : std::get<content::Group>(layer.content).children)
        sum = margin_at(sum, child, depth + 1);
    return sum;
}

// The part of `image` (covering `outer`) that covers `inner`.
pictures::FloatImage crop_to(const pictures::FloatImage& image, const PixelRect& outer, const PixelRect& inner) {
    // The offsets are taken in 64 bits because the corners may lie at opposite ends of the 32-bit
    // range. `outer` must contain `inner`, or the offset would wrap.
    return pictures::crop_float_image(image, std::size_t(std::int64_t(inner.x0) - outer.x0),
                                      std::size_t(std::int64_t(inner.y0) - outer.y0), inner.width(), inner.height());
}

// What `reader` gives for `rect` grown by `margin` on every side, with `rect` at (margin,
// margin). Where the growth stops at the end of the coordinate range, the border beyond it
// is transparent.
pictures::FloatImage read_with_margin(const BackdropSource& reader, const PixelRect& rect, std::int32_t margin) {
    const PixelRect grown = grow_rect(rect, margin);
    pictures::FloatImage around = reader(grown);
    const auto left = std::size_t(std::int64_t(rect.x0) - grown.x0),
               top = std::size_t(std::int64_t(rect.y0) - grown.y0);
    const auto m = std::size_t(margin);
    const bool whole = grown.width() == rect.width() + 2 * m && grown.height() == rect.height() + 2 * m;
    if (rect.empty() || whole) return around;
    pictures::FloatImage padded =
        pictures::new_float_image(rect.width() + 2 * m, rect.height() + 2 * m, around.channels, 0.0f);
    const std::size_t w = std::min(around.width, grown.width()), h = std::min(around.height, grown.height());
    for (std::size_t y = 0; y < h; ++y) {
        const float* from = around.pixel(0, y);
        // With a margin of 10 and only 4 columns available on the left, `left` is 4 and the copy
        // starts at column 6, which keeps `rect` at column 10.
        std::copy(from, from + w * around.channels, padded.pixel(m - left, m - top + y));
    }
    return padded;
}

// No coverage means no mask, not an empty one. Alpha is scaled along with the colours, which is
// right for premultiplied samples.
void apply_mask(pictures::FloatImage& image, const std::optional<std::vector<float>>& coverage) {
    if (!coverage) return;
    const std::size_t n = std::min(image.pixels(), coverage->size());
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t k = 0; k < image.channels; ++k) image.samples[p * image.channels + k] *= (*coverage)[p];
    }
}

// Holds only a reference to the document and the channel layout derived from it, so the document
// must outlive it. The extra channel is alpha.
class Compositor {
public:
    explicit Compositor(const raster_core::PsdDocument& document)
        : document_(document), mode_(document.color_model), channels_(color_channels(mode_) + 1) {}

    // On entry `accumulated` must hold the backdrop of `rect`, and `source` must give that same
    // backdrop for any other rectangle; the two have to agree or the borders of wide adjustments
    // will not match.
    void layers(std::span<const PsdLayer> list, const PixelRect& rect, pictures::FloatImage& accumulated,
                const BackdropSource& source, int depth) const;
    // Gives the layer's own premultiplied pixels with its mask applied, but not its opacity, or
    // none when there is nothing to draw.
    std::optional<pictures::FloatImage> layer_pixels(const PsdLayer& layer, const PixelRect& rect, int depth) const;

    // A zero picture of the rectangle.
    pictures::FloatImage zeros(const PixelRect& rect) const {
        return pictures::new_float_image(rect.width(), rect.height(), channels_, 0.0f);
    }

private:
    // The backdrop of run `run` (base at index `base`) cached for a grown rectangle.
    struct Cached {
        pictures::FloatImage image;
        PixelRect rect;
        std::size_t run;
    };

    void clipped_layers(const PsdLayer& base, std::span<const PsdLayer> clipped, const PixelRect& rect,
                        pictures::FloatImage& base_pixels, int depth) const;
    void adjustment_layer(const PsdLayer& layer, const Adjustment& adjustment, const PixelRect& rect,
                          pictures::FloatImage& accumulated, const BackdropSource& reader) const;
    const raster_core::PsdDocument& document_;
    ColorMode mode_;
    std::size_t channels_;
};

void Compositor::layers(std::span<const PsdLayer> list, const PixelRect& rect, pictures::FloatImage& accumulated,
                        const BackdropSource& source, int depth) const {
    const std::vector<Run> runs = clipping_runs(list);
    std::optional<Cached> cached;
    std::size_t start = 0;
    // Finds the topmost run that needs a border and composites everything below it once, on the
    // grown rectangle. The inner part then replaces `accumulated`, so the lower runs are not drawn
    // a second time for `rect`. Runs lower down that need a border are dealt with in the recursive
    // call.
    for (std::size_t i = runs.size(); i-- > 0;) {
        const PsdLayer& base = list[runs[i].base];
        if (!base.visible) continue;
        std::int32_t g = 0;
        if (const auto* a = std::get_if<content::Adjustment>(&base.content)) {
            g = adjustment_margin(*a);
        } else if (is_pass_through_group(base) && !runs[i].has_clipped() && depth < kMaxGroupDepth) {
            // Children of a pass-through group read the backdrop below the group, so their margins
            // count here. With layers clipped to it the group is drawn in isolation and needs no
            // border.
            for (const PsdLayer& child : std::get<content::Group>(base.content).children) {
                g = margin_at(g, child, depth + 1);
            }
        }
        if (g <= 0) continue;
        const PixelRect grown = grow_rect(rect, g);
        pictures::FloatImage below = source(grown);
        // The list ends before this run, so it is shorter at each recursion and the recursion
        // ends.
        layers(list.first(runs[i].base), grown, below, source, depth);
        accumulated = crop_to(below, grown, rect);
        // The picture is moved only after the crop has read from it.
        cached = Cached{std::move(below), grown, i};
        start = i;
        break;
    }

    for (std::size_t n = start; n < runs.size(); ++n) {
        const Run& run = runs[n];
        const PsdLayer& base = list[run.base];
        if (!base.visible || std::holds_alternative<content::UnsupportedAdjustment>(base.content)) continue;
        // The backdrop under this run for any rectangle: cut from the cached picture when that
        // covers it, otherwise composited again from `source` and the layers below.
        const BackdropSource below = [&, n](const PixelRect& g) {
            if (cached && cached->run == n && cached->rect.contains(g)) return crop_to(cached->image, cached->rect, g);
            pictures::FloatImage image = source(g);
            layers(list.first(run.base), g, image, source, depth);
            return image;
        };
        const float m = strength(base);
        if (const auto* a = std::get_if<content::Adjustment>(&base.content)) {
            adjustment_layer(base, *a, rect, accumulated, below);
        } else if (is_pass_through_group(base) && !run.has_clipped()) {
            if (depth >= kMaxGroupDepth) continue;
            // The children blend directly with what lies below the group, so they draw on a copy.
            // The group's opacity and mask then decide how far the backdrop moves towards that
            // copy.
            pictures::FloatImage copy = accumulated;
            layers(std::get<content::Group>(base.content).children, rect, copy, below, depth + 1);
            const std::optional<std::vector<float>> coverage = unguarded::layer_mask_coverage(base, rect);
            if (m >= 1 && !coverage) {
                accumulated = std::move(copy);
            } else {
                mix_toward(accumulated, copy, m, coverage);
            }
        } else if (std::optional<pictures::FloatImage> pixels = layer_pixels(base, rect, depth)) {
            // Clipped layers go into the base's pixels first, so the run meets the backdrop as one
            // picture, with the base's blend mode and strength. If the base has no pixels here,
            // its clipped layers are not drawn either.
            clipped_layers(base, list.subspan(run.base + 1, run.end - run.base - 1), rect, *pixels, depth);
            if (m > 0) composite_onto(accumulated, *pixels, base.blend, mode_, m, rect);
        }
    }
}

std::optional<pictures::FloatImage> Compositor::layer_pixels(const PsdLayer& layer, const PixelRect& rect,
                                                             int depth) const {
    std::optional<pictures::FloatImage> out = std::visit(
        [&](const auto& c) -> std::optional<pictures::FloatImage> {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, content::Group>) {
                if (depth >= kMaxGroupDepth) return std::nullopt;
                pictures::FloatImage image = zeros(rect);
                // A group drawn this way starts from nothing, so adjustments inside it see only
                // the group's own layers, also beyond `rect`.
                const BackdropSource transparent = [&](const PixelRect& g) { return zeros(g); };
                layers(c.children, rect, image, transparent, depth + 1);
                return image;
            } else if constexpr (std::is_same_v<C, content::Fill>) {
                pictures::FloatImage image =
                    unguarded::render_fill(c, rect, channels_ - 1, document_.width, document_.height);
                pictures::premultiply(image);
                return image;
            } else if constexpr (requires { c.picture; }) {
                const TiledImage& picture = c.picture;
                // A picture whose channel count differs from the document's colours plus alpha is
                // not drawn.
                if (picture.channels() != channels_) return std::nullopt;
                const auto tiles = unguarded::tiles_in_rect(rect);
                // Without a stored tile in the rectangle the layer has nothing to show, and
                // reading and blending are skipped.
                if (std::none_of(tiles.begin(), tiles.end(), [&](TileCoord t) { return picture.tile(t) != nullptr; })) {
                    return std::nullopt;
                }
                pictures::FloatImage image = unguarded::read_region(picture, rect);
                pictures::premultiply(image);
                return image;
            } else {
                return std::nullopt;
            }
        },
        layer.content);
    // Comes after premultiplying, and covers groups, fills and pictures alike. Pass-through groups
    // without clipped layers and adjustments do not come this way; their masks are applied where
    // they are mixed in.
    if (out) apply_mask(*out, unguarded::layer_mask_coverage(layer, rect));
    return out;
}

void Compositor::clipped_layers(const PsdLayer& base, std::span<const PsdLayer> clipped, const PixelRect& rect,
                                pictures::FloatImage& base_pixels, int depth) const {
    for (std::size_t j = 0; j < clipped.size(); ++j) {
        const PsdLayer& layer = clipped[j];
        if (!layer.visible) continue;
        if (const auto* a = std::get_if<content::Adjustment>(&layer.content)) {
            // Rebuilds the base and the clipped layers below number j for a larger rectangle, so a
            // wide adjustment sees only its own run. Each rebuild handles fewer clipped layers
            // than the last, which ends the recursion.
            const BackdropSource clip_backdrop = [&, j](const PixelRect& g) {
                pictures::FloatImage image = layer_pixels(base, g, depth).value_or(zeros(g));
                clipped_layers(base, clipped.first(j), g, image, depth);
                return image;
            };
            adjustment_layer(layer, *a, rect, base_pixels, clip_backdrop);
        } else if (const std::optional<pictures::FloatImage> pixels = layer_pixels(layer, rect, depth)) {
            blend_clipped(base_pixels, *pixels, layer.blend, mode_, strength(layer));
        }
    }
}

void Compositor::adjustment_layer(const PsdLayer& layer, const Adjustment& adjustment, const PixelRect& rect,
                                  pictures::FloatImage& accumulated, const BackdropSource& reader) const {
    const float m = strength(layer);
    // Written so that a NaN strength also leaves the picture unchanged.
    if (!(m > 0)) return;
    pictures::FloatImage adjusted;
    if (const std::int32_t margin = adjustment_margin(adjustment); margin > 0) {
        // Needs a border, so the input is composited anew through `reader` instead of taken from
        // `accumulated`, which ends at `rect`.
        adjusted = adjust_region(adjustment, read_with_margin(reader, rect, margin), mode_);
    } else {
        // Works pixel by pixel on a copy. Adjustments expect straight colour, hence the division
        // by alpha first.
        adjusted = accumulated;
        pictures::unpremultiply(adjusted);
        apply_adjustment(adjustment, adjusted, mode_);
    }
    const std::optional<std::vector<float>> coverage = unguarded::layer_mask_coverage(layer, rect);
    const std::size_t n = std::min(accumulated.pixels(), adjusted.pixels());
    for (std::size_t p = 0; p < n; ++p) {
        // Strength 0.5 under coverage 0.4 blends the adjusted colour in at 0.2.
        const float k = coverage && p < coverage->size() ? m * (*coverage)[p] : m;
        blend_color_into_pixel(&accumulated.samples[p * channels_], channels_, &adjusted.samples[p * adjusted.channels],
                               layer.blend, mode_, k);
    }
}

}  // namespace

tl::expected<pictures::FloatImage, RasterError> transparent_backdrop(const raster_core::PsdDocument& document,
                                                                     const PixelRect& rect) {
    return guard_allocation([&] { return Compositor(document).zeros(rect); });
}

// The callback keeps a reference to the document, which must outlive it. It has no allocation
// guard of its own; called from within `composite_layers` it runs under the guard there.
BackdropSource transparent_source(const raster_core::PsdDocument& document) {
    return [&document](const PixelRect& rect) { return Compositor(document).zeros(rect); };
}

// Draws onto `backdrop` in place, so it must already hold what `source` gives for `rect`.
tl::expected<void, RasterError> composite_layers(const raster_core::PsdDocument& document,
                                                 std::span<const PsdLayer> layers, const PixelRect& rect,
                                                 pictures::FloatImage& backdrop, const BackdropSource& source) {
    return guard_allocation([&] { Compositor(document).layers(layers, rect, backdrop, source, 0); });
}

tl::expected<std::optional<pictures::FloatImage>, RasterError> render_layer_pixels(
    const raster_core::PsdDocument& document, const PsdLayer& layer, const PixelRect& rect) {
    return guard_allocation([&] { return Compositor(document).layer_pixels(layer, rect, 0); });
}

// Takes the running sum and returns the new one, so a caller can pass it through a list of layers.
std::int32_t layer_margin(std::int32_t sum, const PsdLayer& layer) { return margin_at(sum, layer, 0); }

}  // namespace raster_core
