#pragma once
// Pixels of a tiled picture repeated with a period of width × height pixels, read tile by
// tile as they are needed (the last tile read is kept), so that a large pattern costs no
// more than the tiles a rectangle uses.

#include <cstdint>
#include <memory>
#include <vector>

#include "raster-core/tiled_image.hpp"

namespace raster {

class PatternSampler {
public:
    PatternSampler(const TiledImage& picture, std::uint32_t width, std::uint32_t height);

    // The picture's channels at the pattern pixel that holds (x, y) after wrapping.
    const float* pixel(double x, double y);

private:
    const TiledImage& picture_;
    std::uint32_t width_, height_;
    std::vector<float> fill_;
    TileCoord current_{INT32_MIN, INT32_MIN};
    std::vector<float> tile_;  // the current tile as floats; empty when it has no tile
};

}  // namespace raster
