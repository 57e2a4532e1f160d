#pragma once
// Small layered documents for the import tests: pictures painted in code, layers, groups
// and masks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "raster-core/layer_tree.hpp"
#include "raster-core/tiled_region.hpp"

namespace importing::testing {

using raster_core::PixelRect;
using raster_core::PsdDocument;
using raster_core::PsdLayer;
using raster_core::TiledImage;
namespace content = raster_core::content;

// Straight colour plus alpha of the pixel at canvas position (x, y).
using Paint = std::function<std::vector<float>(std::int32_t x, std::int32_t y)>;

inline PsdDocument document(std::uint32_t width, std::uint32_t height,
                            raster_core::ColorMode model = raster_core::ColorMode::Rgb) {
    PsdDocument d;
    d.store = raster_core::TileStore::make(std::nullopt, raster_core::kUnlimitedBudget);
    d.width = width;
    d.height = height;
    d.color_model = model;
    return d;
}

// A picture in the document's format with alpha, `paint` over `rect` and nothing elsewhere.
inline TiledImage painted(const PsdDocument& d, const PixelRect& rect, const Paint& paint) {
    TiledImage picture(d.store, 0, true, d.color_model, d.sample_kind);
    const std::size_t channels = picture.channels();
    pictures::FloatImage pixels = pictures::new_float_image(rect.width(), rect.height(), channels, 0);
    for (std::size_t y = 0; y < pixels.height; ++y) {
        for (std::size_t x = 0; x < pixels.width; ++x) {
            const std::vector<float> pixel = paint(rect.x0 + std::int32_t(x), rect.y0 + std::int32_t(y));
            EXPECT_EQ(pixel.size(), channels);
            std::copy_n(pixel.begin(), std::min(pixel.size(), channels), pixels.pixel(x, y));
        }
    }
    EXPECT_TRUE(raster_core::write_region(picture, rect.x0, rect.y0, pixels));
    return picture;
}

inline TiledImage filled(const PsdDocument& d, const PixelRect& rect, std::vector<float> pixel) {
    return painted(d, rect, [pixel](std::int32_t, std::int32_t) { return pixel; });
}

inline PsdLayer pixel_layer(std::string name, TiledImage picture) {
    PsdLayer layer{content::Pixels{std::move(picture)}};
    layer.name = std::move(name);
    return layer;
}

inline PsdLayer group(std::string name, std::vector<PsdLayer> children, bool visible = true,
                      model::BlendMode blend = model::BlendMode::PassThrough) {
    PsdLayer layer{content::Group{std::move(children)}};
    layer.name = std::move(name);
    layer.visible = visible;
    layer.blend = blend;
    return layer;
}

// A raster mask that shows `shown` and hides everything else.
inline raster_core::UserMask user_mask(const PsdDocument& d, const PixelRect& shown) {
    TiledImage mask(d.store, 0, false, raster_core::ColorMode::Gray, d.sample_kind);
    EXPECT_TRUE(raster_core::write_region(mask, shown.x0, shown.y0,
                                          pictures::new_float_image(shown.width(), shown.height(), 1, 1)));
    return raster_core::UserMask{std::move(mask)};
}

// A vector mask of the rectangle.
inline raster_core::LayerVectorMask rectangle_mask(const PixelRect& r) {
    using model::vector::LineTo;
    using model::vector::MoveTo;
    raster_core::LayerVectorMask mask;
    mask.path = {MoveTo{{double(r.x0), double(r.y0)}}, LineTo{{double(r.x1), double(r.y0)}},
                 LineTo{{double(r.x1), double(r.y1)}}, LineTo{{double(r.x0), double(r.y1)}},
                 model::vector::ClosePath{}};
    return mask;
}

// Gives every layer of the tree its own id, as a read file has.
inline void number_layers(std::vector<PsdLayer>& layers, std::uint32_t& next) {
    for (PsdLayer& layer : layers) {
        layer.id = next++;
        if (auto* g = std::get_if<content::Group>(&layer.content)) number_layers(g->children, next);
    }
}

}  // namespace importing::testing
