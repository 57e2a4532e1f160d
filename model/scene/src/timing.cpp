#include "model/scene/timing.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "animation/kind_functions.hpp"

namespace model::scene {

namespace {

// The length a reversed layer counts back from: a nested composition's duration or
// what its frame source reports.
std::optional<double> source_duration(const Source& source) {
    if (const auto* comp = std::get_if<std::shared_ptr<const Comp>>(&source.v)) {
        if (*comp) return (*comp)->duration;
    } else if (const auto* frames = std::get_if<std::shared_ptr<const FrameSource>>(&source.v)) {
        if (*frames) return (*frames)->duration();
    }
    return std::nullopt;
}

}  // namespace

bool takes_part_at(const Layer& layer, double t) { return layer.in_point <= t && t < layer.out_point; }

double source_time(const Layer& layer, double t) {
    const double x = t - layer.start;
    if (layer.time.remap) return animation::animated_value_at_number(*layer.time.remap, x);
    double stretch = layer.time.stretch;
    if (!std::isfinite(stretch) || std::abs(stretch) <= 1e-6) stretch = 1;
    const double s = x / stretch;
    if (!layer.time.reversed) return s;
    const std::optional<double> duration = source_duration(layer.source);
    return duration ? *duration - s : -s;
}

std::vector<double> blur_sample_times(const Comp& comp, const Layer& layer, double t) {
    const DizoreBlur& blur = comp.dizore_blur;
    const bool blurred = layer.dizore_blur && std::isfinite(comp.frame_rate) && comp.frame_rate > 0 &&
                         blur.shutter_angle > 0;
    if (!blurred) return {t};

    const std::uint32_t n = std::clamp<std::uint32_t>(blur.samples, 2, 64);
    const double angle = std::min(blur.shutter_angle, 720.0);
    const double phase = std::isfinite(blur.shutter_phase) ? std::clamp(blur.shutter_phase, -720.0, 720.0) : 0.0;
    std::vector<double> times(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        times[i] = t + ((i + 0.5) * angle / 360 / n + phase / 360) / comp.frame_rate;
    }
    return times;
}

}  // namespace model::scene
