#pragma once
// How Lottie frame values become seconds.

namespace lottie {

struct KeyTiming {
    double frame_rate = 1;  // the file's frames per second, finite and above 0
    double stretch = 1;  // the time stretch of the layer being read

    // Frames divided by the frame rate, then stretched, in that order (the rounding of the
    // result depends on it).
    double seconds(double frames) const { return frames / frame_rate * stretch; }
};

}  // namespace lottie
