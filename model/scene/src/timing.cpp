/*
 * Decides when a layer is active and maps composition time to source time and blur samples.
 */
#include "model/scene/timing.hpp"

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

// The range is half open: where one layer ends as another starts, just the later one takes part.
bool takes_part_at(const Layer& layer, double t) { return layer.in_point <= t && t < layer.out_point; }

double source_time(const Layer& layer, double t) {
    const double x = t - layer.start;
    // A remap replaces the whole mapping, so stretch and reversal have no effect with it.
    if (layer.time.remap) return animation::animated_value_at_number(*layer.time.remap, x);
    double stretch = layer.time.stretch;
    // Keeps the division below away from zero and non-finite values.
    if (!std::isfinite(stretch) || std::abs(stretch) <= 1e-6) stretch = 1;
    const double s = x / stretch;
    if (!layer.time.reversed) return s;
    const std::optional<double> duration = source_duration(layer.source);
    // With start 2, stretch 2 and duration 10, t = 6 gives s = 2 and a reversed time of 8.
    return duration ? *duration - s : -s;
}

std::vector<double> blur_sample_times(const Comp& comp, const Layer& layer, double t) {
    if (!layer.dizore_blur) return {t};
    return shutter_times(comp.dizore_blur, comp.frame_rate, t);
}

}  // namespace model::scene
