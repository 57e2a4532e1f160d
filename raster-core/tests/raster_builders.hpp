/*
 * Builders that let raster tests state pixels, layers and documents in a line or two. Float
 * pictures are written into tiled ones, those are moved into layers, and documents bring a tile
 * store of their own.
 */
#pragma once
// Small pictures, documents and layers for the raster tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "pictures/float_image.hpp"
#include "raster-core/layer_tree.hpp"
#include "raster-core/tiled_image.hpp"
#include "raster-core/tiled_region.hpp"

namespace raster_core::testing {

// Without a folder there is nowhere to spill, which the unlimited budget makes unnecessary.
inline std::shared_ptr<TileStore> unlimited_store() { return TileStore::make(std::nullopt, kUnlimitedBudget); }

// An RGBA picture of one colour.
inline pictures::FloatImage solid(std::size_t w, std::size_t h, std::vector<float> pixel) {
    // The channel count follows from the pixel given, so other lengths than four work as well.
    pictures::FloatImage image = pictures::new_float_image(w, h, pixel.size(), 0.0f);
    for (std::size_t p = 0; p < image.pixels(); ++p) std::copy(pixel.begin(), pixel.end(), image.pixel(p % w, p / w));
    return image;
}

// A straight RGBA tiled picture holding `pixels` at (x, y).
inline TiledImage rgba_picture(const std::shared_ptr<TileStore>& store, std::int32_t x, std::int32_t y,
                               const pictures::FloatImage& pixels) {
    TiledImage picture(store, 0.0f, true, ColorMode::Rgb, pictures::SampleKind::F32);
    // A failed write is reported as a test failure, but the picture is returned all the same.
    EXPECT_TRUE(write_region(picture, x, y, pixels));
    return picture;
}

inline raster_core::PsdLayer pixel_layer(TiledImage picture, model::BlendMode blend = model::BlendMode::Normal,
                                         float opacity = 1) {
    // Fields not set here keep the defaults of the layer type.
    raster_core::PsdLayer layer{.content = raster_core::content::Pixels{std::move(picture)}};
    layer.blend = blend;
    layer.opacity = opacity;
    return layer;
}

inline raster_core::PsdDocument rgb_document(std::uint32_t w, std::uint32_t h) {
    return raster_core::PsdDocument{.store = unlimited_store(), .width = w, .height = h};
}

}  // namespace raster_core::testing
