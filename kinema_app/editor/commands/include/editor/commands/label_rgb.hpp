#pragma once
// The colours of the layer labels, as the timeline's bars and swatches show them.

#include <cstdint>
#include <optional>

#include "model/layer.hpp"

namespace editor::commands {

// 0xRRGGBB of `label`; none for no label and for a value outside the list.
std::optional<std::uint32_t> label_rgb(model::LabelColor label);

}  // namespace editor::commands
