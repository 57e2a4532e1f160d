/*
 * Converts between rates, seconds, frame counts and a layer's source time, with fallbacks for a
 * zero rate and an unusable stretch.
 */
#include "render/timing.hpp"

#include <cmath>

namespace render {

double frames_per_second(const model::Rate& rate) { return rate.den == 0 ? 0.0 : double(rate.num) / double(rate.den); }

double frame_seconds(const model::Rate& rate) {
    const double fps = frames_per_second(rate);
    return fps > 0 ? 1.0 / fps : 0.0;
}

std::uint64_t frames_covering(double seconds, double fps) {
    // The 1e-6 absorbs rounding noise: 2.00000001 s at 30 fps gives 60 frames, not 61.
    const double frames = std::ceil(seconds * fps - 1e-6);
    // Written as a negation so that NaN also gives one frame.
    if (!(frames >= 1)) return 1;
    return frames < 18446744073709551616.0 ? static_cast<std::uint64_t>(frames) : UINT64_MAX;
}

bool takes_part_at(const model::Layer& layer, double t) { return layer.in_point <= t && t < layer.out_point; }

double stretched_source_time(const model::Layer& layer, double t, std::optional<double> duration) {
    const double s = std::isfinite(layer.stretch) && std::abs(layer.stretch) > 0.000001 ? layer.stretch : 1.0;
    const double local = (t - layer.start) / s;
    if (!layer.reversed) return local;
    // Local time 2 of a reversed 10 s source reads 8.
    return duration ? *duration - local : -local;
}

}  // namespace render
