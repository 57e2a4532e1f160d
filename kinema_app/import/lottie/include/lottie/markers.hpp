#pragma once
// The markers of a Lottie file's main composition.

#include <cstddef>
#include <vector>

#include "model/layer.hpp"
#include "platform/json.hpp"

namespace lottie {

// The most entries of "markers" looked at, and the most characters of a label kept.
inline constexpr std::size_t kMaxLottieMarkers = 20000;
inline constexpr std::size_t kMaxMarkerLabelChars = 1000;

// The first `kMaxLottieMarkers` entries of `root`'s "markers" with a finite "tm", in
// order: "tm" and "dr" (0 when not finite) are frames at `fps`, "cm" the label. Times
// count from frame 0, whatever the file's first frame.
std::vector<model::Marker> read_lottie_markers(const platform::json::Value& root, double fps);

}  // namespace lottie
