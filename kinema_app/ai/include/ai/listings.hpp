#pragma once
// The rows the reading tools answer with: one JSON object per composition or per layer,
// keys in a fixed order.

#include <cstddef>
#include <string_view>

#include "model/project.hpp"
#include "platform/json.hpp"

namespace ai {

// At most this many layer rows per answer.
inline constexpr std::size_t kMaxLayerRows = 5000;

// `value` to three decimals, halves away from zero; null when not finite.
platform::json::Value rounded(double value);
// Numerator over denominator to three decimals; 0.0 when the denominator is 0.
platform::json::Value frame_rate_value(const model::Rate& rate);

// Adds "width", "height", "fps", "seconds" and "layers" of the composition, in that order.
void add_comp_measures(platform::json::Value& row, const model::Composition& comp);

// The word for a layer's content: "solid", "picture", "video", "sound", "composition", …
std::string_view layer_kind_word(const model::Layer& layer);

// An array with one row per composition, in project order: id, name, width, height, fps,
// seconds, layers.
platform::json::Value list_comps_listing(const model::Comps& comps);

// An array with the rows of at most `limit` layers, the top layer first: id, name, kind,
// in, out, follows, visible, animated (the paths of the properties that hold keys) and
// text.
platform::json::Value list_layers_listing(const model::Layers& layers, std::size_t limit);

}  // namespace ai
