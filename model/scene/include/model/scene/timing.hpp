#pragma once
// When a scene layer is drawn and at which time its source is read.

#include <vector>

#include "model/scene/comp.hpp"

namespace model::scene {

// True at composition time t when in_point ≤ t < out_point.
bool takes_part_at(const Layer& layer, double t);

// The time at which the layer's movie, nested composition or transition is read at
// composition time t: `remap` at layer time when present; else layer time over
// `stretch` (a stretch that is not finite or within 1e-6 of 0 counts as 1), counted back
// from the source's duration when reversed (negated when the source has none).
double source_time(const Layer& layer, double t);

// The times at which the layer is drawn for the frame at t: the composition's shutter
// samples for a layer with dizore blur (rate positive and finite, shutter angle above
// 0), else t alone.
std::vector<double> blur_sample_times(const Comp& comp, const Layer& layer, double t);

}  // namespace model::scene
