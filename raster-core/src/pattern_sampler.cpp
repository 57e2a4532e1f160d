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
    : picture_(picture), width_(width), height_(height), fill_(picture.channels(), picture.fill()),
      pixel_(picture.channels()) {}

const float* PatternSampler::pixel(double x, double y) {
    const std::uint32_t px = wrap_index(x, width_), py = wrap_index(y, height_);
    const TileCoord at{static_cast<std::int32_t>(px >> 8), static_cast<std::int32_t>(py >> 8)};
    if (!current_ || current_->first != at) {
        auto it = tiles_.find(at);
        if (it == tiles_.end()) {
            const std::shared_ptr<Tile> tile = picture_.tile(at);
            it = tiles_.emplace(at, tile ? read_tile(*tile) : nullptr).first;
        }
        current_ = &*it;
    }
    if (!current_->second) return fill_.data();
    const std::size_t local = (std::size_t(py & 255u) * kTileSize + (px & 255u)) * pixel_.size();
    // A tile shorter than a full one reads as the fill beyond its samples.
    std::copy(fill_.begin(), fill_.end(), pixel_.begin());
    pictures::read_samples_f32(*current_->second, local, pixel_);
    return pixel_.data();
}

}  // namespace raster
