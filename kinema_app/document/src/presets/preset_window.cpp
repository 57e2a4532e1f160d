/*
 * Fits a requested start and length into a layer's span, in times counted from the layer's own
 * start.
 */
#include <algorithm>

#include "presets/preset_parts.hpp"

namespace document::presets {

namespace {

constexpr double kShortest = 0.05;
constexpr double kLongest = 60;

}  // namespace

PresetWindow preset_window(const model::Layer& layer, double at, double length) {
    PresetWindow w;
    w.length = std::clamp(length, kShortest, kLongest);
    w.in = layer.in_point - layer.start;
    w.out = layer.out_point - layer.start;
    // The max keeps `latest` from falling before `in` on a short layer, which also gives the clamp
    // below a valid range.
    w.latest = std::max(w.out - w.length, w.in);
    w.t0 = std::clamp(at - layer.start, w.in, w.latest);
    // The animation is cut at the out point: a span of 0..2 with a length of 3 gives t0 = 0 and t1
    // = 2. It still keeps at least kShortest.
    w.t1 = std::min(w.t0 + w.length, std::max(w.out, w.t0 + kShortest));
    return w;
}

}  // namespace document::presets
