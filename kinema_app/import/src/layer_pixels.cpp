#include "layer_pixels.hpp"

#include <algorithm>
#include <limits>

#include "pictures/unpremultiply.hpp"
#include "psd/document_composite.hpp"
#include "raster-core/composite.hpp"
#include "raster-core/mask_coverage.hpp"
#include "raster-core/tiled_region.hpp"

namespace importing {

namespace {

using raster_core::PixelRect;
using raster_core::PsdDocument;
using raster_core::PsdLayer;
using raster_core::TiledImage;
namespace content = raster_core::content;

using Picture = tl::expected<pictures::FloatImage, LeftOut>;
using Done = tl::expected<void, LeftOut>;

std::int32_t clamp_edge(std::int64_t edge) {
    return std::int32_t(std::clamp<std::int64_t>(edge, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// The union of the squares of the picture's tiles; none without a tile.
std::optional<PixelRect> tile_bounds(const TiledImage& picture) {
    if (picture.tiles().empty()) return std::nullopt;
    std::int64_t x0 = std::numeric_limits<std::int64_t>::max(), y0 = x0;
    std::int64_t x1 = std::numeric_limits<std::int64_t>::min(), y1 = x1;
    for (const auto& entry : picture.tiles()) {
        const raster_core::TileCoord at = entry.first;
        x0 = std::min(x0, std::int64_t(at.x) * raster_core::kTileSize);
        y0 = std::min(y0, std::int64_t(at.y) * raster_core::kTileSize);
        x1 = std::max(x1, (std::int64_t(at.x) + 1) * raster_core::kTileSize);
        y1 = std::max(y1, (std::int64_t(at.y) + 1) * raster_core::kTileSize);
    }
    return PixelRect{clamp_edge(x0), clamp_edge(y0), clamp_edge(x1), clamp_edge(y1)};
}

// The canvas grown to whole tiles.
PixelRect canvas_tiles(const PsdDocument& document) {
    const auto whole = [](std::uint32_t side) {
        return clamp_edge((std::int64_t(side) + raster_core::kTileSize - 1) / raster_core::kTileSize *
                          raster_core::kTileSize);
    };
    return PixelRect{0, 0, whole(document.width), whole(document.height)};
}

bool drawable(raster_core::ColorMode mode) {
    return mode == raster_core::ColorMode::Gray || mode == raster_core::ColorMode::Rgb;
}

Done check_size(const PixelRect& bounds) {
    if (bounds.empty()) return tl::unexpected(LeftOut::NoPixels);
    if (std::int64_t(bounds.width()) > kMaxLayerSide || std::int64_t(bounds.height()) > kMaxLayerSide) {
        return tl::unexpected(LeftOut::TooLarge);
    }
    return {};
}

void scale_alpha(pictures::FloatImage& picture, const std::vector<float>& coverage) {
    const std::size_t c = picture.channels, n = std::min(picture.pixels(), coverage.size());
    for (std::size_t p = 0; p < n; ++p) picture.samples[p * c + c - 1] *= coverage[p];
}

Done apply_masks(pictures::FloatImage& picture, const PsdLayer& layer, const PixelRect& bounds) {
    const auto coverage = raster_core::layer_mask_coverage(layer, bounds);
    if (!coverage) return tl::unexpected(LeftOut::Unconvertible);
    if (*coverage) scale_alpha(picture, **coverage);
    return {};
}

// `layer` alone over nothing, premultiplied, with the document's channels and alpha.
Picture composite_alone(const PsdDocument& document, const PsdLayer& layer, const PixelRect& bounds) {
    auto backdrop = raster_core::transparent_backdrop(document, bounds);
    if (!backdrop) return tl::unexpected(LeftOut::Unconvertible);
    if (!raster_core::composite_layers(document, std::span(&layer, 1), bounds, *backdrop,
                                       raster_core::transparent_source(document))) {
        return tl::unexpected(LeftOut::Unconvertible);
    }
    return std::move(*backdrop);
}

// The layer as it draws at full strength, on its own: its shape with its masks.
PsdLayer at_full_strength(PsdLayer layer) {
    layer.opacity = 1;
    layer.fill_opacity = 1;
    layer.blend = model::BlendMode::Normal;
    layer.visible = true;
    layer.clipping = false;
    return layer;
}

// Scales alpha by the shape of the layer a clipped layer is clipped to.
Done clip_to(pictures::FloatImage& picture, const PsdDocument& document, const PsdLayer& base,
             const PixelRect& bounds) {
    const Picture shape = composite_alone(document, at_full_strength(base), bounds);
    if (!shape) return tl::unexpected(shape.error());
    const std::size_t c = picture.channels, s = shape->channels, n = std::min(picture.pixels(), shape->pixels());
    for (std::size_t p = 0; p < n; ++p) picture.samples[p * c + c - 1] *= shape->samples[p * s + s - 1];
    return {};
}

// The picture over `bounds`, opaque where it has no alpha.
Picture picture_over(const TiledImage& picture, const PixelRect& bounds) {
    auto read = raster_core::read_region(picture, bounds);
    if (!read) return tl::unexpected(LeftOut::Unconvertible);
    if (picture.alpha()) return std::move(*read);
    const std::size_t c = read->channels;
    pictures::FloatImage out = pictures::new_float_image(read->width, read->height, c + 1, 1.0f);
    for (std::size_t p = 0; p < read->pixels(); ++p) {
        std::copy_n(&read->samples[p * c], c, &out.samples[p * (c + 1)]);
    }
    return out;
}

// The stored picture of a pixel, text or placed layer (or a baked result) over its tiles.
tl::expected<LayerPixels, LeftOut> stored_picture(const TiledImage& picture) {
    if (!drawable(picture.mode())) return tl::unexpected(LeftOut::ColorModel);
    const std::optional<PixelRect> bounds = tile_bounds(picture);
    if (!bounds) return tl::unexpected(LeftOut::NoPixels);
    if (Done fits = check_size(*bounds); !fits) return tl::unexpected(fits.error());
    Picture read = picture_over(picture, *bounds);
    if (!read) return tl::unexpected(read.error());
    return LayerPixels{std::move(*read), picture.mode() == raster_core::ColorMode::Gray, *bounds};
}

tl::expected<LayerPixels, LeftOut> fill_pixels(const PsdDocument& document, const PsdLayer& layer) {
    if (!drawable(document.color_model)) return tl::unexpected(LeftOut::ColorModel);
    const PixelRect bounds = canvas_tiles(document);
    if (Done fits = check_size(bounds); !fits) return tl::unexpected(fits.error());
    Picture drawn = composite_alone(document, at_full_strength(layer), bounds);
    if (!drawn) return tl::unexpected(drawn.error());
    pictures::unpremultiply_f32(drawn->samples, drawn->channels);
    return LayerPixels{std::move(*drawn), document.color_model == raster_core::ColorMode::Gray, bounds};
}

tl::expected<LayerPixels, LeftOut> adjusted_pixels(const PsdDocument& document, const PsdLayerEntry& entry) {
    if (!entry.top_level_index || entry.clipping_base) return tl::unexpected(LeftOut::NestedAdjustment);
    if (!drawable(document.color_model)) return tl::unexpected(LeftOut::ColorModel);
    const auto baked = psd::bake_adjustment_layer(document, *entry.top_level_index, *entry.layer);
    if (!baked) return tl::unexpected(LeftOut::Unconvertible);
    return stored_picture(*baked);
}

// The layer's own pixels, with its masks but before groups and clipping.
tl::expected<LayerPixels, LeftOut> own_pixels(const PsdDocument& document, const PsdLayerEntry& entry) {
    const PsdLayer& layer = *entry.layer;
    return std::visit(
        [&](const auto& c) -> tl::expected<LayerPixels, LeftOut> {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, content::Adjustment>) {
                return adjusted_pixels(document, entry);
            } else if constexpr (std::is_same_v<C, content::Fill>) {
                return fill_pixels(document, layer);
            } else if constexpr (requires { c.picture; }) {
                auto pixels = stored_picture(c.picture);
                if (!pixels) return pixels;
                if (Done masked = apply_masks(pixels->picture, layer, pixels->bounds); !masked) {
                    return tl::unexpected(masked.error());
                }
                return pixels;
            } else {
                return tl::unexpected(LeftOut::Unconvertible);
            }
        },
        layer.content);
}

}  // namespace

tl::expected<LayerPixels, LeftOut> layer_pixels(const PsdDocument& document, const PsdLayerEntry& entry) {
    auto pixels = own_pixels(document, entry);
    if (!pixels) return pixels;
    for (const PsdLayer* group : entry.groups) {
        if (Done masked = apply_masks(pixels->picture, *group, pixels->bounds); !masked) {
            return tl::unexpected(masked.error());
        }
    }
    if (entry.clipping_base) {
        if (Done clipped = clip_to(pixels->picture, document, *entry.clipping_base, pixels->bounds); !clipped) {
            return tl::unexpected(clipped.error());
        }
    }
    return pixels;
}

}  // namespace importing
