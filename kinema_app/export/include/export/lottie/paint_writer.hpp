#pragma once
// The paint of a Lottie fill or stroke: a solid colour as the item's "c", or a gradient
// as the keys "t" (1 linear, 2 radial), "s" and "e" (start and end points, animated) and
// "g" (the stop count "p" and one still list of offset, r, g, b per stop). Stop colours
// are written as they are at 0 s, alpha left out, stops neither sorted nor clamped; a
// gradient with a keyframed stop colour adds one note.

#include <optional>

#include "export/lottie/property_writer.hpp"
#include "model/shape.hpp"
#include "platform/json.hpp"

namespace exports {

inline constexpr std::string_view kNoteGradientColors = "animated gradient colours were exported at their first value";

struct LottiePaint {
    std::optional<platform::json::Value> color;  // a solid paint's colour property
    std::optional<platform::json::Value> gradient;  // a gradient's {"t", "s", "e", "g"}
};

LottiePaint lottie_paint(const model::Paint& paint, LottieNotes& notes, double frame_rate);

// Appends the gradient's keys, in their order, to `item`; else "c" with the colour.
void merge_paint_into_item(platform::json::Value& item, LottiePaint paint);

}  // namespace exports
