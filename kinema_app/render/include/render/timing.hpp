#pragma once
// A composition's frame rate and a layer's span on its timeline.

#include <cstdint>

#include "model/project.hpp"

namespace render {

// num / den; 0 when den is 0.
double frames_per_second(const model::Rate& rate);

// Frames at `fps` that cover `seconds`: at least one, the last starting before the end (a
// hair, 1e-6 frames, past a whole frame adds none); held to the u64 range.
std::uint64_t frames_covering(double seconds, double fps);

// True at composition time t when in_point ≤ t < out_point.
bool takes_part_at(const model::Layer& layer, double t);

}  // namespace render
