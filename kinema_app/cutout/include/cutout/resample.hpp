#pragma once
// Sampling a grid of values at another grid's points, in 32-bit floats: for destination
// index x, s = (x + 0.5) × source / destination − 0.5 (left to right) clamped to 0..source − 1; the value is
// the mix of the samples at s truncated and the next one (at most the last), by s's fraction.

#include <cstdint>
#include <vector>

namespace cutout {

struct Tap {
    std::uint32_t near = 0;  // s truncated
    std::uint32_t far = 0;  // near + 1, at most source − 1
    float weight = 0;  // s − near, the far sample's share
    bool operator==(const Tap&) const = default;
};

// The taps of every destination index along one axis, written into `taps`; both counts
// must be at least 1.
void resample_taps(std::uint32_t source, std::uint32_t destination, std::vector<Tap>& taps);

// The source indices that `taps` sample, each once and in order, written into `used`; and
// each tap with its near and far as indices into `used`, written into `slots`. Taps never go
// back and far is near or the index after it, so a tap's two slots lie side by side.
void used_sources(const std::vector<Tap>& taps, std::vector<std::uint32_t>& used, std::vector<Tap>& slots);

// (v11 × fx + v10 × (1 − fx)) × fy + (v01 × fx + v00 × (1 − fx)) × (1 − fy), with 0 the near
// sample and 1 the far one, rows first.
inline float mix(float v00, float v01, float v10, float v11, float fx, float fy) {
    return (v11 * fx + v10 * (1 - fx)) * fy + (v01 * fx + v00 * (1 - fx)) * (1 - fy);
}

}  // namespace cutout
