#pragma once
// The layers of one composition as a Lottie "layers" array: last layer of the list first,
// numbered ("ind") from 1 in that order, each with its timing in frames, transform
// ("ks"), blend mode, parent, track matte, masks and the keys of its kind. Layers of kinds
// Lottie does not carry (text, video, sound, adjustment, light) are dropped with a note;
// they keep their numbers, so the numbering has gaps, and links to them ("parent", the
// matte's "tt" and "tp") are left out with them. Nothing fails.

#include <span>
#include <string_view>
#include <vector>

#include "export/lottie/property_writer.hpp"
#include "model/project.hpp"
#include "platform/json.hpp"

namespace exports {

inline constexpr std::string_view kNoteTextLayers = "text layers were left out";
inline constexpr std::string_view kNoteMediaLayers = "sound, light and adjustment layers were left out";
inline constexpr std::string_view kNoteLayerEffects = "layer effects were left out";

// `comps` gives the size of the compositions that precomposition layers show.
std::vector<platform::json::Value> write_lottie(const model::Comps& comps, const model::Layers& layers,
                                                LottieNotes& notes, double frame_rate);

}  // namespace exports
