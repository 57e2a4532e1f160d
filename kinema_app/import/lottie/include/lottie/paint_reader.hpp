#pragma once
// Lottie paints: solid and gradient fills and strokes. Colours, stop offsets and stop
// alphas are held to 0..1. Nothing here fails or warns; what is missing takes its default.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "lottie/key_timing.hpp"
#include "model/shape.hpp"
#include "platform/json.hpp"

namespace lottie {

// The most colour stops one gradient reads.
inline constexpr std::size_t kMaxGradientStops = 256;
// The most colour keys one animated gradient makes, over all its stops; a gradient that
// would make more keeps the first key's colours.
inline constexpr std::size_t kMaxGradientColorKeys = 65536;
// The most entries of a stroke's dash list examined.
inline constexpr std::size_t kMaxDashEntries = 16;

// One colour stop of Lottie's packed gradient numbers, each part held to 0..1.
struct GradientStop {
    double offset = 0;
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
    bool operator==(const GradientStop&) const = default;
};

// The complete groups (offset, r, g, b) in file order, at most `count` of them and at most
// `kMaxGradientStops`. The opacity pairs (offset, opacity) start after `count` groups, the
// count as written; the alpha of a stop is the opacity of the first pair whose offset is
// within 1e-6 of the stop's raw offset, else 1.
std::vector<GradientStop> split_gradient_stops(std::span<const double> numbers, std::uint64_t count);

// "g" ("p" stops, at most `kMaxGradientStops` read, in the envelope "k"), kind "t" (the
// integer 2 is radial), start "s" (0, 0 by default) and end "e" (100, 0 by default). Stop
// offsets come from the first key and never move; each stop's colour is a track of linear
// or hold keys over the keys that have that stop.
model::Gradient read_lottie_gradient(const platform::json::Value& item, KeyTiming timing);

// The paint of a fill or stroke item: its colour "c" (opaque white by default), or its
// gradient when `gradient` is set.
model::Paint read_lottie_paint(const platform::json::Value& item, bool gradient, KeyTiming timing);

// "lj": the integer 2 is round, 3 bevel, anything else (also absent) miter.
model::LineJoin lottie_line_join(const platform::json::Value* lj);
// "ml" when it is a finite number (an animated envelope is none), else 4.
double lottie_miter_limit(const platform::json::Value* ml);

// Dashes "d", opacity "o" in percent, width "w", cap "lc", join "lj" and the plain number
// miter limit "ml" (4 otherwise), with the given paint.
model::ShapeItem read_lottie_stroke(const platform::json::Value& item, model::Paint paint, KeyTiming timing);

}  // namespace lottie
