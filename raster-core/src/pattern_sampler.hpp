#pragma once
// Pixels of a tiled picture repeated with a period of width × height pixels. Each tile of
// the picture is read once, when first needed, so that a large pattern costs no more than
// the tiles a rectangle uses, however often its pixels jump between them.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "raster-core/tiled_image.hpp"

namespace raster {

class PatternSampler {
public:
    PatternSampler(const TiledImage& picture, std::uint32_t width, std::uint32_t height);

    // The picture's channels at the pattern pixel that holds (x, y) after wrapping; valid
    // until the next call.
    const float* pixel(double x, double y);

private:
    const TiledImage& picture_;
    std::uint32_t width_, height_;
    std::vector<float> fill_, pixel_;
    // The samples of every tile read so far; null where the picture has no tile.
    using Tiles = std::map<TileCoord, std::shared_ptr<const pictures::SampleBuffer>>;
    Tiles tiles_;
    const Tiles::value_type* current_ = nullptr;  // the entry of the last tile used
};

}  // namespace raster
