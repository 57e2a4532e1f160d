/*
 * Reads single pixels of a repeating tiled picture. A position is wrapped into the period, split
 * into a tile and a place inside it, and looked up first in the slot used last, then by hold()
 * among the others. The clock stamps each use, which decides the slot that gives way.
 */
#include "pattern_sampler.hpp"

#include <algorithm>
#include <cmath>

namespace raster_core {

namespace {

// fmod into [0, period), truncated and limited to period − 1; NaN gives 0.
std::uint32_t wrap_index(double v, std::uint32_t period) {
    double r = std::fmod(v, double(period));
    if (r < 0) r += period;
    if (!(r > 0)) return 0;
    // For a period of 10, -0.5 becomes 9.5 and gives 9. A tiny negative value rounds up to 10
    // itself when the period is added, hence the limit.
    return std::min(static_cast<std::uint32_t>(r), period - 1);
}

}  // namespace

PatternSampler::PatternSampler(const TiledImage& picture, std::uint32_t width, std::uint32_t height)
    : picture_(picture), width_(width), height_(height), fill_(picture.channels(), picture.fill()),
      pixel_(picture.channels()) {}

const PatternSampler::Held& PatternSampler::hold(TileCoord at) {
    std::size_t oldest = 0;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_[i].used != 0 && held_[i].at == at) {
            held_[i].used = ++clock_;
            current_ = i;
            return held_[i];
        }
        // Empty slots have a stamp of 0, so they are filled before a held tile is replaced.
        if (held_[i].used < held_[oldest].used) oldest = i;
    }
    Held& slot = held_[oldest];
    slot.samples.reset();  // let go of the old tile before the new one is read
    const std::shared_ptr<Tile> tile = picture_.tile(at);
    slot = {at, tile ? read_tile(*tile) : nullptr, ++clock_};
    current_ = oldest;
    return slot;
}

const float* PatternSampler::pixel(double x, double y) {
    const std::uint32_t px = wrap_index(x, width_), py = wrap_index(y, height_);
    // Tiles are 256 pixels wide: pixel 600 lies in tile 2, at column 88.
    const TileCoord at{static_cast<std::int32_t>(px >> 8), static_cast<std::int32_t>(py >> 8)};
    // The stamp is checked because an empty slot's coordinates could match by chance.
    const Held& tile = held_[current_].used != 0 && held_[current_].at == at ? held_[current_] : hold(at);
    if (!tile.samples) return fill_.data();
    const pictures::SampleBuffer& samples = *tile.samples;
    const std::size_t local = (std::size_t(py & 255u) * kTileSize + (px & 255u)) * pixel_.size();
    if (local + pixel_.size() <= samples.size()) {
        // Float samples are returned in place, without a copy; other types are converted into
        // pixel_ below.
        if (const auto* floats = std::get_if<std::vector<float>>(&samples.samples)) return floats->data() + local;
    } else {
        // A tile shorter than a full one reads as the fill beyond its samples.
        std::copy(fill_.begin(), fill_.end(), pixel_.begin());
    }
    pictures::read_samples_f32(samples, local, pixel_);
    return pixel_.data();
}

}  // namespace raster_core
