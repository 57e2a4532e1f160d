#pragma once
// The colours of the layer labels, shared by the timeline's label swatches and its bars.

#include <cstdint>
#include <iterator>
#include <optional>

#include "model/layer.hpp"

namespace editor::commands {

// The label's colour as 0xRRGGBB; none for no label or a value past the last label.
inline std::optional<std::uint32_t> label_rgb(model::LabelColor label) {
    static constexpr std::uint32_t kLabelRgb[] = {0xf65c8b, 0x4b4be9, 0x00a8e0, 0xa0a813,
                                                  0x9b4be9, 0x5aa522, 0x1c71f2, 0x907a6b};
    const auto index = static_cast<std::uint8_t>(label);
    if (index == 0 || index > std::size(kLabelRgb)) return std::nullopt;
    return kLabelRgb[index - 1];
}

}  // namespace editor::commands
