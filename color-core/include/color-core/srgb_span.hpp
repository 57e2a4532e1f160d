#pragma once
// The sRGB transfer curve over a run of channels at once, four at a time. Each value
// comes out within about eight units in the last place of srgb_decode/srgb_encode while
// the result stays below 65504 (further above, the error grows with the power, and results
// from about 2^127.5 on are infinite), and the same wherever it sits in the run.

#include <span>

namespace color_core {

// Encoded to linear light, in place.
void srgb_decode_span(std::span<float> values);

// Linear light to encoded, in place.
void srgb_encode_span(std::span<float> values);

}  // namespace color_core
