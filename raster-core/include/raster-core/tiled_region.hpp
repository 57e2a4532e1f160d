#pragma once
// Pixel rectangles moved between tiled pictures and float pictures.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "pictures/float_image.hpp"
#include "platform/expected.hpp"
#include "raster-core/pixel_rect.hpp"
#include "raster-core/raster_error.hpp"
#include "raster-core/tiled_image.hpp"

namespace raster_core {

// The tiles a rectangle touches, row by row (tile y outer, tile x inner, ascending); the
// memory error when their list cannot be held.
tl::expected<std::vector<TileCoord>, RasterError> tiles_in_rect(const PixelRect& rect);

// The rectangle's pixels as floats, with the picture's channels; pixels without a tile
// read as the picture's fill. Spilled tiles are read back (a lost tile reads as zeros).
// The memory error when the picture cannot be allocated.
tl::expected<pictures::FloatImage, RasterError> read_region(const TiledImage& image, const PixelRect& rect);

// Stores one full tile of `tile_samples()` floats, converted to the picture's sample
// kind (integers rounded and clamped, halves rounded to nearest even). Samples that read
// as the picture's fill (or, with fill 0 and alpha, are transparent) store nothing and
// remove the tile there.
tl::expected<void, RasterError> write_tile(TiledImage& image, TileCoord at, std::span<const float> samples);

// The tile `write_tile` stores for `samples`, or null where it removes the tile. It only
// reads the picture: tiles of one picture may be made on many threads at once.
tl::expected<std::shared_ptr<Tile>, RasterError> make_tile(const TiledImage& image, std::span<const float> samples);

// Writes `source` (with the picture's channels) with its origin at (x, y); the other
// pixels of the tiles it touches keep their values.
tl::expected<void, RasterError> write_region(TiledImage& image, std::int32_t x, std::int32_t y,
                                             const pictures::FloatImage& source);

// The smallest rectangle holding every pixel whose alpha is above 0 (for a picture with
// alpha) or whose colour differs from the fill by more than 1e-6; (0, 0, 0, 0) for none.
PixelRect content_bounds(const TiledImage& image);

// The union of the squares of the picture's stored tiles, clamped to the 32-bit range;
// (0, 0, 0, 0) for none.
PixelRect tile_bounds(const TiledImage& image);

}  // namespace raster_core
