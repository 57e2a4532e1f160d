#pragma once
// The composition presets as choices show them: a name and a one-line summary, in the UI
// language in force.

#include <string>
#include <string_view>

#include "document/sessions/comp_presets.hpp"

namespace document {

// The preset's display name; ids compare byte for byte and an unknown id (also "hd") is
// "HD video".
std::string comp_preset_label(std::string_view id);

// "{w} x {h}, {fps} fps" for the preset.
std::string comp_preset_summary(const CompPreset& preset);

}  // namespace document
