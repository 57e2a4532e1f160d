#pragma once
// A composition's frame rate and a layer's span on its timeline.

#include "model/project.hpp"

namespace render {

// num / den; 0 when den is 0.
double frames_per_second(const model::Rate& rate);

// True at composition time t when in_point ≤ t < out_point.
bool takes_part_at(const model::Layer& layer, double t);

}  // namespace render
