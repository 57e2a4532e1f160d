#pragma once
// Pixels of a tiled picture repeated with a period of width × height pixels. The last few
// tiles used are held, so that a pattern costs no more than those tiles however large it
// is, and pixels that jump among them read each tile once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "raster-core/tiled_image.hpp"

namespace raster_core {

// The most tiles a sampler holds at once: a row of canvas pixels that cycles through the
// tiles of a pattern eight tiles wide reads each of them once.
inline constexpr std::size_t kPatternTilesHeld = 8;

class PatternSampler {
public:
    PatternSampler(const TiledImage& picture, std::uint32_t width, std::uint32_t height);

    // The picture's channels at the pattern pixel that holds (x, y) after wrapping; valid
    // until the next call.
    const float* pixel(double x, double y);

private:
    struct Held {
        TileCoord at;
        std::shared_ptr<const pictures::SampleBuffer> samples;  // null where the picture has no tile
        std::uint64_t used = 0;  // 0 while the slot is empty
    };
    // The tile at `at`, read in place of the least recently used one when not held.
    const Held& hold(TileCoord at);

    const TiledImage& picture_;
    std::uint32_t width_, height_;
    std::vector<float> fill_, pixel_;
    std::array<Held, kPatternTilesHeld> held_;
    std::size_t current_ = 0;  // the slot of the last tile used
    std::uint64_t clock_ = 0;
};

}  // namespace raster_core
