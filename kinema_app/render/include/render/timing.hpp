#pragma once
// A composition's frame rate and a layer's span on its timeline.

#include <cstdint>
#include <optional>

#include "model/project.hpp"

namespace render {

// num / den; 0 when den is 0.
double frames_per_second(const model::Rate& rate);

// The length of one frame at `rate` in seconds; 0 when the rate is not above 0.
double frame_seconds(const model::Rate& rate);

// Frames at `fps` that cover `seconds`: at least one, the last starting before the end (a
// hair, 1e-6 frames, past a whole frame adds none); held to the u64 range.
std::uint64_t frames_covering(double seconds, double fps);

// True at composition time t when in_point ≤ t < out_point.
bool takes_part_at(const model::Layer& layer, double t);

// The time the layer's source shows at composition time t, leaving its time remap aside:
// layer time over the stretch (a stretch within 1e-6 of 0, or not finite, counts as 1),
// counted back from `duration` when reversed, or from 0 when the duration is unknown.
double stretched_source_time(const model::Layer& layer, double t, std::optional<double> duration);

}  // namespace render
