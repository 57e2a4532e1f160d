/*
 * Maps a layer's label to its swatch colour: 1 gives 0xf65c8b and 8 gives 0x907a6b, while 0 and
 * anything from 9 up give no colour.
 */
#include "editor/commands/label_rgb.hpp"

#include <cstddef>
#include <iterator>

namespace editor::commands {

namespace {

// By the label's number, from 1 on.
constexpr std::uint32_t kLabelRgb[] = {0xf65c8b, 0x4b4be9, 0x00a8e0, 0xa0a813, 0x9b4be9, 0x5aa522, 0x1c71f2, 0x907a6b};

}  // namespace

std::optional<std::uint32_t> label_rgb(model::LabelColor label) {
    const auto index = static_cast<std::size_t>(label);
    if (index == 0 || index > std::size(kLabelRgb)) return std::nullopt;
    return kLabelRgb[index - 1];
}

}  // namespace editor::commands
