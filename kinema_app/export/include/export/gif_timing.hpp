#pragma once
// The timing of an animated GIF export: how many frames cover a range, and the delay each
// frame is shown for (the rate itself is held by `gif_frame_rate`, export_size.hpp).

#include <cstdint>

namespace exports {

// Frames that cover [start, end] at `rate`: at least one, the last starting before the
// end; a range a hair (1e-6 frames) past a whole frame adds none.
std::uint64_t gif_frame_count(double rate, double start, double end);

// Hundredths of a second each frame is shown for at `rate`: the frame's length in whole
// milliseconds (rounded half away from zero), cut to whole hundredths; frames of 655.36
// seconds or more (and a rate of 0) get the longest delay, 65535.
std::uint16_t gif_frame_delay(double rate);

}  // namespace exports
