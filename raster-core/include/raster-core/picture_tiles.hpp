#pragma once
// A decoded picture moved into the tile store band by band, from the bottom up, giving
// back the decoded rows after each band so that the decoded and the tiled copy never
// both exist in full.

#include <cstdint>
#include <memory>

#include "pictures/decoded_picture.hpp"
#include "pictures/float_image.hpp"
#include "platform/expected.hpp"
#include "raster-core/raster_error.hpp"
#include "raster-core/tiled_image.hpp"

namespace raster_core {

// What the tiled picture holds.
struct TileLayout {
    bool alpha = true;
    ColorMode mode = ColorMode::Rgb;
    pictures::SampleKind kind = pictures::SampleKind::U8;
};

// `rows` rows from `first_row` as floats in the layout's channels: gray copies one
// channel, three source colours at most three; channels not copied are 0; alpha is the
// source's or 1.
pictures::FloatImage picture_rows_to_float(const pictures::DecodedPicture& picture, std::size_t first_row,
                                           std::size_t rows, const TileLayout& layout);

// A new tiled picture (fill 0) in `store`; consumes the picture's samples.
tl::expected<TiledImage, RasterError> picture_to_tiled(pictures::DecodedPicture&& picture, const TileLayout& layout,
                                                       std::shared_ptr<TileStore> store);

}  // namespace raster_core
