#include "pattern_sampler.hpp"

#include <algorithm>
#include <cmath>

namespace raster {

namespace {

// fmod into [0, period), truncated and limited to period − 1; NaN gives 0.
std::uint32_t wrap_index(double v, std::uint32_t period) {
    double r = std::fmod(v, double(period));
    if (r < 0) r += period;
    if (!(r > 0)) return 0;
    return std::min(static_cast<std::uint32_t>(r), period - 1);
}

}  // namespace

PatternSampler::PatternSampler(const TiledImage& picture, std::uint32_t width, std::uint32_t height)
    : picture_(picture), width_(width), height_(height), fill_(picture.channels(), picture.fill()) {}

const float* PatternSampler::pixel(double x, double y) {
    const std::uint32_t px = wrap_index(x, width_), py = wrap_index(y, height_);
    const TileCoord at{static_cast<std::int32_t>(px >> 8), static_cast<std::int32_t>(py >> 8)};
    if (at != current_) {
        current_ = at;
        tile_.clear();
        if (const std::shared_ptr<Tile> tile = picture_.tile(at)) {
            tile_.resize(picture_.tile_samples());
            pictures::read_samples_f32(*read_tile(*tile), 0, tile_);
        }
    }
    if (tile_.empty()) return fill_.data();
    const std::size_t local = (std::size_t(py & 255u) * kTileSize + (px & 255u)) * picture_.channels();
    return tile_.data() + local;
}

}  // namespace raster
