#pragma once
// The keyboard rule for moving a selection among n items: "left"/"up" back,
// "right"/"down" forward, "home" first, "end" last, clamped, no wrap-around.

#include <cstddef>
#include <optional>
#include <string_view>

namespace ui::components {

// The new index when the key moves the selection from `current`; none when it does not.
std::optional<std::size_t> navigate_index(std::string_view key, std::size_t current, std::size_t count);

}  // namespace ui::components
