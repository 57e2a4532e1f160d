#pragma once
// At which composition times a layer is evaluated for one evaluation (dizore-blur shutter
// samples, a posterize-time hold) and which echo copies it gets.

#include <span>
#include <utility>
#include <vector>

#include "model/layer.hpp"
#include "model/project.hpp"

namespace render {

struct SampleTimes {
    std::vector<double> times;  // never empty
    std::vector<std::pair<double, double>> echoes;  // (composition time, weight in (0, 1])
};

// `times` is the evaluation's non-empty time list; its first entry is the reference time.
SampleTimes layer_sample_times(std::span<const double> times, const model::Composition& comp,
                               const model::Layer& layer);

}  // namespace render
