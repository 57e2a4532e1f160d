/*
 * Moves a decoded picture into a tiled float image, one band of tile rows at a time.
 * picture_to_tiled checks the sample count, then works from the bottom band to the top: it
 * converts a band with picture_rows_to_float, writes it, and cuts those rows off the source. The
 * decoded samples thus shrink while the tiles grow, and the picture passed in is used up.
 */
#include "raster-core/picture_tiles.hpp"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "raster-core/tiled_region.hpp"

namespace raster_core {

namespace {

std::size_t source_colours(const pictures::DecodedPicture& picture) { return color_channels(picture.model); }

std::size_t source_channels(const pictures::DecodedPicture& picture) {
    return source_colours(picture) + (picture.alpha ? 1 : 0);
}

// Keeps the first `count` samples; the storage shrinks to exactly that.
void keep_samples(pictures::SampleBuffer& buffer, std::size_t count) {
    std::visit(
        [&](auto& s) {
            if (count < s.size()) s.resize(count);
            // Resizing alone would keep the memory, and giving it back is the point of the cut.
            if (s.size() < s.capacity()) s.shrink_to_fit();
        },
        buffer.samples);
}

}  // namespace

pictures::FloatImage picture_rows_to_float(const pictures::DecodedPicture& picture, std::size_t first_row,
                                           std::size_t rows, const TileLayout& layout) {
    const std::size_t e = color_channels(layout.mode);
    const std::size_t d = e + (layout.alpha ? 1 : 0);
    const std::size_t colours = source_colours(picture), from = source_channels(picture);
    // Colours the layout lacks are dropped: a source of four and a layout of three copy three.
    const std::size_t copied = colours == 1 ? 1 : std::min(e, colours);
    const std::size_t width = picture.width;
    pictures::FloatImage out = pictures::new_float_image(width, rows, d, 0.0f);
    std::vector<float> row(width * from);
    for (std::size_t y = 0; y < rows; ++y) {
        // Samples the picture does not have read as 0.
        std::fill(row.begin(), row.end(), 0.0f);
        // The row buffer is reused, so without the clearing above, a short read would leave
        // samples of the previous row.
        pictures::read_samples_f32(picture.samples, std::uint64_t(first_row + y) * row.size(), row);
        for (std::size_t x = 0; x < width; ++x) {
            const float* pixel = &row[x * from];
            float* to = out.pixel(x, y);
            std::copy(pixel, pixel + copied, to);
            // Alpha is the last channel on both sides. A picture without it becomes opaque, and a
            // layout without it drops the picture's.
            if (layout.alpha) to[d - 1] = picture.alpha ? pixel[from - 1] : 1.0f;
        }
    }
    return out;
}

tl::expected<TiledImage, RasterError> picture_to_tiled(pictures::DecodedPicture&& picture, const TileLayout& layout,
                                                       std::shared_ptr<TileStore> store) {
    TiledImage image(std::move(store), 0.0f, layout.alpha, layout.mode, layout.kind);
    if (picture.width > INT32_MAX || picture.height > INT32_MAX) {
        // Rows and columns past the largest pixel coordinate have nowhere to go.
        return tl::make_unexpected(RasterError{RasterError::Picture{
            pictures::PictureError{pictures::PictureError::TooLarge{pictures::too_large::kSide}}}});
    }
    const std::size_t h = picture.height;
    // Counted in the source's channels, which may differ from the layout's.
    const std::size_t row_samples = std::size_t(picture.width) * source_channels(picture);
    // Checked before anything is made for the rows, whose size follows from it.
    if (row_samples != 0 && picture.samples.size() / row_samples < h) {
        // Dividing avoids a product that could overflow. At 10 by 4 with 3 channels, a row takes
        // 30 samples, so 119 samples hold 3 full rows and are refused.
        return tl::make_unexpected(
            RasterError{RasterError::Picture{pictures::PictureError{pictures::PictureError::Damaged{
                fmt::format("it has {} samples where {} by {} by {} are needed", picture.samples.size(), picture.width,
                            picture.height, source_channels(picture))}}}});
    }
    // Starts at the last multiple of the tile size below h. With tiles of 256, a height of 600
    // gives bands at 512, 256 and 0, of 88, 256 and 256 rows.
    for (std::size_t o = h == 0 ? 0 : (h - 1) / kTileSize * kTileSize; h > 0; o -= kTileSize) {
        const pictures::FloatImage band =
            picture_rows_to_float(picture, o, std::min<std::size_t>(h - o, kTileSize), layout);
        if (auto written = write_region(image, 0, static_cast<std::int32_t>(o), band); !written) {
            return tl::make_unexpected(written.error());
        }
        // Rows from o on are now in the tiles. A buffer can be cut cheaply only at its end, which
        // is why the bands run upwards.
        keep_samples(picture.samples, o * row_samples);
        // o is unsigned and would wrap around if the step were taken from 0.
        if (o == 0) break;
    }
    return image;
}

}  // namespace raster_core
